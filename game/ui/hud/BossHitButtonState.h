#pragma once

namespace Vorta {

// Whether a boss button is still to hit (On) or has been hit (Off).
enum class BossHitButtonState : int { On = 0, Off = 1 };

}  // namespace Vorta
