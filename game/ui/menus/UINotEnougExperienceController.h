#pragma once

#include <string>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Text.h"

namespace Vorta {

// The small window telling the player that a character lacks experience for its next level:
// how much is missing, the character's name (the device's own name for "Shiftcore"), and a
// suggestion to buy it in the store. Its store button opens the store over a run, or asks the
// menu for it (OnStoreOpen), and closes with the queue cleared. An empty id keeps the character
// set before; an unknown one, or a missing manager, names nobody.
class UINotEnougExperienceController : public UIWindowController {
    PLATFORM_TYPE(UINotEnougExperienceController, UIWindowController)

  public:
    static constexpr const char* SHIFTCORE_NAME_KEY = "SHIFTCORE_NAME";
    static constexpr const char* PURCHASE_SUGGESTION_KEY = "PURCHSE_SUGGESTION";
    static constexpr const char* NOT_ENOUGH_EXPERIENCE_KEY = "INSUFFICIENT_EXPERIENCE_TO_UPGRADE";

    static platform::Event<> OnStoreOpen;
    static std::string currentCharacterId;
    static float experienceNeeded;

    platform::Ref<platform::Text> DescriptionText;

    static void SetItemToUpgrade(const std::string& characterId, float experience);

    void InitControllers(bool forceLoad) override;
    void OpenStore();
    void Exit();

  private:
    static std::string CharacterName();
};

}  // namespace Vorta
