/*
 * Declares the component that holds a skill's kind and cooldown on a template and converts them to
 * and from CharacterSkillData.
 */
#pragma once

#include <memory>

#include "PlexaRunnerEngine/characters/CharacterSkillData.h"
#include "PlexaRunnerEngine/data/DataComponent.h"
#include "PlexaRunnerEngine/data/ISerializableComponent.h"

namespace PlexaRunnerEngine {

// A skill's record as authored on a template.
class CharacterSkill : public DataComponent, public ISerializableComponent<CharacterSkillData> {
    PLATFORM_TYPE(CharacterSkill, DataComponent)

  public:
    int Type = 0;
    float Cooldown = CharacterSkillData::DEFAULT_COOLDOWN;

    std::shared_ptr<CharacterSkillData> ToData() const override;
    void FromData(const std::shared_ptr<CharacterSkillData>& data) override;
    // ToData passes this new record on and writes to the result without a check, so an override
    // must not return none.
    std::shared_ptr<CharacterSkillData> CreateDataInstance() const override {
        return std::make_shared<CharacterSkillData>();
    }
};

}  // namespace PlexaRunnerEngine
