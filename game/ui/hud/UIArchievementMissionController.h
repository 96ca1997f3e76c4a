#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"

namespace Vorta {

// The notice of a completed achievement, created by the achievements manager from its
// template, given the achievement's id and started with a forced Init. An unforced Init does
// nothing.
class UIArchievementMissionController : public UIBaseController {
    PLATFORM_TYPE(UIArchievementMissionController, UIBaseController)

  public:
    std::string ArchievementID;

    void Init(bool forceLoad) override;
    // Nothing of its own to set up yet.
    void InitControllers(bool /*forceLoad*/) override {}
};

}  // namespace Vorta
