#pragma once
// What a screen reader calls a hit area: what its object holds in the
// version on show. The patterns are translatable Tags: "Headline: %1" with
// the words of the headline's lines, and "Picture frame %1: %2|Empty
// picture frame %1" with the frame's number and picture.
#include <pugixml.hpp>

#include <QString>

namespace tarvelo {

struct HitArea;

QString hit_area_name(const HitArea& area, pugi::xml_node version, const QString& headline_pattern,
                      const QString& frame_patterns);

}  // namespace tarvelo
