#pragma once

namespace Vorta {

// What a HUD notice announces; it tells which kind of toast a mission record's template makes.
enum class MissionEventType : int { None = 0, Lives = 1, Archievements = 2, Winconditions = 3 };

}  // namespace Vorta
