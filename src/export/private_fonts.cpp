/*
 * Registers TrueType files with Qt's application fonts along two paths. The first takes a whole
 * folder and returns the ids its owner must later remove; a set registered ahead waits in a
 * process-wide slot behind a mutex and is handed over once. The second belongs to an object that
 * lists its folder on the first request, learns each file's families from an index or a trial
 * registration, and then registers the files whose families are asked for.
 */
#include "export/private_fonts.h"

#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <mutex>
#include <optional>

namespace tarvelo {
namespace {

QSet<QString> case_folded(const QStringList& names)
{
    QSet<QString> folded;
    for (const QString& name : names)
        folded.insert(name.toCaseFolded());
    return folded;
}

// Fonts registered ahead by prepare_private_fonts, waiting for their owner.
struct PreparedFonts {
    std::mutex mutex;
    QString program_folder;
    std::optional<std::vector<int>> font_ids;
};

// A function-local static is built on first use, and C++ makes that safe when two threads arrive
// together.
PreparedFonts& prepared_fonts()
{
    static PreparedFonts prepared;
    return prepared;
}

std::vector<int> register_folder(const QString& program_folder)
{
    std::vector<int> font_ids;
    const QDir folder(program_folder);
    for (const QString& name : folder.entryList({"*.ttf"}, QDir::Files, QDir::Unsorted)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(name));
        if (id >= 0)
            font_ids.push_back(id);
    }
    return font_ids;
}

}  // namespace

std::vector<int> add_private_fonts(const QString& program_folder)
{
    {
        PreparedFonts& prepared = prepared_fonts();
        const std::lock_guard lock(prepared.mutex);
        if (prepared.font_ids && prepared.program_folder == program_folder) {
            std::vector<int> font_ids = std::move(*prepared.font_ids);
            // Moving the vector out leaves the optional still engaged, so without this reset the
            // next caller would be handed an empty list and no new set could be prepared.
            prepared.font_ids.reset();
            return font_ids;
        }
    }
    return register_folder(program_folder);
}

void prepare_private_fonts(const QString& program_folder)
{
    PreparedFonts& prepared = prepared_fonts();
    // Held through the registration, so an add_private_fonts that arrives meanwhile waits and
    // takes this set instead of registering the files a second time.
    const std::lock_guard lock(prepared.mutex);
    if (prepared.font_ids)
        return;  // one set waiting is enough
    prepared.program_folder = program_folder;
    prepared.font_ids = register_folder(program_folder);
}

void remove_private_fonts(std::vector<int>& font_ids)
{
    for (const int id : font_ids)
        QFontDatabase::removeApplicationFont(id);
    font_ids.clear();
}

PrivateFontsOnDemand::PrivateFontsOnDemand(QString program_folder, QString index_path)
    : program_folder_(std::move(program_folder)), index_path_(std::move(index_path))
{
}

// The folder is listed once; only files the index does not know are read.
// Those are registered to learn their families and taken out again, so the
// faces a run sees do not depend on whether the index was there.
void PrivateFontsOnDemand::index_folder()
{
    // Set before the work, so an empty or missing folder is not listed again on each request.
    indexed_ = true;
    if (!index_path_.isEmpty())
        index_ = FontIndex::read(index_path_);
    const QDir folder(program_folder_);
    for (const QFileInfo& file : folder.entryInfoList({"*.ttf"}, QDir::Files, QDir::Unsorted)) {
        QStringList families;
        if (const FontIndexEntry* known = index_.find(file)) {
            families = known->families;
        } else {
            const int id = QFontDatabase::addApplicationFont(file.filePath());
            if (id >= 0) {
                families = QFontDatabase::applicationFontFamilies(id);
                QFontDatabase::removeApplicationFont(id);
            }
            // A file that is no usable font is recorded too, with no families, which spares the
            // next run from trying it again.
            index_.put({file.fileName(), file.size(), file.lastModified().toMSecsSinceEpoch(), families});
        }
        if (!families.isEmpty())
            files_.push_back({file.filePath(), case_folded(families)});
    }
    if (index_.changed() && !index_path_.isEmpty())
        (void)index_.write(index_path_);  // without it the next run reads the fonts again
}

void PrivateFontsOnDemand::add_families(const QStringList& families)
{
    QSet<QString> wanted = case_folded(families);
    wanted.subtract(families_added_);
    if (wanted.isEmpty())
        return;
    if (!indexed_)
        index_folder();
    // Names that no file holds are remembered as well, so asking for them again returns early
    // without a search.
    families_added_.unite(wanted);
    for (FontFile& file : files_) {
        // The flag keeps a file with two families, asked for in separate calls, from being
        // registered twice.
        if (!file.registered && file.families.intersects(wanted))
            file.registered = QFontDatabase::addApplicationFont(file.path) >= 0;
    }
}

}  // namespace tarvelo
