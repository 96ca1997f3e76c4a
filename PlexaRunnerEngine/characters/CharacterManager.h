#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"

namespace PlexaRunnerEngine {

// The character catalogue, held for the whole application.
class CharacterManager : public Singleton<CharacterManager> {
    PLATFORM_TYPE(CharacterManager, Singleton<CharacterManager>)

    virtual void Init(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
