/*
 * Blinks the hero's material while a countdown runs, then sends him back to the run. StartActions
 * looks up the material and sets off the blinking, which goes on because StartHitEffect and
 * StopHitEffect schedule each other. Update wears down InvulnerableTime and asks for the run at
 * zero; finishing cancels the pending blink and clears the shader parameter.
 */
#include "PlexaRunnerEngine/hero/LoseLifePlayerState.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/render/SkinnedMeshRenderer.h"

PLATFORM_REGISTER(PlexaRunnerEngine::LoseLifePlayerState, "PlexaRunnerEngine.LoseLifePlayerState") {
    using PlexaRunnerEngine::LoseLifePlayerState;
    type.Field("InvulnerableTime", &LoseLifePlayerState::InvulnerableTime);
    type.Field("HitParticle", &LoseLifePlayerState::HitParticle);
    type.Field("HitShaderName", &LoseLifePlayerState::HitShaderName);
    // The blink methods pass these same strings to Invoke, so a rename must change both places.
    type.Method("StartHitEffect", &LoseLifePlayerState::StartHitEffect);
    type.Method("StopHitEffect", &LoseLifePlayerState::StopHitEffect);
}

namespace PlexaRunnerEngine {

platform::Material* LoseLifePlayerState::GetHitMaterial() {
    return FindHitMaterial([this](const std::string& shader) { return shader == HitShaderName; });
}

void LoseLifePlayerState::StartActions() {
    RunPlayerState::StartActions();
    if (!PlayerController || !PlayerController->CurrentCharacter) return;
    // Null when the character has no skinned mesh or no material with the wanted shader; the
    // countdown then runs without blinking.
    PlayerMaterial = GetHitMaterial();
    if (PlayerMaterial) StartHitEffect();
    if (HitParticle) {
        auto* hero = PlayerController->transform();
        auto* particle = platform::Object::Instantiate(
            HitParticle.Get(), hero->position() + platform::Vector3(0.f, 0.f, -1.f),
            platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        // Parented so that the particle travels with the running hero.
        particle->transform()->SetParent(hero, true);
    }
}

void LoseLifePlayerState::Update() {
    RunPlayerState::Update();
    if (!IsStarted || IsFinished || IsPaused) return;
    InvulnerableTime -= platform::Time::deltaTime();
    if (InvulnerableTime <= 0.f) ChangeState(PlayerStateEnum::Run, true);
}

void LoseLifePlayerState::FinishActions() {
    RunPlayerState::FinishActions();
    if (!PlayerController || !PlayerController->CurrentCharacter) return;
    // Cancelled before the parameter is cleared, or a pending StartHitEffect could switch the
    // blink on again.
    CancelInvoke();
    if (PlayerMaterial) PlayerMaterial->SetFloat(HIT_PARAMETER, 0.f);
}

void LoseLifePlayerState::StartHitEffect() {
    if (!PlayerMaterial) return;
    PlayerMaterial->SetFloat(HIT_PARAMETER, 1.f);
    // 0.1 s on and 0.1 s off make a 0.2 s cycle, about five blinks in the default one second.
    Invoke("StopHitEffect", BLINK_INTERVAL);
}

void LoseLifePlayerState::StopHitEffect() {
    if (!PlayerMaterial) return;
    PlayerMaterial->SetFloat(HIT_PARAMETER, 0.f);
    Invoke("StartHitEffect", BLINK_INTERVAL);
}

platform::Material* LoseLifePlayerState::FindHitMaterial(
    const std::function<bool(const std::string&)>& accepts) const {
    auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    auto* mesh = character ? character->GetComponentInChildren<platform::SkinnedMeshRenderer>(true)
                           : nullptr;
    if (!mesh) return nullptr;
    for (platform::Material* material : mesh->materials())
        if (material && accepts(material->shader())) return material;
    return nullptr;
}

}  // namespace PlexaRunnerEngine
