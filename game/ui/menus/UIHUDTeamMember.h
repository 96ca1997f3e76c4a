#pragma once

#include "game/ui/menus/UIHUDAlien.h"

namespace Vorta {

// An alien's portrait in one slot of the team: as UIHUDAlien, and its experience bar and
// level-up mark are drawn at once, without animation.
class UIHUDTeamMember : public UIHUDAlien {
    PLATFORM_TYPE(UIHUDTeamMember, UIHUDAlien)

  public:
    int TeamMemberIndex = 0;

    void InitControllers(bool forceLoad) override;
};

}  // namespace Vorta
