#pragma once

#include "game/ui/menus/UIStoreCategoryController.h"

namespace Vorta {

// Marks the store category that sells boosters.
class UIBoostersCategoryController : public UIStoreCategoryController {
    PLATFORM_TYPE(UIBoostersCategoryController, UIStoreCategoryController)
};

}  // namespace Vorta
