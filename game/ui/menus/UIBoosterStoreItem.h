#pragma once

#include "game/ui/menus/UIStoreItem.h"

namespace Vorta {

// Marks a store tile that sells a booster.
class UIBoosterStoreItem : public UIStoreItem {
    PLATFORM_TYPE(UIBoosterStoreItem, UIStoreItem)
};

}  // namespace Vorta
