#pragma once
// What every drawing routine works with: the program state, the surface, the
// window controls, and the render state the driver sets for each object.
#include "model/app_state.h"
#include "model/version_content.h"
#include "render/cover_host.h"
#include "render/shape_geometry.h"
#include "render/surface.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>

namespace tarvelo {

// A picture record that could not be fetched from a picture database.
struct RecordError {
    static constexpr int number = 2222;
    QString description;  // "No record data", or the reader's own description
};

struct RenderState {
    pugi::xml_node current_object;
    int16_t object_num = 0;
    Box box;  // box_left, box_top, box_width, box_height
};

struct RenderContext {
    AppState& app;
    Surface& surface;
    CoverHost& host;
    RenderState state{};
    // The current version's content, indexed for the length of one drawing.
    std::optional<VersionContent> content{};
};

// The content index of the drawing under way, or one made on the spot for
// a routine called on its own.
VersionContent& version_content(RenderContext& context, std::optional<VersionContent>& made);

// A drawing routine; only a record failure travels back to the driver.
using DrawRoutine = std::optional<RecordError> (*)(RenderContext&);

}  // namespace tarvelo
