/*
 * Fixes the booster kinds' integer values, so reordering the names cannot change them.
 */
#pragma once

namespace PlexaRunnerEngine {

enum class BoosterType : int { ExtraEnergy = 0, ExtraLive = 1, ExtraTime = 2 };

}  // namespace PlexaRunnerEngine
