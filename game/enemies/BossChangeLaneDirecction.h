#pragma once

namespace Vorta {

// Which way a boss's lane change goes.
enum class BossChangeLaneDirecction : int {
    Right = 0,
    Left = 1,
};

}  // namespace Vorta
