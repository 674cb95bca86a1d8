#pragma once
// The typography of one line as the store and the template write it.
#include <QString>
#include <cstdint>
#include <pugixml.hpp>
#include <string>

namespace tarvelo {

struct LineTypography {
    int32_t colour = 0;
    QString face = QStringLiteral("Arial");
    double size = 12;  // points
    int16_t charset = 177;
    std::string style_word;
    QString align;
};

// Takes the values the line carries; one it lacks, or that does not
// convert, keeps the value already there.
void read_typography(pugi::xml_node line, LineTypography& typography);

}  // namespace tarvelo
