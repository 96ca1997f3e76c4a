/*
 * Moves the sky along with its target, colours the fog and sets the ambience volume. Init has to
 * run first, as LateUpdate does nothing until it has; it also picks the starting volume from the
 * saved settings. While the object is enabled, changed settings reach CheckSound through a static
 * event. Init leaves the materials alone: their tints need a separate call to ApplyAmbientColor.
 */
#include "game/services/VortaSkybox.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/CharacterAmbientColor.h"
#include "game/ui/menus/UISettingsOptionController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/RenderSettings.h"

PLATFORM_REGISTER(Vorta::VortaSkybox, "Vorta.VortaSkybox") {
    using Vorta::VortaSkybox;
    type.Field("TargetTransform", &VortaSkybox::TargetTransform);
    type.Field("Offset", &VortaSkybox::Offset);
    type.Field("FogColor", &VortaSkybox::FogColor);
    type.Field("GenericAmbientColor", &VortaSkybox::GenericAmbientColor);
    type.Field("CharactersAmbientColor", &VortaSkybox::CharactersAmbientColor);
    type.Field("ApplyGenericAmbientColor", &VortaSkybox::ApplyGenericAmbientColor);
    type.Field("ApplyAmbientColorToCharacters", &VortaSkybox::ApplyAmbientColorToCharacters);
    type.Field("GenericAmbientColorMaterialParameterName",
               &VortaSkybox::GenericAmbientColorMaterialParameterName);
    type.Field("CharactersAmbientColorMaterialParameterName",
               &VortaSkybox::CharactersAmbientColorMaterialParameterName);
    type.Field("GenericMaterials", &VortaSkybox::GenericMaterials);
    type.Field("CharacterMaterials", &VortaSkybox::CharacterMaterials);
    type.Field("audiosource", &VortaSkybox::audiosource);
}

namespace Vorta {

using PlexaRunnerEngine::GameManager;

void VortaSkybox::Init(bool forceLoad) {
    if (!IsInitialized || forceLoad) {
        // Without a hero, TargetTransform keeps the value it had. The flag is set either way, so
        // looking for the hero again takes forceLoad.
        LoadTargetTransform();
        transform()->SetPosition({0.f, 0.f, 0.f});
        IsInitialized = true;
    }
    ApplyFogColor();
    // Must come before CheckSound, which returns at once while there is no source.
    audiosource = GetComponent<platform::AudioSource>();
    CheckSound(nullptr, false);
}

void VortaSkybox::OnEnable() {
    settingToken_ = UISettingsOptionController::OnSettingOptionChanged.Subscribe(
        this, &VortaSkybox::CheckSound);
}

void VortaSkybox::OnDisable() {
    // The event is static and outlives this object; without this it would go on calling a disabled
    // or destroyed skybox.
    UISettingsOptionController::OnSettingOptionChanged.Unsubscribe(settingToken_);
}

void VortaSkybox::LoadTargetTransform() {
    GameManager* game = GameManager::Instance();
    // Each link of the chain may be absent, so each is tested before the next is followed.
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    if (hero) TargetTransform = hero->transform();
}

void VortaSkybox::ApplyFogColor() {
    platform::RenderSettings::SetFogColor(FogColor);
}

void VortaSkybox::ApplyAmbientColor() {
    // One helper serves both groups, so scenery and characters obey the same conditions.
    const auto tint = [](bool apply,
                         const std::vector<platform::Ref<platform::Material>>& materials,
                         const std::string& parameter, platform::Color color) {
        if (!apply || materials.empty() || parameter.empty()) return;
        for (const platform::Ref<platform::Material>& material : materials)
            CharacterAmbientColor::Apply(material.Get(), parameter, color);
    };
    tint(ApplyGenericAmbientColor, GenericMaterials, GenericAmbientColorMaterialParameterName,
         GenericAmbientColor);
    tint(ApplyAmbientColorToCharacters, CharacterMaterials,
         CharactersAmbientColorMaterialParameterName, CharactersAmbientColor);
}

void VortaSkybox::CheckSound(UISettingsOptionController* option, bool value) {
    if (!audiosource) return;
    if (option && option->Type == UISettingOptionType::Sound) {
        // Uses the value the event brings, so the result does not depend on whether the settings
        // have been updated yet.
        audiosource->SetVolume(value ? AMBIENCE_VOLUME : 0.f);
        return;
    }
    GameManager* game = GameManager::Instance();
    auto settings = game ? game->Settings() : nullptr;
    // Missing settings mean silence here, whereas VortaSoundManager treats them as sound switched
    // on.
    audiosource->SetVolume(settings && settings->SoundEnabled ? AMBIENCE_VOLUME : 0.f);
}

void VortaSkybox::LateUpdate() {
    if (!IsInitialized || !TargetTransform) return;
    // Only z follows, so sideways and vertical moves of the target do not shift the sky. A target
    // at z 120 with an Offset.z of 300 puts it at 420; the offset's x and y play no part.
    transform()->SetPosition({0.f, 0.f, TargetTransform->position().z + Offset.z});
}

}  // namespace Vorta
