/*
 * Turns a text file of tab-separated lines into a list of font entries and back. Reading leaves
 * the changed flag unset and putting an entry sets it, so a caller can tell whether there is
 * anything new to write.
 */
#include "export/font_index.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace tarvelo {
namespace {

// One line a file: name, size, modification time, then its families, split by
// tabs. The program's own fonts: a handful of short lines.
constexpr qint64 max_index_bytes = 1 << 20;
const QChar separator('\t');

bool fits_a_line(const QString& text)
{
    return !text.contains(separator) && !text.contains('\n') && !text.contains('\r');
}

}  // namespace

FontIndex FontIndex::read(const QString& path)
{
    FontIndex index;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return index;
    // A longer file is cut at this limit, perhaps in the middle of a line.
    const QByteArray bytes = file.read(max_index_bytes);
    for (const QByteArray& line : bytes.split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(separator);
        // Three fields are a full entry without families. The empty piece after the last newline
        // has one field and is skipped here.
        if (fields.size() < 3)
            continue;
        bool size_ok = false;
        bool time_ok = false;
        FontIndexEntry entry{fields[0], fields[1].toLongLong(&size_ok), fields[2].toLongLong(&time_ok),
                             fields.mid(3)};
        if (size_ok && time_ok)
            index.entries_.push_back(std::move(entry));
    }
    return index;
}

bool FontIndex::write(const QString& path) const
{
    QByteArray bytes;
    for (const FontIndexEntry& entry : entries_) {
        // A tab or line break inside a name would shift the fields when read back, so such an
        // entry is left out of the file.
        if (!fits_a_line(entry.file_name) || !std::all_of(entry.families.begin(), entry.families.end(), fits_a_line))
            continue;
        QStringList fields{entry.file_name, QString::number(entry.size), QString::number(entry.modified_msecs)};
        fields += entry.families;
        bytes += fields.join(separator).toUtf8() + '\n';
    }
    QSaveFile file(path);
    // A short write stops the chain before commit(), and the old index then stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

const FontIndexEntry* FontIndex::find(const QFileInfo& file) const
{
    const qint64 modified = file.lastModified().toMSecsSinceEpoch();
    for (const FontIndexEntry& entry : entries_)
        if (entry.file_name == file.fileName() && entry.size == file.size() && entry.modified_msecs == modified)
            return &entry;
    return nullptr;
}

void FontIndex::put(FontIndexEntry entry)
{
    // Keeps one entry for each file name: the entry of an older size or time goes when the file is
    // put again.
    std::erase_if(entries_, [&](const FontIndexEntry& kept) { return kept.file_name == entry.file_name; });
    entries_.push_back(std::move(entry));
    changed_ = true;
}

}  // namespace tarvelo
