/*
 * Flies a shot in a straight line and removes it when its lifetime runs out or it enters a
 * trigger. Update moves it only while IsAlive is set, which Init does once it has found a hero and
 * SelfDestroy undoes.
 */
#include "PlexaRunnerEngine/enemies/EnemyProjectile.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyProjectile, "PlexaRunnerEngine.EnemyProjectile") {
    using PlexaRunnerEngine::EnemyProjectile;
    type.Field("Speed", &EnemyProjectile::Speed);
    type.Field("MaxLifeTime", &EnemyProjectile::MaxLifeTime);
    type.Field("IsAlive", &EnemyProjectile::IsAlive);
    type.Field("ProjectilePath", &EnemyProjectile::ProjectilePath);
    type.Field("CurrentLifeTime", &EnemyProjectile::CurrentLifeTime);
}

namespace PlexaRunnerEngine {

void EnemyProjectile::OnTriggerEnter(platform::Collider* /*other*/) {
    SelfDestroy();
}

void EnemyProjectile::Init() {
    PlayerManager* players = PlayerManager::Instance();
    if (!players || !players->PlayerController()) {
        SelfDestroy();
        return;
    }
    CurrentLifeTime = 0.f;
    IsAlive = true;
}

void EnemyProjectile::SelfDestroy() {
    // Cleared first, so an update that still follows moves nothing.
    IsAlive = false;
    platform::Object::Destroy(gameObject());
}

void EnemyProjectile::Update() {
    if (!IsAlive) return;
    const float dt = platform::Time::deltaTime();
    CurrentLifeTime += dt;
    // Checked before moving: with a lifetime of 1 and frames of 0.25 s the shot moves three times
    // and goes on the fourth frame.
    if (MaxLifeTime <= CurrentLifeTime) {
        SelfDestroy();
        return;
    }
    platform::Transform* own = transform();
    // The direction is not normalised, so its length counts too: length 2 at Speed 5 covers 10
    // units a second.
    own->SetPosition(own->position() + ProjectilePath * Speed * dt);
}

}  // namespace PlexaRunnerEngine
