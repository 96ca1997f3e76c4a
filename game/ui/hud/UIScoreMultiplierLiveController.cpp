/*
 * Registers the multiplier text whose empty UpdateAction stops the per-frame write.
 */
#include "game/ui/hud/UIScoreMultiplierLiveController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIScoreMultiplierLiveController, "Vorta.UIScoreMultiplierLiveController") {
}
