// Every input kept from fuzzing, run again through its target: each once
// found a fault, and none may find it again.
#include "fuzz/fuzz_targets.h"
#include "support/test_files.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tarvelo;

TEST(FuzzFindings, EveryKeptInputRunsThroughItsTargetCleanly)
{
    int replayed = 0;
    for (const fuzz::Target& target : fuzz::all_targets()) {
        const QDir folder(test::test_data("fuzz/" + QString::fromLatin1(target.name.data(), target.name.size())));
        for (const QString& name : folder.entryList(QDir::Files)) {
            SCOPED_TRACE(folder.filePath(name).toStdString());
            const QByteArray input = test::read_file(folder.filePath(name));
            EXPECT_EQ(target.run(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size())), 0);
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}
