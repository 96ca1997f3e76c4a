/*
 * Registers the controller configuration type, declaring no fields of its own.
 */
#include "game/hero/VortaControllerConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaControllerConfig, "Vorta.VortaControllerConfig") {}
