#pragma once
// The TrueType fonts installed beside the program, made available to this
// program only while it runs, so templates can name them.
#include "export/font_index.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace tarvelo {

// Registers every *.ttf of the folder in listing order; a file that is not a
// usable font is passed over. Returns the ids of the fonts registered.
std::vector<int> add_private_fonts(const QString& program_folder);

// Registers the folder's fonts ahead, on any thread, for the next
// add_private_fonts of the same folder, which then takes them as they are.
void prepare_private_fonts(const QString& program_folder);

// Removes the fonts and empties the list; failures are passed over.
void remove_private_fonts(std::vector<int>& font_ids);

// The private fonts of one run, registered family by family as its covers
// name them, so a run reads no font file it does not draw with. Which file
// holds which family comes from the index kept at `index_path`; a file the
// index does not know as it is now is read once and recorded.
class PrivateFontsOnDemand {
public:
    PrivateFontsOnDemand(QString program_folder, QString index_path);
    PrivateFontsOnDemand(const PrivateFontsOnDemand&) = delete;
    PrivateFontsOnDemand& operator=(const PrivateFontsOnDemand&) = delete;

    // Registers the files of the families (any letter case) not registered yet.
    void add_families(const QStringList& families);

private:
    void index_folder();

    QString program_folder_;
    QString index_path_;
    bool indexed_ = false;
    FontIndex index_;
    struct FontFile {
        QString path;
        QSet<QString> families;  // case-folded
        bool registered = false;
    };
    std::vector<FontFile> files_;
    QSet<QString> families_added_;  // case-folded
};

}  // namespace tarvelo
