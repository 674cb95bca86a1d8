#pragma once
// Text objects of a cover: fixed texts, the user's texts, the masthead's text.
#include "render/render_context.h"

#include <QtGlobal>
#include <cstdint>
#include <string_view>

namespace tarvelo {

// A line (or justified paragraph) is drawn up to this many characters, far
// more than any cover can show; the store keeps a longer one whole.
inline constexpr qsizetype max_drawn_line_length = 20000;

// masthead_flag is -1 when drawing a masthead's text lines, 0 otherwise.
std::optional<RecordError> draw_text(RenderContext& context, int16_t masthead_flag);
std::optional<RecordError> draw_fixtext(RenderContext& context);

void fstyle_flags(std::string_view style_word, bool& bold, bool& italic);

}  // namespace tarvelo
