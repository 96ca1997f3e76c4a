/*
 * Registers the three tweak fields under their own names with the platform's type builder.
 */
#include "game/hero/TweakConfigState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::TweakConfigState, "Vorta.TweakConfigState") {
    type.Field("AlienId", &Vorta::TweakConfigState::AlienId);
    type.Field("Parameter", &Vorta::TweakConfigState::Parameter);
    type.Field("Value", &Vorta::TweakConfigState::Value);
}
