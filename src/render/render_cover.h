#pragma once
#include "render/object_routines.h"
#include "render/render_context.h"

namespace tarvelo {

// Draws the current template, filled with the content of the version the
// host names, onto the surface, then the closing line. Sets
// app.current_version. A record failure is shown through the host.
void render_cover(RenderContext& context, const ObjectRoutines& routines = cover_routines());

// Draws the current template filled with `version`, a copy of a version
// held outside the store: the content the drawing creates goes into the
// copy, and app.current_version is left as it was.
void render_version(RenderContext& context, pugi::xml_node version, const ObjectRoutines& routines);

// Sizes the surface to the template's paper, as render_cover does.
void set_paper_size(const pugi::xml_document& template_doc, Surface& surface);

}  // namespace tarvelo
