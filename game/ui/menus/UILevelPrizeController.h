#pragma once

#include <string>
#include <vector>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

class VortaScoreManager;

// The chests a run won, on the level complete window. Its first load takes the score manager's
// list of the run's chests as its own (the same list), opens each chest into the chest manager's
// rewards and grants them; every later load empties that list and opens nothing, so a window
// shown again in the same scene shows no prize and grants nothing twice. Chest ids the chest
// manager lacks are skipped; without a score manager there are no prizes. Hidden without prizes.
class UILevelPrizeController : public UIBaseController {
    PLATFORM_TYPE(UILevelPrizeController, UIBaseController)

  public:
    std::string LevelId;
    platform::Ref<platform::Text> TapToOpenText;
    platform::Ref<platform::Text> ChestAmount;

    // The run's chest list itself; none before the first load.
    std::vector<std::string>* Prizes();

    // Does nothing when initialised already and not forced.
    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    virtual void LoadPrizes();
    // To the chest reward screen in the window's place, which comes back to the window.
    virtual void OpenPrize();

  private:
    bool HasPrizes();

    platform::Ref<VortaScoreManager> prizesOwner_;
};

}  // namespace Vorta
