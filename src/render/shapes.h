#pragma once
// The plain shapes of a cover: rectangle, ellipse, star and right triangle.
#include "render/render_context.h"
#include "render/shape_geometry.h"

namespace tarvelo {

std::optional<RecordError> draw_malben(RenderContext& context);
std::optional<RecordError> draw_circle(RenderContext& context);
std::optional<RecordError> draw_polygon(RenderContext& context);
std::optional<RecordError> draw_triangle(RenderContext& context);

}  // namespace tarvelo
