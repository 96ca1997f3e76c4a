#pragma once

namespace Vorta {

// When a special action runs.
enum class SpecialActionType : int { InitLevel = 0, FinishLevel = 1, InitApp = 2 };

}  // namespace Vorta
