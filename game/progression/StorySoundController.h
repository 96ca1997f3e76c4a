#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The story's music, loaded by path and played on the scene's music source.
class StorySoundController : public platform::Behaviour {
    PLATFORM_TYPE(StorySoundController, platform::Behaviour)

    static constexpr const char* DEFAULT_MUSIC_PATH = "Story/Music/";

    std::string MusicBasePath = DEFAULT_MUSIC_PATH;
    bool IsInitialized = false;
    // By full path.
    std::map<std::string, platform::Ref<platform::AudioClip>> MusicCache;

    virtual void Init(bool forceInit);
    // None for an empty path or a clip that does not load.
    virtual platform::AudioClip* LoadMusic(const std::string& musicPath);
    // A clip that does not load leaves the current music playing.
    virtual void PlayMusic(const std::string& musicId);
};

}  // namespace Vorta
