/*
 * Opens a file by descriptor, checks that descriptor, and only then hands it to `QFile`; the
 * bounded reader builds on this and counts the bytes again as it reads.
 */
#include "model/bounded_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvelo {
namespace {

QString too_large(qint64 limit)
{
    return QStringLiteral("The file is larger than %1 MB, the most the program reads for a file of its kind")
        .arg(limit / megabyte);
}

}  // namespace

std::optional<QString> open_regular_file(QFile& file, const QString& path, qint64 limit)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat status {};
    std::optional<QString> refused;
    // Asks about the open descriptor, not the path, so the answer concerns the very file that will
    // be read.
    if (fstat(fd, &status) != 0)
        refused = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISREG(status.st_mode))
        refused = QStringLiteral("Not a regular file");
    else if (status.st_size > limit)
        refused = too_large(limit);
    if (refused) {
        ::close(fd);
        return refused;
    }
    // Waiting was to be avoided only for the open; reads go back to normal mode.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success `file` owns the descriptor and closes it; on failure it is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return std::nullopt;
}

FileBytes read_bounded_file(const QString& path, qint64 limit)
{
    QFile file;
    if (std::optional<QString> refused = open_regular_file(file, path, limit))
        return {std::nullopt, *refused};
    // Room for what the file holds now; a file that grows meanwhile is read on.
    QByteArray bytes = file.read(std::min(limit, file.size()) + 1);
    // Reading may go one byte past the limit, which is how an oversized file shows. With a limit
    // of 10, an eleventh byte ends the loop and is refused below, while exactly 10 bytes pass.
    while (bytes.size() <= limit && file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(std::min(limit + 1 - bytes.size(), megabyte));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString()};
    if (bytes.size() > limit)
        return {std::nullopt, too_large(limit)};
    return {std::move(bytes), {}};
}

}  // namespace tarvelo
