#pragma once

#include <string>

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Opens an in-run tutorial when the hero passes, on the levels that teach one. The daily card
// level teaches only while the challenge is switched on and this run's card shows a card.
// Without the game manager, or outside those levels, it does nothing.
class TutorialInstantiateTrigger : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(TutorialInstantiateTrigger, PlexaRunnerEngine::TriggerModuleObject)

  public:
    // Written by the module's tutorial filter.
    std::string TutorialId;
    bool CardsActive = true;

    void OnEnable() override;
    void OnDisable() override;
    void LaunchTrigger() override;

  private:
    void HandleOnDailyChallengeOff() { CardsActive = false; }
    static bool TeachesOn(const std::string& levelId, bool cardsActive);
};

}  // namespace Vorta
