#include "render/object_routines.h"

namespace tarvelo {

DrawRoutine ObjectRoutines::find(std::string_view objtype) const
{
    for (const auto& [name, routine] : by_objtype)
        if (name == objtype)
            return routine;
    return nullptr;
}

const ObjectRoutines& cover_routines()
{
    static const ObjectRoutines routines{
        {
            {"malben", nullptr},
            {"koteret", nullptr},
            {"picture", nullptr},
            {"fixpicture", nullptr},
            {"text", nullptr},
            {"fixtext", nullptr},
            {"circle", nullptr},
            {"polygon", nullptr},
            {"triangle", nullptr},
        },
        nullptr,
    };
    return routines;
}

}  // namespace tarvelo
