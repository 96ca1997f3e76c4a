#include "game/enemies/VortaBossEnemyController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBossEnemyController, "Vorta.VortaBossEnemyController") {
    type.Field("BossData", &Vorta::VortaBossEnemyController::BossData);
}

namespace Vorta {

platform::Event<VortaBossEnemyController*, PlexaRunnerEngine::ModuleObject*>
    VortaBossEnemyController::OnGetHurt;

}  // namespace Vorta
