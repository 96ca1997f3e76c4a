#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PlexaRunnerEngine {
class PlayerCharacterLevelData;
}

namespace Vorta {

struct CharactersDataInfo;

// The alien upgrade screen's information panel: the alien's description, gate and skill texts
// and pictures from the character info set, its level and its equipped item. Every text and
// image is optional. An alien without an info record leaves those texts and pictures as they
// were; an equipped item the catalogue lacks keeps the item image's previous sprite.
class UIAlienCharacterInfo : public platform::Behaviour {
    PLATFORM_TYPE(UIAlienCharacterInfo, platform::Behaviour)

  public:
    static constexpr const char* INFO_SET_PATH = "Characters/CharactersInfoData";
    static constexpr const char* GATE_INFO_KEY = "ALIEN_GATES_DESCRIPTION";

    platform::Ref<platform::Text> AlienDescriptionText;
    platform::Ref<platform::Text> AlienSkillText;
    platform::Ref<platform::Text> AlienGateText;
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::Image> AlienSkillInfoImage;
    platform::Ref<platform::Image> AlienGateImage;
    platform::Ref<platform::Image> AlienSkillCardImage;
    platform::Ref<platform::Image> ItemEquippedImage;
    std::string CharacterID;
    CharactersDataInfo* AlienData = nullptr;
    std::shared_ptr<PlexaRunnerEngine::PlayerCharacterLevelData> PlayerCharacterLevelData;

    void Init(const std::string& characterID);

  private:
    void ShowInfo();
};

}  // namespace Vorta
