#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/core/Singleton.h"

namespace PlexaRunnerEngine {

// The character catalogue, held for the whole application.
class CharacterManager : public Singleton<CharacterManager> {
    PLATFORM_TYPE(CharacterManager, Singleton<CharacterManager>)

    virtual void Init(bool forceLoad);
    // The level record of the player's saved level for that character; none when unknown.
    virtual std::shared_ptr<CharacterLevelData> GetActualLevelData(const std::string& id);
};

}  // namespace PlexaRunnerEngine
