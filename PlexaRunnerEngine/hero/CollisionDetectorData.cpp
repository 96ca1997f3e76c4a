/*
 * Makes the hero's detection boxes known to the platform's type system: the location enum by name
 * and number, and the box with its fields. It does no detecting itself.
 */
#include "PlexaRunnerEngine/hero/CollisionDetectorData.h"

#include "platform/core/TypeBuilder.h"

namespace {

// The constant exists only so that its initialiser makes the registration call, hence
// maybe_unused. The enum is declared in its own header, so a value added or renumbered there must
// be changed here too. Numbering starts at 0, which puts Count at 15, one past AttackFromAbove.
[[maybe_unused]] const bool locationRegistered =
    platform::RegisterEnum<PlexaRunnerEngine::EnemyLocation>("PlexaRunnerEngine.EnemyLocation",
                                                             {{"Back", 0},
                                                              {"Front", 1},
                                                              {"Left", 2},
                                                              {"Right", 3},
                                                              {"Up", 4},
                                                              {"Down", 5},
                                                              {"LeftUp", 6},
                                                              {"LeftDown", 7},
                                                              {"RightUp", 8},
                                                              {"RightDown", 9},
                                                              {"RightAttack", 10},
                                                              {"LeftAttack", 11},
                                                              {"DropAttack", 12},
                                                              {"ShootRange", 13},
                                                              {"AttackFromAbove", 14},
                                                              {"Count", 15}});

}  // namespace

PLATFORM_REGISTER(PlexaRunnerEngine::CollisionDetectorData,
                  "PlexaRunnerEngine.CollisionDetectorData") {
    using PlexaRunnerEngine::CollisionDetectorData;
    type.Field("Location", &CollisionDetectorData::Location);
    type.Field("BoxOffSet", &CollisionDetectorData::BoxOffSet);
    // A full size, not a half one: a box 2 deep whose centre is offset by 3 along z covers 2 to 4
    // from the hero.
    type.Field("BoxExtends", &CollisionDetectorData::BoxExtends);
}
