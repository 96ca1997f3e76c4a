#pragma once

#include <string>

#include "game/track/VortaCollectible.h"

namespace Vorta {

// A chest pickup next to a gate, shown when the gate with the same id opens.
class GameChest : public VortaCollectible {
    PLATFORM_TYPE(GameChest, VortaCollectible)

    // The chest collected into the run's chest list.
    std::string Id;
    int GateId = 0;
    bool IsVisible = false;

    // Declared for the gates; the chest's own behaviour comes with the chests.
    virtual void ShowChest(bool show) { IsVisible = show; }
};

}  // namespace Vorta
