#pragma once
// The TrueType fonts installed beside the program, made available to this
// program only while it runs, so templates can name them.
#include <QString>
#include <vector>

namespace tarvelo {

// Registers every *.ttf of the folder in listing order; a file that is not a
// usable font is passed over. Returns the ids of the fonts registered.
std::vector<int> add_private_fonts(const QString& program_folder);

// Removes the fonts and empties the list; failures are passed over.
void remove_private_fonts(std::vector<int>& font_ids);

}  // namespace tarvelo
