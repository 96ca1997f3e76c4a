/*
 * Registers the boss's fight values with the type system, each under a string equal to its
 * member's name. The string is a separate literal, so renaming a member does not change the
 * registered name.
 */
#include "game/enemies/BossControllerData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossControllerData, "Vorta.BossControllerData") {
    using Vorta::BossControllerData;
    type.Field("AdvanceSpeed", &BossControllerData::AdvanceSpeed);
    type.Field("LandingVelocity", &BossControllerData::LandingVelocity);
    type.Field("ChangeLaneSpeed", &BossControllerData::ChangeLaneSpeed);
    type.Field("GoUpHeight", &BossControllerData::GoUpHeight);
    type.Field("GoBackSpeed", &BossControllerData::GoBackSpeed);
    type.Field("ShootsOnGround", &BossControllerData::ShootsOnGround);
    type.Field("ShootsOnAir", &BossControllerData::ShootsOnAir);
    type.Field("Lives", &BossControllerData::Lives);
}
