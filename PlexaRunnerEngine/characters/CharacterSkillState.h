#pragma once

namespace PlexaRunnerEngine {

// Where a special skill stands in its cycle.
enum class CharacterSkillState : int { NotReady = 0, Ready = 1, Using = 2, Freeze = 3 };

}  // namespace PlexaRunnerEngine
