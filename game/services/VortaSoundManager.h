#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/services/SoundEffect.h"
#include "game/services/SoundEffectController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The scene's sound service: sounds registered by id, each with its own controller, and one
// id at a time playing as the music.
class VortaSoundManager : public PlexaRunnerEngine::SoundManager {
    PLATFORM_TYPE(VortaSoundManager, PlexaRunnerEngine::SoundManager)

    std::vector<std::shared_ptr<SoundEffect>> registeredSoundsList;
    std::map<std::string, platform::Ref<SoundEffectController>> soundsDictionary;
    std::optional<std::string> currentMusicId;

    // The new state of each switch.
    static platform::Event<bool> OnSoundFXChanged;
    static platform::Event<bool> OnMusicChanged;

    void Awake() override;
    // With the duplicate check a record already registered (same id) changes nothing.
    void RegisterSound(std::shared_ptr<SoundEffect> effect, bool checkForDuplicate);
    bool AddSound(std::shared_ptr<SoundEffect> effect, bool checkForDuplicate);
    // Nothing for the current music unless restarted; the old music fades out while the new
    // one fades in, silent while music is off in the settings.
    virtual void PlayMusic(const std::string& musicId, bool restart, float fadeInTime,
                           float fadeOutTime);
    void StopMusic(float fadeOutTime);
    // Off stops the music at once; on restarts the music that was current.
    virtual void SetMusicVolume(bool active);
    // Registered effects take the switch at their next play.
    virtual void SetSFXVolume(bool active);
    void CheckMusicEnabled(SoundEffectController* controller) const;
    // The controller of an id, or none.
    SoundEffectController* Item(const std::string& id) const;

    using PlexaRunnerEngine::SoundManager::PlayMusic;
};

}  // namespace Vorta
