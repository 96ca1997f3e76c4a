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

// The scene's sound service: sounds registered by id, each with its own controller, one id at
// a time playing as the music, and a shared controller for one-shots of bare clips.
class VortaSoundManager : public PlexaRunnerEngine::SoundManager {
    PLATFORM_TYPE(VortaSoundManager, PlexaRunnerEngine::SoundManager)

    static constexpr const char* internalSharedSndId = "_internal_shared";

    std::vector<std::shared_ptr<SoundEffect>> registeredSoundsList;
    std::map<std::string, platform::Ref<SoundEffectController>> soundsDictionary;
    platform::Ref<SoundEffectController> sharedSndEffect;
    std::optional<std::string> currentMusicId;

    // The new state of each switch.
    static platform::Event<bool> OnSoundFXChanged;
    static platform::Event<bool> OnMusicChanged;

    // The switches of the saved settings; on when there are none.
    static bool MusicSwitchedOn();
    static bool SoundSwitchedOn();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init() override { CheckSoundsSetting(); }
    // Applies the saved sound and music switches.
    void CheckSoundsSetting();

    // With the duplicate check a record already registered (same id) changes nothing.
    void RegisterSound(std::shared_ptr<SoundEffect> effect, bool checkForDuplicate);
    // The first record of the id leaves the list; its controller stays.
    void UnregisterSound(const std::string& id);
    bool AddSound(std::shared_ptr<SoundEffect> effect, bool checkForDuplicate);
    // The id's controller goes, with its sources; the list is untouched.
    void RemoveSound(const std::string& id);
    // The controller of an id, or none.
    SoundEffectController* Item(const std::string& id) const;

    // Registers the clip under its name, then plays it.
    void Play(platform::AudioClip* clip);
    void Play(const std::string& id);
    void PlayQueued(const std::string& id);
    void Stop(const std::string& id);
    // Every one-shot plays on the shared controller, at the record's volume unless given.
    void PlayOneShot(const std::string& id);
    void PlayOneShot(const std::string& id, float volumeScale);
    void PlayOneShot(SoundEffectController* controller);
    void PlayOneShot(SoundEffectController* controller, float volumeScale);
    void PlayOneShot(platform::AudioClip* clip, float volumeScale);

    // Nothing for the current music unless restarted; the old music fades out while the new
    // one fades in, silent while music is off in the settings.
    virtual void PlayMusic(const std::string& musicId, bool restart, float fadeInTime,
                           float fadeOutTime);
    void StopMusic(float fadeOutTime);
    // Off stops the music at once; on restarts the music that was current.
    virtual void SetMusicVolume(bool active);
    // Registered effects take the switch at their next play.
    virtual void SetSFXVolume(bool active);
    void CheckSoundEnabled(SoundEffectController* controller) const;
    void CheckMusicEnabled(SoundEffectController* controller) const;

    // A muted controller is disabled: its sources stop and it ignores plays.
    void SetMuteStateForAll(bool mute);
    void SetVolumeEnabledForAll(bool enabled);
    void SetVolumeEnabledForMusic(bool enabled);
    void SetVolumeEnabledForSoundEffects(bool enabled);

    using PlexaRunnerEngine::SoundManager::PlayMusic;

  private:
    // The id's controller; none, with the not-found line for `operation`, when it has none.
    SoundEffectController* Find(const std::string& id, const char* operation) const;
};

}  // namespace Vorta
