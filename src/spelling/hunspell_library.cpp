/*
 * Binds Hunspell's C functions at run time and gives its callers one shared table of them.
 */
#include "spelling/hunspell_library.h"

#include "model/late_library.h"

#include <optional>

namespace tarvelo {

const HunspellLibrary* hunspell_library()
{
    // Run once, at the first call, even if several threads arrive together; a failure is kept too,
    // so later calls return null without trying again.
    static const std::optional<HunspellLibrary> functions = []() -> std::optional<HunspellLibrary> {
        LateLibrary library("hunspell-1.7", 0);
        HunspellLibrary bound{};
        library.bind(bound.create, "Hunspell_create");
        library.bind(bound.destroy, "Hunspell_destroy");
        library.bind(bound.get_dic_encoding, "Hunspell_get_dic_encoding");
        library.bind(bound.spell, "Hunspell_spell");
        library.bind(bound.suggest, "Hunspell_suggest");
        library.bind(bound.free_list, "Hunspell_free_list");
        library.bind(bound.add, "Hunspell_add");
        // One missing function discards the whole table, so callers test the table and not each
        // pointer.
        if (!library.complete())
            return std::nullopt;
        return bound;
    }();
    return functions ? &*functions : nullptr;
}

}  // namespace tarvelo
