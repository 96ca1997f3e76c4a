#pragma once

#include <memory>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/GameItem.h"

namespace Vorta {

// A level-bound item: adds the record's quantity to the defence of a character the player has at
// its required level, and takes back just that when it ends.
class DefenseItem : public PlexaRunnerEngine::GameItem {
    PLATFORM_TYPE(DefenseItem, PlexaRunnerEngine::GameItem)

  public:
    void UseItem() override;
    void DisableItemEffect() override;

  private:
    // The level record the bonus went to, even once another form plays, and the bonus.
    std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> raised_;
    int given_ = 0;
};

}  // namespace Vorta
