#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"

#include "platform/core/TypeBuilder.h"

namespace {

[[maybe_unused]] const bool skillStateRegistered =
    platform::RegisterEnum<PlexaRunnerEngine::CharacterSkillState>(
        "PlexaRunnerEngine.CharacterSkillState",
        {{"NotReady", 0}, {"Ready", 1}, {"Using", 2}, {"Freeze", 3}});

}  // namespace

PLATFORM_REGISTER(PlexaRunnerEngine::GameCharacterSkill, "PlexaRunnerEngine.GameCharacterSkill") {
    type.Field("FreezeTime", &PlexaRunnerEngine::GameCharacterSkill::FreezeTime);
}
