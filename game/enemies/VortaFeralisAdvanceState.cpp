/*
 * Runs the boss ahead of the hero, choosing its speed each frame from the gap between them.
 * StartState reads the hero's run speed once and turns on the dust and the running loop. Update
 * then does the moving, and FinishState silences the loop.
 */
#include "game/enemies/VortaFeralisAdvanceState.h"

#include "game/enemies/FeralisFight.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFeralisAdvanceState, "Vorta.VortaFeralisAdvanceState") {
    using Vorta::VortaFeralisAdvanceState;
    type.Field("Speed", &VortaFeralisAdvanceState::Speed);
    type.Field("MaxDistanceToAdvance", &VortaFeralisAdvanceState::MaxDistanceToAdvance);
    type.Field("MinDistanceToAdvance", &VortaFeralisAdvanceState::MinDistanceToAdvance);
}

namespace Vorta {

void VortaFeralisAdvanceState::StartState() {
    BossEnemyState::StartState();
    Speed = HeroRunSpeed();
    FireFeralisTrigger(*this);
    VortaFeralisBossController* boss = FeralisOf(*this);
    if (!boss) return;
    if (boss->DustParticle) boss->DustParticle->Play();
    if (boss->AdvanceLoop) boss->AdvanceLoop->SetEnabled(true);
}

void VortaFeralisAdvanceState::FinishState() {
    VortaFeralisBossController* boss = FeralisOf(*this);
    // The flag is read before the base FinishState runs, so the test sees it as it was when the
    // finish was asked for.
    if (!IsFinished && boss && boss->AdvanceLoop) boss->AdvanceLoop->SetEnabled(false);
    BossEnemyState::FinishState();
}

void VortaFeralisAdvanceState::Update() {
    if (IsPaused || !BossController || !FeralisHero()) return;
    const float gap = FeralisGapToHero(*this);
    if (gap >= MaxDistanceToAdvance) return;
    // With the default distances, a gap of 42 stands still, 41 runs at Speed and 40 or less uses
    // GoBackSpeed.
    const float speed = gap <= MinDistanceToAdvance ? BossController->BossData.GoBackSpeed : Speed;
    MoveBossForward(speed * platform::Time::deltaTime());
}

}  // namespace Vorta
