#pragma once

#include "game/ui/menus/UIStoreItem.h"

namespace Vorta {

// Marks a store tile that sells a skin.
class UISkinStoreItem : public UIStoreItem {
    PLATFORM_TYPE(UISkinStoreItem, UIStoreItem)
};

}  // namespace Vorta
