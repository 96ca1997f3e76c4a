/*
 * Moves the boss forward on unpaused frames at the speed the hero had when the state began, so a
 * hero who later speeds up or slows down does not change it.
 */
#include "game/enemies/VortaFeralisDeadlyAdvance.h"

#include "game/enemies/FeralisFight.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFeralisDeadlyAdvance, "Vorta.VortaFeralisDeadlyAdvance") {
    using Vorta::VortaFeralisDeadlyAdvance;
    type.Field("AdvanceDeadlySpeed", &VortaFeralisDeadlyAdvance::AdvanceDeadlySpeed);
    type.Field("Speed", &VortaFeralisDeadlyAdvance::Speed);
    type.Field("ActualPosition", &VortaFeralisDeadlyAdvance::ActualPosition);
}

namespace Vorta {

void VortaFeralisDeadlyAdvance::StartState() {
    BossEnemyState::StartState();
    AdvanceDeadlySpeed = HeroCurrentSpeed();
    FireFeralisTrigger(*this);
    VortaFeralisBossController* boss = FeralisOf(*this);
    if (boss && boss->DustParticle) boss->DustParticle->Play();
    // Update reads Speed, not AdvanceDeadlySpeed, so this copy is what sets the boss moving.
    Speed = AdvanceDeadlySpeed;
}

void VortaFeralisDeadlyAdvance::Update() {
    if (!IsPaused) MoveBossForward(Speed * platform::Time::deltaTime());
}

}  // namespace Vorta
