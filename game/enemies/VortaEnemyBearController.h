#pragma once

#include "game/enemies/VortaEnemyController.h"

namespace Vorta {

// The bear enemy, whose root marks its lane otherwise than the other enemies' do.
class VortaEnemyBearController : public VortaEnemyController {
    PLATFORM_TYPE(VortaEnemyBearController, VortaEnemyController)
};

}  // namespace Vorta
