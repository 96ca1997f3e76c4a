#pragma once

namespace Vorta {

// A boss's fight values, filled on its template; all zero unless set there. The framework reads
// only Lives; each boss's states read the rest, and may change the shot counts while fighting.
struct BossControllerData {
    float AdvanceSpeed = 0.f;
    float LandingVelocity = 0.f;
    float ChangeLaneSpeed = 0.f;
    float GoUpHeight = 0.f;
    float GoBackSpeed = 0.f;
    int ShootsOnGround = 0;
    int ShootsOnAir = 0;
    // What the boss has left; each counted hurt takes its damage from it.
    int Lives = 0;
};

}  // namespace Vorta
