/*
 * Registers the game's mode kinds under the name "Vorta.VortaGameModeType". The name and number
 * pairs are written out by hand, so a change to the enum in the header must be repeated here.
 */
#include "game/flow/VortaGameModeType.h"

#include "platform/core/EnumInfo.h"

namespace {

[[maybe_unused]] const bool gameModeTypeRegistered =
    platform::RegisterEnum<Vorta::VortaGameModeType>("Vorta.VortaGameModeType",
                                                     {{"None", 0},
                                                      {"Splash", 1},
                                                      {"Menu", 2},
                                                      {"Gameplay", 3},
                                                      {"GameplayInfinite", 4},
                                                      {"Story", 5}});

}  // namespace
