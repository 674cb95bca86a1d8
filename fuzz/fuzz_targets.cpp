/*
 * Keeps the fuzz targets by name in one table, built at the first call and handed out by reference
 * afterwards.
 */
#include "fuzz/fuzz_targets.h"

namespace tarvelo::fuzz {

const std::vector<Target>& all_targets()
{
    static const std::vector<Target> targets{
        {"template", template_target}, {"store", store_target},   {"settings", settings_target},
        {"picture", picture_target},   {"sqlite", sqlite_target}, {"access", access_target},
        {"language", language_target},
    };
    return targets;
}

}  // namespace tarvelo::fuzz
