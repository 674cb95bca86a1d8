#pragma once
// Which routine draws which object type, and the routine of the closing line.
#include "render/render_context.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tarvelo {

struct ObjectRoutines {
    std::vector<std::pair<std::string_view, DrawRoutine>> by_objtype;
    DrawRoutine closing_line = nullptr;

    // Type names compare exactly; nullptr draws nothing.
    DrawRoutine find(std::string_view objtype) const;
};

// The routines every cover is drawn with.
const ObjectRoutines& cover_routines();

}  // namespace tarvelo
