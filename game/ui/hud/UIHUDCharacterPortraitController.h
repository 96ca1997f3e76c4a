#pragma once

#include <string>
#include <vector>

#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/PortraitData.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Vorta {

// The portrait beside the hit-point bar: who is in play. A character is shown by the first
// record of its id, with that record's picture from the avatar manager. An empty id, an id
// without a record, or a record whose picture does not resolve leaves the portrait as it is.
class UIHUDCharacterPortraitController : public UIBaseController {
    PLATFORM_TYPE(UIHUDCharacterPortraitController, UIBaseController)

  public:
    platform::Ref<platform::Image> Portrait;
    std::vector<PortraitData> CharacterPortraits;

    void InitControllers(bool /*forceLoad*/) override {}
    virtual void UpdateAction(float /*deltaTime*/) {}
    void ShowPortrait(const std::string& characterId);
};

}  // namespace Vorta
