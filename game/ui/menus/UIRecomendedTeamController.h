#pragma once

#include <string>
#include <vector>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UIHUDAlien;

// The current level's recommended aliens, for show only: entry i of the strip shows the
// level's recommended alien i, an alien switched off in the configuration leaves its entry
// empty (the others keep their places), ids beyond the entries are not shown. A level without
// a recommendation, or without a record, hides the strip with its caption. Missing entries or
// objects are skipped; an entry's picture is cleared through its avatar, so an entry without
// one keeps what it shows.
class UIRecomendedTeamController : public UIBaseController {
    PLATFORM_TYPE(UIRecomendedTeamController, UIBaseController)

  public:
    std::vector<platform::Ref<UIHUDAlien>> AvatarList;
    std::string LevelId;
    // The caption.
    platform::Ref<platform::GameObject> TextRecommended;
    platform::Ref<platform::GameObject> RecommendedAlienContainer;
    std::vector<std::string> RecommendedAliens;

    void Init(bool forceLoad) override;
    void InitControllers(bool) override {}

  private:
    void ShowRecommendedAliens();
    void ClearAvatars();
    void HideStrip();
};

}  // namespace Vorta
