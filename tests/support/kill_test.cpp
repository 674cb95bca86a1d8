/*
 * Measures whether files stay whole when their writer dies at a random moment. The parent first
 * writes both contents and keeps their bytes as the reference, then repeatedly forks a child that
 * rewrites the files until it is killed, and compares what is left. The ready-made writers for the
 * store and the settings go through the program's own save functions.
 */
#include "support/kill_test.h"

#include "model/document_store.h"
#include "model/paths.h"
#include "model/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvelo::test {
namespace {

QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Temporary files of interrupted writes beside the written files, removed.
int remove_leftovers(const std::vector<KilledWriter>& writers)
{
    int leftovers = 0;
    for (const KilledWriter& writer : writers) {
        const QFileInfo info(writer.path);
        QDir folder = info.absoluteDir();
        // The pattern asks for a dot after the full name: "a.xml.x1" matches, while "a.xml" itself
        // does not and is kept.
        for (const QString& name : folder.entryList({info.fileName() + ".*"}, QDir::Files | QDir::Hidden)) {
            ++leftovers;
            folder.remove(name);
        }
    }
    return leftovers;
}

// The variant is one digit in every version, so contents 0 and 1 have the same length and a
// mixture of them shows only when the bytes are compared.
std::string store_text(int versions, int variant)
{
    std::string text;
    for (int i = 0; i < versions; ++i)
        text += "<girsa><text obj='1'>version " + std::to_string(i) + " of content " + std::to_string(variant) +
                "</text><pictures obj='2'>nopic2</pictures></girsa>";
    return "<data><t>" + text + "</t></data>";
}

}  // namespace

// The writers hold app by reference, so it must outlive them. A forked child changes its own copy
// of the documents, never the parent's.
std::vector<KilledWriter> store_and_settings_writers(AppState& app, int versions)
{
    return {
        {app.textdata_path,
         [&app, versions](int variant) {
             load_xml_string(app.textdata_doc, store_text(versions, variant), true);
             (void)save_store(app);
         }},
        {settings_path(app.appdata_dir),
         [&app](int variant) {
             load_xml_string(app.config_doc,
                             "<interface><jpgcompress>" + std::to_string(70 + variant) +
                                 "</jpgcompress><lang>English</lang></interface>",
                             true);
             (void)store_settings(app);
         }},
    };
}

KillTestResult run_kill_test(const std::vector<KilledWriter>& writers, int kills, unsigned seed)
{
    std::vector<std::array<QByteArray, 2>> contents(writers.size());
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < writers.size(); ++i)
        for (int variant : {1, 0}) {
            // Content 1 goes first and 0 last, so the files start the kills with the content that
            // last_seen expects.
            writers[i].write(variant);
            contents[i][variant] = read_file(writers[i].path);
        }
    // Kills land anywhere within a few rounds of writing.
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 2;
    // Half the measured time is one round over the files: 8 ms for both contents gives a round of
    // 4 ms and kills between 0 and 12 ms. The same seed repeats the same fractions.
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> moment(0, round.count() * 3);

    KillTestResult result;
    std::vector<QByteArray> last_seen;
    for (const auto& both : contents)
        last_seen.push_back(both[0]);
    for (int kill_number = 0; kill_number < kills; ++kill_number) {
        const pid_t child = fork();
        if (child == 0) {
            // The loop has no end, so the child never returns into the test program; only the
            // signal stops it.
            for (int variant = 1;; variant ^= 1)
                for (const KilledWriter& writer : writers)
                    writer.write(variant);
        }
        if (child < 0) {
            result.damaged << QStringLiteral("fork failed");
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure that the child is gone before its files are looked at, and leaves no
        // zombie behind.
        waitpid(child, &status, 0);
        ++result.kills;
        result.leftover_files += remove_leftovers(writers);
        for (size_t i = 0; i < writers.size(); ++i) {
            const QByteArray bytes = read_file(writers[i].path);
            // Counts a changed content, not a write: a child killed when the file is back at the
            // content seen before adds nothing.
            result.replaced += bytes != last_seen[i];
            last_seen[i] = bytes;
            const QString wrong = writers[i].check ? writers[i].check()
                                  : bytes != contents[i][0] && bytes != contents[i][1]
                                      ? QStringLiteral("%1 bytes").arg(bytes.size())
                                      : QString();
            if (!wrong.isEmpty())
                result.damaged << QStringLiteral("%1 after kill %2: %3").arg(writers[i].path).arg(kill_number + 1).arg(wrong);
        }
    }
    return result;
}

}  // namespace tarvelo::test
