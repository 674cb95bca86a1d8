#pragma once
// What each private font file holds, kept in the workspace, so a run learns
// which files carry a family without opening them.
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <vector>

namespace tarvelo {

struct FontIndexEntry {
    QString file_name;
    qint64 size = 0;
    qint64 modified_msecs = 0;
    QStringList families;  // empty for a file that is no usable font
};

class FontIndex {
public:
    // A missing or unreadable index is empty: every font is read once more.
    static FontIndex read(const QString& path);
    // Written to a scratch file and renamed over the old one; false when it cannot be.
    bool write(const QString& path) const;

    // The entry of the file as it is now on disk: same name, size and time.
    const FontIndexEntry* find(const QFileInfo& file) const;
    void put(FontIndexEntry entry);
    bool changed() const { return changed_; }

private:
    std::vector<FontIndexEntry> entries_;
    bool changed_ = false;
};

}  // namespace tarvelo
