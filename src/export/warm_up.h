#pragma once
// What the first cover of a run would otherwise load while it is drawn, done
// ahead (on any thread): the program's private fonts, the font
// configuration, the picture decoders and the edition's picture database.
// Nothing it loads changes what a cover looks like.
#include <QString>

namespace tarvelo {

void warm_up_drawing(const QString& program_folder, const QString& application_title);

}  // namespace tarvelo
