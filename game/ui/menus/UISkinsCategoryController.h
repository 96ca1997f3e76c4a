#pragma once

#include "game/ui/menus/UIStoreCategoryController.h"

namespace Vorta {

// Marks the store category that sells skins.
class UISkinsCategoryController : public UIStoreCategoryController {
    PLATFORM_TYPE(UISkinsCategoryController, UIStoreCategoryController)
};

}  // namespace Vorta
