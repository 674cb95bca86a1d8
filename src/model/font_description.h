#pragma once
// A font as the program hands it around: from the store to the surface, and
// to and from the font dialog.
#include <QString>
#include <cstdint>

namespace tarvelo {

// A face name has at most this many characters, as a GDI font's
// lfFaceName; the rest of a longer one names no font.
inline constexpr qsizetype max_face_name_length = 31;

struct FontDescription {
    QString face;
    double size_points = 0;
    int weight = 400;  // 400 regular, 700 bold; the dialog may give others
    bool italic = false;
    int16_t charset = 0;  // picks the writing system

    bool bold() const { return weight > 400; }
};

}  // namespace tarvelo
