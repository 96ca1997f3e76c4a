#include "game/services/VortaSkybox.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/RenderSettings.h"

PLATFORM_REGISTER(Vorta::VortaSkybox, "Vorta.VortaSkybox") {
    using Vorta::VortaSkybox;
    type.Field("TargetTransform", &VortaSkybox::TargetTransform);
    type.Field("Offset", &VortaSkybox::Offset);
    type.Field("FogColor", &VortaSkybox::FogColor);
    type.Field("CharactersAmbientColor", &VortaSkybox::CharactersAmbientColor);
    type.Field("ApplyAmbientColorToCharacters", &VortaSkybox::ApplyAmbientColorToCharacters);
    type.Field("audiosource", &VortaSkybox::audiosource);
}

namespace Vorta {

using PlexaRunnerEngine::GameManager;

void VortaSkybox::Init(bool forceLoad) {
    if (!IsInitialized || forceLoad) {
        LoadTargetTransform();
        transform()->SetPosition({0.f, 0.f, 0.f});
        IsInitialized = true;
    }
    ApplyFogColor();
    audiosource = GetComponent<platform::AudioSource>();
    CheckSound();
}

void VortaSkybox::LoadTargetTransform() {
    GameManager* game = GameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    if (hero) TargetTransform = hero->transform();
}

void VortaSkybox::ApplyFogColor() {
    platform::RenderSettings::SetFogColor(FogColor);
}

void VortaSkybox::CheckSound() {
    if (!audiosource) return;
    GameManager* game = GameManager::Instance();
    auto settings = game ? game->Settings() : nullptr;
    audiosource->SetVolume(settings && settings->SoundEnabled ? AMBIENCE_VOLUME : 0.f);
}

void VortaSkybox::LateUpdate() {
    if (!IsInitialized || !TargetTransform) return;
    transform()->SetPosition({0.f, 0.f, TargetTransform->position().z + Offset.z});
}

}  // namespace Vorta
