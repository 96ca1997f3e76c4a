/*
 * Derives the bear's lane from its x position.
 */
#include "game/enemies/VortaEnemyBearController.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Mathf.h"

PLATFORM_REGISTER(Vorta::VortaEnemyBearController, "Vorta.VortaEnemyBearController") {}

namespace Vorta {

int VortaEnemyBearController::GetActualLane() {
    // Lane centres at x 1.5, 4.5 and 7.5 give -1, 0 and 1.
    return platform::Mathf::RoundToInt(transform()->position().x - 1.5f) / 3 - 1;
}

}  // namespace Vorta
