/*
 * Registers the tutorial data controller under its type name, with no fields exposed.
 */
#include "game/progression/TutorialDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::TutorialDataController, "Vorta.TutorialDataController") {}
