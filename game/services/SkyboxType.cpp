/*
 * Registers the environment names and their numbers with the platform's enum table during static
 * initialisation.
 */
#include "game/services/SkyboxType.h"

#include "platform/core/EnumInfo.h"

namespace {

// The variable is there only to run the registration. The pairs must match the enum by name and
// number; Normal and Infinite are listed too, although SkyboxProvider::GetTypeByLevel does not
// return them.
[[maybe_unused]] const bool skyboxTypeRegistered =
    platform::RegisterEnum<Vorta::SkyboxType>("Vorta.SkyboxType", {{"Main", 0},
                                                                   {"Normal", 1},
                                                                   {"City", 2},
                                                                   {"Desert", 3},
                                                                   {"Infinite", 4},
                                                                   {"Cave", 5},
                                                                   {"DesertNight", 6},
                                                                   {"CityNight", 7}});

}  // namespace
