#pragma once

#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class CharacterManager;
class PlayerManager;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class UIHardCoinsController;
class UIHUDTeamMember;
class UIShiftcoreController;

// The team panel: the player's three team slots, the wrist device and the hard coins, with
// the ways into the team selection and the alien and device upgrade pop-ups. Each Init
// re-reads the saved team into the slots (slots beyond the team keep their alien); missing
// widgets or managers are skipped, and a slot index without a widget opens nothing.
class UITeamConfigController : public UIWindowController {
    PLATFORM_TYPE(UITeamConfigController, UIWindowController)

  public:
    std::vector<platform::Ref<UIHUDTeamMember>> Team;
    platform::Ref<UIShiftcoreController> ShiftcoreController;
    platform::Ref<UIHardCoinsController> HardCoinsController;
    platform::Ref<PlexaRunnerEngine::PlayerManager> PlayerManager;
    platform::Ref<PlexaRunnerEngine::CharacterManager> CharacterManager;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    // Slot i takes the team's alien i.
    virtual void LoadTeam();
    virtual void SelectTeamMember(int index);
    // The team selection, opened over this window for the slot of index.
    virtual void ShowTeamSelection(int index);
    virtual void SelectShiftcore();
    virtual void ShowShiftcoreDetails();
    // The upgrade pop-up of the slot's alien.
    virtual void ShowTeamMemberDetails(int teamMemberIndex);
    // None for an index outside the slot list; else the first slot with that index.
    UIHUDTeamMember* GetTeamMember(int index) const;
};

}  // namespace Vorta
