/*
 * Drives a wave that moves frame by frame and acts on what enters its trigger. SetActive fills the
 * remaining life, Update uses it up while steering the height from a ground probe, and
 * OnTriggerEnter hands each contact to ColliderActions, which subclasses can replace while still
 * sharing HitOrBreak. IsDestroyed stops both the movement and the contacts.
 */
#include "game/aliens/WaveCharacterProjectile.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/track/GateModuleObject.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

PLATFORM_REGISTER(Vorta::WaveCharacterProjectile, "Vorta.WaveCharacterProjectile") {
    using Vorta::WaveCharacterProjectile;
    type.Field("LifeTime", &WaveCharacterProjectile::LifeTime);
    type.Field("FallSpeed", &WaveCharacterProjectile::FallSpeed);
    type.Field("SFX", &WaveCharacterProjectile::SFX);
    type.Field("CurrentLifeTime", &WaveCharacterProjectile::CurrentLifeTime);
}

namespace Vorta {

using PlexaRunnerEngine::ModuleObjectType;

void WaveCharacterProjectile::Awake() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::SoundManager* sounds = game ? game->SoundManager() : nullptr;
    if (SFX && sounds) sounds->PlaySound(SFX.Get());
}

void WaveCharacterProjectile::Update() {
    if (!IsActive || IsDestroyed) return;
    const float deltaTime = platform::Time::deltaTime();
    CurrentLifeTime -= deltaTime;
    // Height is steered through the direction, not the position: with the default FallSpeed the y
    // part is -0.3 in the air and 0 over ground, set before Move so it counts in this frame.
    MoveDirection.y = OverGround() ? 0.f : -FallSpeed;
    Move(deltaTime);
    // Checked after the move, so the last frame still moves the wave. With 0.01 seconds left and a
    // 0.02 second frame, the life drops to -0.01 and the wave ends.
    if (CurrentLifeTime <= 0.f) DestroySelf();
}

void WaveCharacterProjectile::CollisionActions(const platform::Collision& /*collision*/) {}

void WaveCharacterProjectile::SetActive(bool active) {
    // Each activation refills the life, so a wave switched on again has its full LifeTime;
    // switching off leaves the rest as it is.
    if (active) CurrentLifeTime = LifeTime;
    CharacterProjectile::SetActive(active);
}

void WaveCharacterProjectile::OnTriggerEnter(platform::Collider* other) {
    if (!IsDestroyed) ColliderActions(other);
}

void WaveCharacterProjectile::ColliderActions(platform::Collider* other) {
    platform::GameObject* entered = other ? other->gameObject() : nullptr;
    if (!entered) return;
    if (auto* gate = entered->GetComponent<GateModuleObject>()) gate->ApplyAction();
    HitOrBreak(entered);
}

void WaveCharacterProjectile::HitOrBreak(platform::GameObject* entered) {
    if (auto* enemy = entered->GetComponent<PlexaRunnerEngine::EnemyController>())
        enemy->ShootCollided();
    else if (auto* box = entered->GetComponent<VortaDestructibleBoxController>())
        box->GetHurt(1, true);
}

bool WaveCharacterProjectile::OverGround() const {
    platform::RaycastHit hit;
    // Triggers are ignored, so a trigger volume below cannot hide the ground. The piece is looked
    // for on the hit object's parents too, since the collider may sit on a child.
    if (!platform::Physics::Raycast(transform()->position(), {0.f, -1.f, 0.f}, hit, GROUND_PROBE,
                                    platform::Physics::DefaultRaycastLayers,
                                    platform::QueryTriggerInteraction::Ignore))
        return false;
    platform::GameObject* below = hit.gameObject();
    auto* piece = below ? below->GetComponentInParent<PlexaRunnerEngine::ModuleObject>() : nullptr;
    const PlexaRunnerEngine::ModuleObjectConfig* config = piece ? piece->Config.Get() : nullptr;
    if (!config) return false;
    return config->ObjectType == int(ModuleObjectType::Floor) ||
           config->ObjectType == int(ModuleObjectType::Ramp);
}

}  // namespace Vorta
