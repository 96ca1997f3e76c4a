#pragma once

#include <memory>

#include "game/progression/ArchievementsListData.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

class UIHUDAchievementItemController;

// The achievements list (pop-up 31): one row per catalogue entry, in catalogue order, built at
// the window's first showing and kept as they are at later ones. Without a catalogue it logs
// "Warning. Achievements is null", shows no rows and tries again at the next showing. The rows
// stand in a column from the top of ContentItems, which grows to hold them.
class UIHUDAchievementsController : public UIWindowController {
    PLATFORM_TYPE(UIHUDAchievementsController, UIWindowController)

  public:
    std::shared_ptr<ArchievementsListData> Achievements;
    platform::Ref<UIHUDAchievementItemController> AchievementItemPrefab;
    platform::Ref<platform::RectTransform> ContentItems;

    void Init(bool forceLoad) override;

  private:
    void CreateRows();
    // Below the rows before it; the content's height follows.
    void PlaceRow(UIHUDAchievementItemController& row, int index);
};

}  // namespace Vorta
