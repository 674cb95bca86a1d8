/*
 * Maps the type names of a cover's objects to the functions that draw them, in one table shared by
 * all callers.
 */
#include "render/object_routines.h"

#include "render/closing_line.h"
#include "render/pictures.h"
#include "render/shapes.h"
#include "render/text_objects.h"

namespace tarvelo {
namespace {

// Fixes draw_text's second argument at 0, which gives it the one-argument form the table needs.
std::optional<RecordError> draw_user_text(RenderContext& context)
{
    return draw_text(context, 0);
}

}  // namespace

DrawRoutine ObjectRoutines::find(std::string_view objtype) const
{
    // The first entry with the name wins.
    for (const auto& [name, routine] : by_objtype)
        if (name == objtype)
            return routine;
    return nullptr;
}

const ObjectRoutines& cover_routines()
{
    // Built on the first call and then kept; the names are views of string literals, which outlive
    // it.
    static const ObjectRoutines routines{
        {
            {"malben", draw_malben},
            {"koteret", draw_koteret},
            {"picture", draw_picture},
            {"fixpicture", draw_fixpicture},
            {"text", draw_user_text},
            {"fixtext", draw_fixtext},
            {"circle", draw_circle},
            {"polygon", draw_polygon},
            {"triangle", draw_triangle},
        },
        draw_closing_line,
    };
    return routines;
}

}  // namespace tarvelo
