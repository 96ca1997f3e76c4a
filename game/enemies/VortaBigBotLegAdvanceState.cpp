/*
 * Slides the leg model along z towards the depth of its controller, which serves as the fixed
 * target. StartActions finds the controller, shows the leg, triggers its animation and sets
 * IsActive; Update moves the model until it has passed the target and then clears IsActive.
 */
#include "game/enemies/VortaBigBotLegAdvanceState.h"

#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "game/enemies/VortaBigBotLegEnemyController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaBigBotLegAdvanceState, "Vorta.VortaBigBotLegAdvanceState") {
    using Vorta::VortaBigBotLegAdvanceState;
    type.Field("AdvanceSpeed", &VortaBigBotLegAdvanceState::AdvanceSpeed);
    type.Field("LegController", &VortaBigBotLegAdvanceState::LegController);
    type.Field("IsActive", &VortaBigBotLegAdvanceState::IsActive);
}

namespace Vorta {

void VortaBigBotLegAdvanceState::StartActions() {
    LegController = Leg();
    ShowLeg();
    VortaBigBotLegEnemyController* leg = LegController.Get();
    auto* animator = leg && leg->Leg ? leg->Leg->GetComponent<platform::Animator>() : nullptr;
    if (animator) animator->SetTrigger(ADVANCE_TRIGGER);
    EnemyState::StartActions();
    IsActive = true;
    // Without a config the speed set on the template stays.
    if (const auto* config = Config()) AdvanceSpeed = config->AdvanceSpeed;
}

void VortaBigBotLegAdvanceState::Update() {
    platform::Transform* model = LegModel();
    if (!IsActive || !model || !LegController) return;
    const float stopAt = LegController->transform()->position().z;
    platform::Vector3 at = model->position();
    // The model may overshoot for one frame before it is set back: with the target at 50 and a
    // step of 0.2, 49.9 becomes 50.1, then exactly 50.
    if (at.z <= stopAt) {
        at.z += AdvanceSpeed * platform::Time::deltaTime();
    } else {
        at.z = stopAt;
        IsActive = false;
    }
    model->SetPosition(at);
}

}  // namespace Vorta
