#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaSoundManager;

// The story's music and its cells' effects, loaded by path, cached and played through the
// scene's sound manager: music on its music source, effects once on its effects source.
class StorySoundController : public platform::Behaviour {
    PLATFORM_TYPE(StorySoundController, platform::Behaviour)

    static constexpr const char* DEFAULT_SOUND_FX_PATH = "Story/Sound/";
    static constexpr const char* DEFAULT_MUSIC_PATH = "Story/Music/";

    using ClipsByPath = std::map<std::string, platform::Ref<platform::AudioClip>>;

    std::string SoundFXBasePath = DEFAULT_SOUND_FX_PATH;
    std::string MusicBasePath = DEFAULT_MUSIC_PATH;
    bool IsInitialized = false;
    // Effects by category (the cell that asked), then by full path.
    std::map<std::string, ClipsByPath> SoundCache;
    ClipsByPath MusicCache;
    platform::Ref<VortaSoundManager> vortaSoundManager;

    // Finds the scene's "SoundManager" object and applies the saved switches to it.
    virtual void Init(bool forceInit);
    // None for an empty path or a clip that does not load.
    virtual platform::AudioClip* LoadMusic(const std::string& musicPath);
    // Kept under "default" without a category, which is made even when the clip does not
    // load.
    virtual platform::AudioClip* LoadSound(const std::string& soundPath,
                                           const std::string& category);
    // A clip that does not load leaves the current music playing.
    virtual void PlayMusic(const std::string& musicId);
    virtual void PlaySound(const std::string& soundId, const std::string& category);
    // Voice lines share the effects' folder whatever the language.
    virtual void PlayLocalizedSound(const std::string& localizedSoundId,
                                    const std::string& category);
    void UnloadAll();
    void UnloadMusics();
    void UnloadAllSounds();
    void UnloadCategorySounds(const std::string& categoryId);
};

}  // namespace Vorta
