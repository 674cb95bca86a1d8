/*
 * Runs a callable in a forked child and brings its bytes back through a pipe, so a crash or hang
 * in it leaves the caller running. The child writes its result and exits with 0 only when the
 * whole of it was written; its standard error goes to a temporary file. The parent reads until the
 * pipe closes or the deadline passes, then reaps the child. The result counts only when both the
 * pipe's end and the exit status are good.
 */
#include "render/isolated_call.h"

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvelo {
namespace {

bool write_all(int fd, const char* data, qsizetype size)
{
    // One write may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (size > 0) {
        const ssize_t written = write(fd, data, static_cast<size_t>(size));
        if (written < 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

void pass_on(std::FILE* child_errors)
{
    // The child wrote through the same open file, so the shared position stands after its last
    // output.
    std::rewind(child_errors);
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, child_errors)) > 0)
        std::fwrite(buffer, 1, count, stderr);
}

}  // namespace

std::optional<QByteArray> run_isolated(const std::function<QByteArray()>& work, int timeout_ms)
{
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    // An unnamed file: a pipe for it could fill up and stall the child.
    std::FILE* child_errors = std::tmpfile();
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        if (child_errors)
            std::fclose(child_errors);
        return std::nullopt;
    }
    if (child == 0) {
        // A crash ends the child quietly: the parent's crash handlers (of
        // sanitizers or fuzzers) are not the child's to run.
        for (int fatal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            signal(fatal, SIG_DFL);
        close(ends[0]);
        if (child_errors)
            dup2(fileno(child_errors), STDERR_FILENO);
        const QByteArray result = work();
        // _exit: the parent's exit handlers and buffers are not the child's to run.
        _exit(write_all(ends[1], result.constData(), result.size()) ? 0 : 1);
    }
    // While the parent holds this end open, read never reports end of file, and even a finished
    // child would run to the deadline.
    close(ends[1]);

    QByteArray received;
    bool finished = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (true) {
        // The wait is measured anew each round, so a child that sends a little at a time gains
        // nothing: of 1000 ms, 700 are left after 300.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{ends[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[1 << 16];
        const ssize_t count = read(ends[0], buffer, sizeof buffer);
        if (count <= 0) {
            // A crash closes the pipe too, so the exit status is checked as well.
            finished = count == 0;
            break;
        }
        received.append(buffer, count);
    }
    close(ends[0]);
    // A hung child must be killed first, or waitpid would block on it.
    if (!finished)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool failed = !finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (child_errors) {
        if (failed)
            pass_on(child_errors);
        std::fclose(child_errors);
    }
    if (failed)
        return std::nullopt;
    return received;
}

}  // namespace tarvelo
