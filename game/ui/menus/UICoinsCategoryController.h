#pragma once

#include "game/ui/menus/UIStoreCategoryController.h"

namespace Vorta {

// Marks the store category that sells coins.
class UICoinsCategoryController : public UIStoreCategoryController {
    PLATFORM_TYPE(UICoinsCategoryController, UIStoreCategoryController)
};

}  // namespace Vorta
