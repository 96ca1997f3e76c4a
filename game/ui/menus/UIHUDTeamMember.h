#pragma once

#include <string>
#include <vector>

#include "game/ui/menus/UIHUDAlien.h"
#include "platform/core/Ref.h"

namespace Vorta {

// An alien's portrait in one slot of the team: as UIHUDAlien, and its experience bar and
// level-up mark are drawn at once, without animation. The slot helpers serve every screen that
// holds the three slots; empty entries in a slot list are passed over.
class UIHUDTeamMember : public UIHUDAlien {
    PLATFORM_TYPE(UIHUDTeamMember, UIHUDAlien)

  public:
    using Slots = std::vector<platform::Ref<UIHUDTeamMember>>;

    int TeamMemberIndex = 0;

    void InitControllers(bool forceLoad) override;

    // Slot i takes index i and the team's alien i; slots beyond the team keep their alien.
    static void FillSlots(const Slots& slots, const std::vector<std::string>& team);
    // None for an index outside the slot list; else the first slot with that index.
    static UIHUDTeamMember* FindSlot(const Slots& slots, int index);
};

}  // namespace Vorta
