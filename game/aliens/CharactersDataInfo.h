#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

// What the team and improvement screens show of one character: its texts and pictures, each
// picture looked up by name on first use and kept.
struct CharactersDataInfo {
    static constexpr const char* UPGRADE_POSE_PATH = "UI/CharactersPose/";

    std::string CharactedID;
    std::string CharacterDescriptionKey;
    std::string CharacterSkillDescriptionKey;
    // A sprite of the HUD atlas.
    std::string CharacterSkillImage;
    // A sprite of the team-selection atlas.
    std::string CharacterGateImage;
    // A picture under UPGRADE_POSE_PATH.
    std::string CharacterUpgradePose;
    std::string CharacterSkillUpgradedImage01;

    platform::Sprite* SkillImage();
    platform::Sprite* GateImage();
    platform::Sprite* UpgradePoseImage();

  private:
    platform::Ref<platform::Sprite> skillImage_;
    platform::Ref<platform::Sprite> gateImage_;
    platform::Ref<platform::Sprite> upgradePoseImage_;
};

}  // namespace Vorta
