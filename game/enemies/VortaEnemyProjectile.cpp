/*
 * Moves a shot towards negative z by Speed times the frame time until it times out or touches
 * something. Timeout, collision and trigger contact all end in SelfDestroy, which clears the flag
 * that Update tests first. The pause event, subscribed between OnEnable and OnDisable, sets
 * IsPaused, which stops the ageing as well as the movement.
 */
#include "game/enemies/VortaEnemyProjectile.h"

#include "game/flow/VortaGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

PLATFORM_REGISTER(Vorta::VortaEnemyProjectile, "Vorta.VortaEnemyProjectile") {
    using Vorta::VortaEnemyProjectile;
    type.Field("Speed", &VortaEnemyProjectile::Speed);
    type.Field("MaxLifeTime", &VortaEnemyProjectile::MaxLifeTime);
    type.Field("IsAlive", &VortaEnemyProjectile::IsAlive);
    type.Field("IsPaused", &VortaEnemyProjectile::IsPaused);
    type.Field("CurrentLifeTime", &VortaEnemyProjectile::CurrentLifeTime);
}

namespace Vorta {

namespace {
constexpr const char* kCoinMagnetLayer = "CoinMagnet";
}

void VortaEnemyProjectile::OnEnable() {
    VortaGameManager::OnGamePause.Subscribe(this, &VortaEnemyProjectile::HandleOnGamePause);
}

void VortaEnemyProjectile::OnDisable() {
    VortaGameManager::OnGamePause.Unsubscribe(this, &VortaEnemyProjectile::HandleOnGamePause);
}

void VortaEnemyProjectile::HandleOnGamePause(bool paused) {
    IsPaused = paused;
}

void VortaEnemyProjectile::Update() {
    if (!IsAlive || IsPaused) return;
    const float dt = platform::Time::deltaTime();
    CurrentLifeTime += dt;
    // Age is tested before the move, so with MaxLifeTime left at 0 the shot ends on its first
    // unpaused frame.
    if (MaxLifeTime <= CurrentLifeTime) {
        SelfDestroy();
        return;
    }
    platform::Transform* own = transform();
    own->SetPosition(own->position() + platform::Vector3(0.f, 0.f, -Speed * dt));
}

void VortaEnemyProjectile::OnCollisionEnter(const platform::Collision& /*collision*/) {
    SelfDestroy();
}

void VortaEnemyProjectile::OnTriggerEnter(platform::Collider* other) {
    // A null collider skips this exception and ends the shot.
    if (other && other->gameObject()->layer() == platform::LayerMask::NameToLayer(kCoinMagnetLayer))
        return;
    SelfDestroy();
}

void VortaEnemyProjectile::SelfDestroy() {
    // Cleared first, so an Update that still reaches the object returns at once.
    IsAlive = false;
    gameObject()->SetActive(false);
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
