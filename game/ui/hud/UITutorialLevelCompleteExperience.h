#pragma once

#include <string>
#include <vector>

#include "game/ui/hud/UITutorial.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The overlay tutorial over the level-complete experience screen: it points at the first alien
// of the team that can go up a level, else at the wrist device when that can, and its action
// opens that one's upgrade pop-up over the screen. A ready slot without an image shows none;
// with no image list at all the caption is left as the template has it.
class UITutorialLevelCompleteExperience : public UITutorial {
    PLATFORM_TYPE(UITutorialLevelCompleteExperience, UITutorial)

  public:
    static constexpr const char* UPGRADE_ALIEN_KEY = "A0001_L00005_Tutorial_0001";
    static constexpr const char* UPGRADE_SHIFTCORE_KEY = "A0001_L00006_Tutorial_0001";

    // One per team slot.
    std::vector<platform::Ref<platform::GameObject>> AlienUpgradeImages;
    platform::Ref<platform::GameObject> ShiftcoreUpgradeImage;

    void Init(bool forceLoad) override;
    void TutorialAction() override;
    // The team slot of the first alien ready to go up a level, -1 when none is (or there is no
    // team).
    virtual int GetReadyToUpgradeAlienIndex();
    virtual bool ShiftcoreReadyToUpgrade();

  private:
    static void Show(platform::GameObject* image, bool shown);
    // The team's alien ids, empty without a hero.
    static std::vector<std::string> Team();
};

}  // namespace Vorta
