#pragma once

#include "game/ui/menus/UIStoreCategoryController.h"

namespace Vorta {

// Marks the store category of special offers.
class UISpecialOffersCategoryController : public UIStoreCategoryController {
    PLATFORM_TYPE(UISpecialOffersCategoryController, UIStoreCategoryController)
};

}  // namespace Vorta
