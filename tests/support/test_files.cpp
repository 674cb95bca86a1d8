/*
 * Reads, writes and locates files for tests, reporting a file that does not open under its path.
 */
#include "support/test_files.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tarvelo::test {

QByteArray read_file(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A failed open ends this helper only; the calling test goes on.
void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QString test_data(const QString& name)
{
    return QStringLiteral(TARVELO_TEST_DATA "/") + name;
}

}  // namespace tarvelo::test
