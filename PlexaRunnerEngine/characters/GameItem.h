#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/ItemData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

class GameCharacter;

// Base of every item template: the copy under the playing character finds its record by id and
// applies its effect for the run.
class GameItem : public platform::Behaviour {
    PLATFORM_TYPE(GameItem, platform::Behaviour)

  public:
    std::string Id;
    // None when the catalogue has no record of Id.
    std::shared_ptr<ItemData> Data;
    // Whether the effect was applied, so that ending it takes back only what was given.
    bool isActive = false;

    virtual void Init();
    virtual void UseItem();
    virtual void DisableItemEffect();

  protected:
    // The hero controller's current character; none without one.
    static GameCharacter* PlayingCharacter();
    // The playing character when the player has it at the record's required level or higher;
    // none without a record, a character or its saved entry.
    GameCharacter* CharacterAtRequiredLevel() const;
};

}  // namespace PlexaRunnerEngine
