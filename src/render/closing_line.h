#pragma once
// The fixed line at the foot of every cover: a web address on the left, the
// notice that the cover is unofficial on the right.
#include "render/render_context.h"
#include "render/shape_geometry.h"

#include <QString>

namespace tarvelo {

inline constexpr double closing_strip_height = 820;

// The strip across the foot of a paper of the given size, in twips.
Box closing_strip(double paper_width, double paper_height);

struct ClosingTexts {
    QString web_address;
    QString notice;
    int16_t charset = 0;
};
// The edition is chosen by the exact application title.
ClosingTexts closing_texts(const QString& application_title, const EditionSettings& edition);

std::optional<RecordError> draw_closing_line(RenderContext& context);

}  // namespace tarvelo
