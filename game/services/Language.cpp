/*
 * Registers the language names and their numbers with the platform's enum table during static
 * initialisation.
 */
#include "game/services/Language.h"

#include "platform/core/EnumInfo.h"

namespace {

// The variable exists only so that its initialiser runs the registration. The pairs repeat the
// enum by hand, so a new language needs an entry in both places, and existing numbers must stay as
// they are because settings store them.
[[maybe_unused]] const bool languageRegistered =
    platform::RegisterEnum<Vorta::Language>("Vorta.Language", {{"Default", 0},
                                                               {"En", 1},
                                                               {"Fr", 2},
                                                               {"It", 3},
                                                               {"Ru", 4},
                                                               {"Tr", 5},
                                                               {"Es", 6},
                                                               {"Pt", 7},
                                                               {"Ko", 8},
                                                               {"Ja", 9}});

}  // namespace
