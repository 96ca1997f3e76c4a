/*
 * Stomps the leg down onto the track. StartActions finds the controller and shows the leg, then
 * Update lowers the model towards the controller's height and calls StopLeg once it is below.
 * Camera shake and sand mark the impact, and finishing the state throws sand again and hides the
 * shadow.
 */
#include "game/enemies/VortaBigBotLegAttackState.h"

#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "game/enemies/VortaBigBotLegEnemyController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::VortaBigBotLegAttackState, "Vorta.VortaBigBotLegAttackState") {
    using Vorta::VortaBigBotLegAttackState;
    type.Field("MaxHeightLeg", &VortaBigBotLegAttackState::MaxHeightLeg);
    type.Field("AttackSpeed", &VortaBigBotLegAttackState::AttackSpeed);
    type.Field("LegController", &VortaBigBotLegAttackState::LegController);
    type.Field("isStopeed", &VortaBigBotLegAttackState::isStopeed);
    type.Method("DestroyLeg", &VortaBigBotLegAttackState::DestroyLeg);
}

namespace Vorta {

void VortaBigBotLegAttackState::FinishState() {
    // Tested before the base finish runs, so a state that has already finished neither throws sand
    // nor touches the shadow again.
    if (!IsFinished && LegController) {
        LegController->ThrowSand();
        if (LegController->LegShadow) LegController->LegShadow->SetActive(false);
    }
    EnemyState::FinishState();
}

void VortaBigBotLegAttackState::StartActions() {
    LegController = Leg();
    ShowLeg();
    EnemyState::StartActions();
    // The downward speed is read from the config's GoUpSpeed; without a config the template's
    // value stays.
    if (const auto* config = Config()) AttackSpeed = config->GoUpSpeed;
    PlayLegSound(SFX.Get());
}

void VortaBigBotLegAttackState::Update() {
    platform::Transform* model = LegModel();
    if (!model || !LegController) return;
    platform::Vector3 at = model->position();
    // The controller's own height is the threshold, not 0, so the stomp works at whatever height
    // the leg is placed.
    if (at.y < LegController->transform()->position().y) {
        StopLeg();
        return;
    }
    at.y -= AttackSpeed * platform::Time::deltaTime();
    model->SetPosition(at);
}

void VortaBigBotLegAttackState::StopLeg() {
    // Update calls this on each frame that finds the model below the threshold; the flag limits
    // the shake, the height change and the sand to the first call.
    if (isStopeed) return;
    isStopeed = true;
    platform::Camera* camera = platform::Camera::main();
    auto* shake = camera ? camera->GetComponent<PlexaRunnerEngine::CameraShake>() : nullptr;
    if (shake) shake->SetEnabled(true);
    if (platform::Transform* model = LegModel()) {
        platform::Vector3 at = model->position();
        at.y = MaxHeightLeg;
        model->SetPosition(at);
    }
    if (LegController) LegController->ThrowSand();
}

void VortaBigBotLegAttackState::DestroyLeg() {
    if (LegController) platform::Object::Destroy(LegController->gameObject());
}

}  // namespace Vorta
