#pragma once

#include <string>

#include "game/track/VortaCollectible.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// A chest pickup next to a gate, shown when the gate with the same id opens.
class GameChest : public VortaCollectible {
    PLATFORM_TYPE(GameChest, VortaCollectible)

    // The chest collected into the run's chest list.
    std::string Id;
    int GateId = 0;
    // A ChestCategory value.
    int ChestCategory = 0;
    bool IsMandatory = false;
    // The chest's visual.
    platform::Ref<platform::GameObject> Chest;
    // Shown from the start.
    bool IsVisible = false;

    void Start() override { ShowChest(IsVisible); }
    // A hidden chest cannot be collected either.
    virtual void ShowChest(bool show);
    using VortaCollectible::Collide;
    void Collide(platform::Collider* collider) override;
    // Announces the chest, hands it to the run's score and goes.
    void Collect() override;
};

}  // namespace Vorta
