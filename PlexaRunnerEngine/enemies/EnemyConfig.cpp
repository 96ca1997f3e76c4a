/*
 * Registers the enemy's tuning and its shooting settings as two types, so that the second can be a
 * field of the first. The states read the movement values from here when they start.
 */
#include "PlexaRunnerEngine/enemies/EnemyConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ShootConfig, "PlexaRunnerEngine.ShootConfig") {
    using PlexaRunnerEngine::ShootConfig;
    type.Field("CanShoot", &ShootConfig::CanShoot);
    type.Field("ShootVelocity", &ShootConfig::ShootVelocity);
    type.Field("NumberOfShoots", &ShootConfig::NumberOfShoots);
    type.Field("TimeBetweenShoots", &ShootConfig::TimeBetweenShoots);
    type.Field("ShootLifeTime", &ShootConfig::ShootLifeTime);
    type.Field("Projectile", &ShootConfig::Projectile);
}

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyConfig, "PlexaRunnerEngine.EnemyConfig") {
    using PlexaRunnerEngine::EnemyConfig;
    type.Field("Type", &EnemyConfig::Type);
    type.Field("CanAttack", &EnemyConfig::CanAttack);
    type.Field("CanFly", &EnemyConfig::CanFly);
    type.Field("AdvanceSpeed", &EnemyConfig::AdvanceSpeed);
    type.Field("DestroyDelay", &EnemyConfig::DestroyDelay);
    type.Field("GoBackSpeed", &EnemyConfig::GoBackSpeed);
    type.Field("GoUpSpeed", &EnemyConfig::GoUpSpeed);
    type.Field("GoBackDistance", &EnemyConfig::GoBackDistance);
    // The authored number is the starting health; EnemyController::GetHurt subtracts from this
    // same field.
    type.Field("Health", &EnemyConfig::Health);
    // Spelled as the member is; values stored under this name are found only with the same
    // spelling.
    type.Field("Strenght", &EnemyConfig::Strenght);
    // Held by value, so each enemy has shooting settings of its own.
    type.Field("ShootConfig", &EnemyConfig::ShootConfig);
}
