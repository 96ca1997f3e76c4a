/*
 * Registers CountingController with the platform under the name "Tests.CountingController".
 */
#include "game/ui/base/GameUiTestTypes.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::testing::CountingController, "Tests.CountingController") {}
