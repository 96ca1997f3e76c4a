/*
 * Sends the beaten boss off ahead. StartState takes its body away and stores the hero's run speed,
 * and Update moves it at that speed without asking for another state.
 */
#include "game/enemies/VortaWarloxDeadlyAdvanceBossState.h"

#include "game/enemies/FeralisFight.h"
#include "game/enemies/VortaWarloxBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxDeadlyAdvanceBossState,
                  "Vorta.VortaWarloxDeadlyAdvanceBossState") {
    using Vorta::VortaWarloxDeadlyAdvanceBossState;
    type.Field("AdvanceDeadlySpeed", &VortaWarloxDeadlyAdvanceBossState::AdvanceDeadlySpeed);
    type.Field("Speed", &VortaWarloxDeadlyAdvanceBossState::Speed);
    type.Field("ActualPosition", &VortaWarloxDeadlyAdvanceBossState::ActualPosition);
}

namespace Vorta {

void VortaWarloxDeadlyAdvanceBossState::StartState() {
    BossEnemyState::StartState();
    auto* boss = VortaWarloxBossController::Owning(*this);
    if (boss && boss->WarloxCollider) {
        // The collider is disabled as well as its object, so activating the object again would not
        // by itself bring the body back.
        boss->WarloxCollider->SetEnabled(false);
        boss->WarloxCollider->gameObject()->SetActive(false);
    }
    // Read once, so later changes to the hero's speed do not alter the run-off.
    Speed = HeroRunSpeed();
}

void VortaWarloxDeadlyAdvanceBossState::Update() {
    if (IsRunning()) MoveBossForward(Speed * platform::Time::deltaTime());
}

}  // namespace Vorta
