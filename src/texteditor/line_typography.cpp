/*
 * Overwrites the fields of a typography with the attributes found on one XML line, so defaults or
 * values read earlier show through where the line is silent.
 */
#include "texteditor/line_typography.h"

#include "model/conversions.h"
#include "model/font_description.h"
#include "model/text_encoding.h"

namespace tarvelo {

void read_typography(pugi::xml_node line, LineTypography& typography)
{
    if (auto colour = to_int32(line.attribute("fontcolor").value()))
        typography.colour = *colour;
    // The text attributes are tested for presence, not content: one that is present but empty
    // still replaces the old value, while a number must convert first.
    if (pugi::xml_attribute face = line.attribute("font"))
        typography.face = utf8_prefix(face.value(), max_face_name_length);
    if (auto size = to_double(line.attribute("fontsize").value()))
        typography.size = *size;
    if (auto charset = to_int16(line.attribute("charset").value()))
        typography.charset = *charset;
    if (pugi::xml_attribute style_word = line.attribute("fstyle"))
        typography.style_word = style_word.value();
    if (pugi::xml_attribute align = line.attribute("align"))
        typography.align = QString::fromUtf8(align.value());
}

}  // namespace tarvelo
