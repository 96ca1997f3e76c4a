/*
 * Gives an alien portrait a slot number and offers two static helpers for lists of such portraits.
 * FillSlots writes the slot number and alien id but does not call Init; FindSlot later finds a
 * portrait by that number.
 */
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

void UIHUDTeamMember::FillSlots(const Slots& slots, const std::vector<std::string>& team) {
    for (size_t i = 0; i < slots.size() && i < team.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->TeamMemberIndex = static_cast<int>(i);
        slots[i]->CharacterDataId = team[i];
    }
}

UIHUDTeamMember* UIHUDTeamMember::FindSlot(const Slots& slots, int index) {
    if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    // Compares the stored number, not the position in the list, so the widgets may stand in
    // another order.
    for (const auto& slot : slots)
        if (slot && slot->TeamMemberIndex == index) return slot.Get();
    return nullptr;
}

}  // namespace Vorta
