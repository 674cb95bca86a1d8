#include "export/private_fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace tarvelo {

std::vector<int> add_private_fonts(const QString& program_folder)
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

void remove_private_fonts(std::vector<int>& font_ids)
{
    for (const int id : font_ids)
        QFontDatabase::removeApplicationFont(id);
    font_ids.clear();
}

}  // namespace tarvelo
