/*
 * Wraps the clip in a looping sound effect, registers it with the sound manager and then plays it
 * by the clip's name. Registration comes first because PlayMusic gets only an id to find the sound
 * by.
 */
#include "game/track/ChangeLevelMusicTriggerModuleObject.h"

#include <memory>

#include "game/flow/VortaGameManager.h"
#include "game/services/SoundEffect.h"
#include "game/services/VortaSoundManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ChangeLevelMusicTriggerModuleObject,
                  "Vorta.ChangeLevelMusicTriggerModuleObject") {
    type.Field("MusicClip", &Vorta::ChangeLevelMusicTriggerModuleObject::MusicClip);
}

namespace Vorta {

namespace {

constexpr float kFadeSeconds = 2.f;

}  // namespace

void ChangeLevelMusicTriggerModuleObject::LaunchTrigger() {
    if (!MusicClip) return;
    VortaGameManager* game = VortaGameManager::Instance();
    auto* sound = game ? dynamic_cast<VortaSoundManager*>(game->SoundManager()) : nullptr;
    if (!sound) return;
    auto effect = std::make_shared<SoundEffect>(MusicClip.Get());
    effect->loop = true;
    // With the duplicate check, a second launch with the same clip keeps the record already there.
    sound->RegisterSound(effect, true);
    sound->PlayMusic(MusicClip->name(), false, kFadeSeconds, kFadeSeconds);
}

}  // namespace Vorta
