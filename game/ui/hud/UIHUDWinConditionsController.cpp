#include "game/ui/hud/UIHUDWinConditionsController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDWinConditionsController, "Vorta.UIHUDWinConditionsController") {}
