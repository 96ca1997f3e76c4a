#include "game/ui/menus/UIHUDTeamMember.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDTeamMember, "Vorta.UIHUDTeamMember") {
    type.Field("TeamMemberIndex", &Vorta::UIHUDTeamMember::TeamMemberIndex);
}

namespace Vorta {

void UIHUDTeamMember::InitControllers(bool forceLoad) {
    UIHUDAlien::InitControllers(forceLoad);
    if (Avatar) Avatar->CheckExperienceCompleted(0.f);
}

}  // namespace Vorta
