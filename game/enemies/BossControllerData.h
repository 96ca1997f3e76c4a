#pragma once

namespace Vorta {

// A boss's fight values, filled on its template; all zero unless set there.
struct BossControllerData {
    // What the boss has left; each counted hurt takes its damage from it.
    int Lives = 0;
};

}  // namespace Vorta
