#pragma once

#include <memory>

#include "game/flow/VortaPlayerData.h"

namespace Vorta {

// The player record before and after a run, kept by the gameplay mode for the completion.
class GameState {
  public:
    virtual ~GameState() = default;

    std::shared_ptr<VortaPlayerData> CurrentPlayerData;
    std::shared_ptr<VortaPlayerData> PreviousPlayerData;

    virtual void Init() {
        CurrentPlayerData.reset();
        PreviousPlayerData.reset();
    }
    virtual void Reset() { Init(); }
};

}  // namespace Vorta
