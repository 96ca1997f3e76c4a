#pragma once

#include "game/ui/menus/UIStoreCategoryController.h"

namespace Vorta {

// Marks the store category of the starter pack.
class UIStarterPackCategoryController : public UIStoreCategoryController {
    PLATFORM_TYPE(UIStarterPackCategoryController, UIStoreCategoryController)
};

}  // namespace Vorta
