#pragma once

#include <memory>

#include "game/progression/PlayerShiftcoreData.h"

namespace Vorta {

// The wrist device's progress as authored on the player's seed template.
struct PlayerShiftcore {
    int Level = 0;
    float Exp = 0.f;

    std::shared_ptr<PlayerShiftcoreData> ToData() const;
    // Nothing for no record.
    void FromData(const std::shared_ptr<PlayerShiftcoreData>& data);
};

}  // namespace Vorta
