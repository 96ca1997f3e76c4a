#pragma once

#include <string>

#include "game/track/SpecialActions.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The first level's start: no wrist device and no gestures until the track gives them back.
class SpecialActionsInitLevel001 : public SpecialActions {
    PLATFORM_TYPE(SpecialActionsInitLevel001, SpecialActions)

  public:
    std::string ShiftcoreHUDName = "UI_GameHUD";
    platform::Ref<UIHUDGameplay> Hud;

    void StartLevelAction() override;
};

}  // namespace Vorta
