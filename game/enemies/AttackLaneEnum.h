#pragma once

namespace Vorta {

// Where a side attack strikes, as the enemy sees the hero.
enum class AttackLaneEnum : int {
    Left = 0,
    Front = 1,
    Right = 2,
};

}  // namespace Vorta
