#pragma once

#include "game/ui/menus/UIStoreItem.h"

namespace Vorta {

// Marks a store tile that sells coins.
class UICoinStoreItem : public UIStoreItem {
    PLATFORM_TYPE(UICoinStoreItem, UIStoreItem)
};

}  // namespace Vorta
