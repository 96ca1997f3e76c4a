#pragma once

#include "game/ui/menus/UIStoreItem.h"

namespace Vorta {

// Marks the store tile of the starter pack.
class UIStarterPackStoreItem : public UIStoreItem {
    PLATFORM_TYPE(UIStarterPackStoreItem, UIStoreItem)
};

}  // namespace Vorta
