/*
 * Spawns one shot when the state starts: the configured name is added to the folder, the template
 * loaded and cloned, and the clone given its speed, lifetime and place. Without a configuration, a
 * name or a fitting template the state still starts, but no shot appears.
 */
#include "PlexaRunnerEngine/enemies/EnemyShootState.h"

#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyProjectile.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyShootState, "PlexaRunnerEngine.EnemyShootState") {
    type.Field("ProjectilesPath", &PlexaRunnerEngine::EnemyShootState::ProjectilesPath);
}

namespace PlexaRunnerEngine {

void EnemyShootState::StartState() {
    // The base start has the same guard but returns only from itself; without this one a second
    // call would fire again.
    if (IsStarted) return;
    EnemyState::StartState();
    const auto* config = Config();
    if (!config || config->ShootConfig.Projectile.empty()) return;
    platform::GameObject* source =
        platform::Resources::LoadTemplate(ProjectilesPath + config->ShootConfig.Projectile);
    auto* original = source ? source->GetComponent<EnemyProjectile>() : nullptr;
    if (!original) return;
    auto* shot = platform::Object::Instantiate(original);
    shot->Speed = config->ShootConfig.ShootVelocity;
    shot->MaxLifeTime = config->ShootConfig.ShootLifeTime;
    // An enemy at (3, 0, 40) puts the shot at (3, 1, 41.5). A configuration implies an owner, so
    // EnemyTransform() is not null here.
    shot->transform()->SetPosition(EnemyTransform()->position() +
                                   platform::Vector3(0.f, 1.f, 1.5f));
}

}  // namespace PlexaRunnerEngine
