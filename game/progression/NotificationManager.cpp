/*
 * Registers the type with the platform, without exposing fields.
 */
#include "game/progression/NotificationManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::NotificationManager, "Vorta.NotificationManager") {}
