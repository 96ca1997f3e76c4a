#pragma once

#include "game/enemies/VortaEnemyController.h"

namespace Vorta {

// The bear enemy: its root stands on its lane's centre, so its lane comes from its own position.
class VortaEnemyBearController : public VortaEnemyController {
    PLATFORM_TYPE(VortaEnemyBearController, VortaEnemyController)

  public:
    int GetActualLane() override;
};

}  // namespace Vorta
