/*
 * Declares the helpers with which tests read, write and find their files.
 */
#pragma once
#include <QByteArray>
#include <QString>

namespace tarvelo::test {

QByteArray read_file(const QString& path);
void write_file(const QString& path, const QByteArray& bytes);
QString test_data(const QString& name);

}  // namespace tarvelo::test
