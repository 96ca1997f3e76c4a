/*
 * Registers the multiplier label's text reference as a named field.
 */
#include "game/ui/hud/UICoinsMultiplierController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UICoinsMultiplierController, "Vorta.UICoinsMultiplierController") {
    type.Field("MultiplierText", &Vorta::UICoinsMultiplierController::MultiplierText);
}
