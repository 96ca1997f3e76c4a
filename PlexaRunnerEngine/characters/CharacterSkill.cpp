/*
 * Copies a skill's values between the component and its data record. The inherited helpers run
 * first and then Type and Cooldown are copied, so a field added to both classes needs a line in
 * each direction.
 */
#include "PlexaRunnerEngine/characters/CharacterSkill.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CharacterSkill, "PlexaRunnerEngine.CharacterSkill") {
    type.Field("Type", &PlexaRunnerEngine::CharacterSkill::Type);
    type.Field("Cooldown", &PlexaRunnerEngine::CharacterSkill::Cooldown);
}

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterSkillData> CharacterSkill::ToData() const {
    std::shared_ptr<CharacterSkillData> data = ToDataObject(CreateDataInstance());
    data->Type = Type;
    data->Cooldown = Cooldown;
    return data;
}

void CharacterSkill::FromData(const std::shared_ptr<CharacterSkillData>& data) {
    // Without a record the component keeps its present values.
    if (!data) return;
    FromDataObject(data.get());
    Type = data->Type;
    Cooldown = data->Cooldown;
}

}  // namespace PlexaRunnerEngine
