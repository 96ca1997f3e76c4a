#pragma once

namespace PlexaRunnerEngine {

// What kind of skill a template describes.
enum class CharacterSkillType : int { Shoot = 0, Rage = 1 };

}  // namespace PlexaRunnerEngine
