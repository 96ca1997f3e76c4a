/*
 * Reads a skill record from a map.
 */
#include "PlexaRunnerEngine/characters/CharacterSkillData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterSkillData> CharacterSkillData::Deserialize(
    const nlohmann::json& objectDict) const {
    // Returns early to keep the default cooldown of 2; reading on would turn the missing key into
    // 0.
    if (!objectDict.is_object() || objectDict.empty())
        return std::make_shared<CharacterSkillData>();
    return ReadSplitRecord<CharacterSkillData>(TAG_THIS, DataObject::FIELDS, OWN_FIELDS,
                                               objectDict);
}

}  // namespace PlexaRunnerEngine
