/*
 * Gives the leg's states their common tools: finding the leg's controller, showing the leg,
 * reaching its model and playing sounds. Each lookup gives null when a part is absent, and the
 * helpers then do nothing.
 */
#include "game/enemies/VortaBigBotLegState.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/enemies/VortaBigBotLegEnemyController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::VortaBigBotLegState, "Vorta.VortaBigBotLegState") {
    type.Field("SFXList", &Vorta::VortaBigBotLegState::SFXList);
}

namespace Vorta {

void VortaBigBotLegState::StartState() {
    EnemyState::StartState();
    if (!SFXList.empty())
        PlayLegSound(SFXList[size_t(platform::Random::Range(0, int(SFXList.size())))].Get());
}

VortaBigBotLegEnemyController* VortaBigBotLegState::Leg() const {
    // Null when the enemy is of another type or unset, so callers must test the result.
    return dynamic_cast<VortaBigBotLegEnemyController*>(EnemyController.Get());
}

void VortaBigBotLegState::ShowLeg() const {
    VortaBigBotLegEnemyController* leg = Leg();
    if (!leg) return;
    if (leg->LegShadow) leg->LegShadow->SetActive(true);
    if (leg->Leg) leg->Leg->SetActive(true);
}

platform::Transform* VortaBigBotLegState::LegModel() const {
    VortaBigBotLegEnemyController* leg = Leg();
    return leg && leg->Leg ? leg->Leg->transform() : nullptr;
}

void VortaBigBotLegState::PlayLegSound(platform::AudioClip* clip) {
    PlexaRunnerEngine::GameManager* game =
        clip ? PlexaRunnerEngine::GameManager::Instance() : nullptr;
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(clip);
}

}  // namespace Vorta
