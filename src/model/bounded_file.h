#pragma once
// Files read whole are read only when they are regular files of a bounded
// size: a pipe would hang the reader, a device or a sparse file of many
// gigabytes would exhaust memory. The limits stand in the reference.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace tarvelo {

inline constexpr qint64 megabyte = 1024 * 1024;
// Templates, the store, the settings: many times the largest store in use.
inline constexpr qint64 max_xml_file_bytes = 256 * megabyte;
inline constexpr qint64 max_language_file_bytes = 16 * megabyte;
// Picture files; their pixels have a bound of their own.
inline constexpr qint64 max_picture_file_bytes = 1024 * megabyte;

// Opens `path` for reading into `file` if it is a regular file of at most
// `limit` bytes (a link is followed); otherwise says why not. The check and
// the open are one step, so nothing can swap a pipe in between.
std::optional<QString> open_regular_file(QFile& file, const QString& path, qint64 limit);

struct FileBytes {
    std::optional<QByteArray> bytes;
    QString error;  // when there are no bytes
};
// The whole file, never more than `limit` bytes even if it grows meanwhile.
FileBytes read_bounded_file(const QString& path, qint64 limit);

}  // namespace tarvelo
