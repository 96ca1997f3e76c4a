/*
 * Pairs the names of track-object kinds with their numbers in the platform's enum registry.
 * ModuleObjectSetting holds a kind as such a number, with -1 for not set.
 */
#include "PlexaRunnerEngine/track/ModuleObjectType.h"

#include "platform/core/EnumInfo.h"

namespace {

using PlexaRunnerEngine::ModuleObjectType;

// Initialising this constant performs the registration, during static initialisation; nothing here
// reads its value, hence maybe_unused.
[[maybe_unused]] const bool moduleObjectTypeRegistered = platform::RegisterEnum<ModuleObjectType>(
    "PlexaRunnerEngine.ModuleObjectType", {{"None", -1},
                                           {"Floor", 0},
                                           {"Ramp", 1},
                                           {"Wall", 2},
                                           {"Enemy", 3},
                                           {"Obstacle", 4},
                                           {"Collectible", 5},
                                           {"CollectibleCoin", 6},
                                           {"CollectiblePrize", 7},
                                           {"CollectibleChallenge", 8},
                                           {"InteractiveObject", 9},
                                           {"Atrezzo", 10},
                                           {"Boss", 11}});

}  // namespace
