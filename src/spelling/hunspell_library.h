#pragma once
// Hunspell's C functions, from its library loaded when the first dictionary
// is: spelling is never needed before the window is on screen.
#include <hunspell.h>

namespace tarvelo {

struct HunspellLibrary {
    decltype(&::Hunspell_create) create;
    decltype(&::Hunspell_destroy) destroy;
    decltype(&::Hunspell_get_dic_encoding) get_dic_encoding;
    decltype(&::Hunspell_spell) spell;
    decltype(&::Hunspell_suggest) suggest;
    decltype(&::Hunspell_free_list) free_list;
    decltype(&::Hunspell_add) add;
};

// Null when the library or one of its functions cannot be found.
const HunspellLibrary* hunspell_library();

}  // namespace tarvelo
