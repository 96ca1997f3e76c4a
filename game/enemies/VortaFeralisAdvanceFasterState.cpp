/*
 * Moves the boss forward on unpaused frames at a speed worked out once on entry, so go-back 5 and
 * hero run speed 20 give 25 until the state is started again.
 */
#include "game/enemies/VortaFeralisAdvanceFasterState.h"

#include "game/enemies/FeralisFight.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFeralisAdvanceFasterState, "Vorta.VortaFeralisAdvanceFasterState") {
    type.Field("Speed", &Vorta::VortaFeralisAdvanceFasterState::Speed);
}

namespace Vorta {

void VortaFeralisAdvanceFasterState::StartState() {
    BossEnemyState::StartState();
    // Without a controller the hero's run speed alone is used.
    const float goBack = BossController ? BossController->BossData.GoBackSpeed : 0.f;
    Speed = goBack + HeroRunSpeed();
    FireFeralisTrigger(*this);
}

void VortaFeralisAdvanceFasterState::Update() {
    if (!IsPaused) MoveBossForward(Speed * platform::Time::deltaTime());
}

}  // namespace Vorta
