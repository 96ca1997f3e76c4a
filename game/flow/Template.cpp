/*
 * Registers the component type under its name, without any fields.
 */
#include "game/flow/Template.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::Template, "Vorta.Template") {}
