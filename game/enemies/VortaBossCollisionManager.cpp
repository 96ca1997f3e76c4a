/*
 * Filters the boss body's trigger contacts by the volume's layer, lets the receivers found around
 * that volume react, and announces them through a static event that VortaBossEnemyController
 * listens to between its OnEnable and OnDisable.
 */
#include "game/enemies/VortaBossCollisionManager.h"

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/LayerMask.h"

PLATFORM_REGISTER(Vorta::VortaBossCollisionManager, "Vorta.VortaBossCollisionManager") {}

namespace Vorta {

platform::Event<int, PlexaRunnerEngine::CollisionReceiver*>
    VortaBossCollisionManager::OnBossTriggerDetected;

namespace {

constexpr const char* kBossTriggersLayer = "BossTriggers";

}  // namespace

void VortaBossCollisionManager::NotifyCollisionToTrigger(platform::Collider* collider) {
    platform::GameObject* volume = collider ? collider->gameObject() : nullptr;
    // A null collider gives a null volume, which ends the call before the layer is read.
    if (!volume || volume->layer() != platform::LayerMask::NameToLayer(kBossTriggersLayer)) return;
    const auto receivers = PlexaRunnerEngine::GameObjectUtils::GetComponentsInHierarchy<
        PlexaRunnerEngine::CollisionReceiver>(volume, true, true);
    // The event goes out once per receiver: a volume with two raises it twice, one with none stays
    // silent.
    for (auto* receiver : receivers) {
        receiver->Collide(collider);
        OnBossTriggerDetected.Raise(receiver->CollisionReceiverType, receiver);
    }
}

}  // namespace Vorta
