#include "game/ui/hud/UIHUDGameplay.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDGameplay, "Vorta.UIHUDGameplay") {}
