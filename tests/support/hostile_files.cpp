/*
 * Creates the four paths in an existing folder and returns them labelled by kind. The steps below
 * pick them by index, so they must match the order of the list. Use a fresh name for each call, as
 * an existing pipe fails the expectation.
 */
#include "support/hostile_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tarvelo::test {

QList<HostileFile> hostile_files(const QString& folder, const QString& name, qint64 limit)
{
    const QDir dir(folder);
    const QList<HostileFile> files{{"pipe", dir.filePath(name + ".pipe")},
                                   {"endless device", dir.filePath(name + ".zero")},
                                   {"sparse file", dir.filePath(name + ".huge")},
                                   {"folder", dir.filePath(name + ".folder")}};
    EXPECT_EQ(mkfifo(QFile::encodeName(files[0].path).constData(), 0600), 0);
    EXPECT_TRUE(QFile::link("/dev/zero", files[1].path));
    QFile huge(files[2].path);
    // Sets the length without writing any data.
    EXPECT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(limit + 1));
    EXPECT_TRUE(dir.mkdir(name + ".folder"));
    return files;
}

}  // namespace tarvelo::test
