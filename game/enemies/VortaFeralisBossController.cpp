/*
 * Steers the scientist's fight by turning track volumes into state changes and by firing its
 * shots. Init enters Idle; after that CollisionTriggerBehaviour chooses the state from the marker
 * component on the volume that was touched. The movement and the tongue are left to the states,
 * which use the references held here. A shot is made in two steps: InstantiateProjectiles starts a
 * timer, and StartProjectileShoot builds and launches the shot when it runs out.
 */
#include "game/enemies/VortaFeralisBossController.h"

#include "game/enemies/BossDieTriggerModuleObject.h"
#include "game/enemies/BossJumpTriggerModuleObject.h"
#include "game/enemies/BossStartShootModuleObject.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/BossStopTriggerModuleObject.h"
#include "game/enemies/VortaFeralisProjectile.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"

PLATFORM_REGISTER(Vorta::VortaFeralisBossController, "Vorta.VortaFeralisBossController") {
    using Vorta::VortaFeralisBossController;
    type.Field("ShootSources", &VortaFeralisBossController::ShootSources);
    type.Field("GroundLimitShoot", &VortaFeralisBossController::GroundLimitShoot);
    type.Field("FeralisAnimator", &VortaFeralisBossController::FeralisAnimator);
    type.Field("ProjectilePath", &VortaFeralisBossController::ProjectilePath);
    type.Field("DustParticle", &VortaFeralisBossController::DustParticle);
    type.Field("ExplosionParticle", &VortaFeralisBossController::ExplosionParticle);
    type.Field("TongleGameObject", &VortaFeralisBossController::TongleGameObject);
    type.Field("TongleTargetTransform", &VortaFeralisBossController::TongleTargetTransform);
    type.Field("TongleBarrel", &VortaFeralisBossController::TongleBarrel);
    type.Field("FeralisHelloSFX", &VortaFeralisBossController::FeralisHelloSFX);
    type.Field("AdvanceLoop", &VortaFeralisBossController::AdvanceLoop);
    // Registered by name because InstantiateProjectiles reaches it through Invoke with the same
    // string; rename both together.
    type.Method("StartProjectileShoot", &VortaFeralisBossController::StartProjectileShoot);
}

namespace Vorta {

namespace {

constexpr float kShotDelay = 1.f;
constexpr const char* kDieKey = "m";

}  // namespace

void VortaFeralisBossController::Init() {
    ChangeState(int(BossStateEnum::Idle));
}

void VortaFeralisBossController::CollisionTriggerBehaviour(
    int /*collisionReceiverType*/, PlexaRunnerEngine::CollisionReceiver* collisionReceiver) {
    // A call without a receiver leaves the state as it is.
    if (!collisionReceiver) return;
    platform::GameObject* volume = collisionReceiver->gameObject();
    // The first marker found wins, so a volume carrying both the shoot and the stop marker leads
    // to Shoot. A volume with none of the four changes nothing.
    if (volume->GetComponent<BossStartShootModuleObject>())
        ChangeState(int(BossStateEnum::Shoot));
    else if (volume->GetComponent<BossStopTriggerModuleObject>())
        ChangeState(int(BossStateEnum::Attack));
    else if (volume->GetComponent<BossJumpTriggerModuleObject>())
        ChangeState(int(BossStateEnum::Jump));
    else if (volume->GetComponent<BossDieTriggerModuleObject>())
        ChangeState(int(BossStateEnum::Die));
}

void VortaFeralisBossController::Update() {
    if (platform::Input::GetKeyDown(kDieKey)) ChangeState(int(BossStateEnum::Die));
}

void VortaFeralisBossController::InstantiateProjectiles() {
    Invoke("StartProjectileShoot", kShotDelay);
}

void VortaFeralisBossController::StartProjectileShoot() {
    auto* original = platform::Resources::Load<VortaFeralisProjectile>(ProjectilePath);
    if (!original || ShootSources.empty()) return;
    // The upper end must stay out of the draw: with three sources the index is 0, 1 or 2. The
    // empty list has already returned above, so there is at least one to draw.
    const int index = platform::Random::Range(0, int(ShootSources.size()));
    platform::Transform* source = ShootSources[size_t(index)].Get();
    // Drawing an empty slot loses this shot; no other source is tried.
    if (!source) return;
    auto* shot = platform::Object::Instantiate(original, source->position(), platform::Identity);
    // Switched on in the copy, so the shot can hit even if its template keeps the collider
    // disabled.
    if (auto* collider = shot->GetComponent<platform::Collider>()) collider->SetEnabled(true);
    // Set before StartToRun, so the shot knows its lowest height when its flight begins. Without a
    // ground limit the template's own height stays.
    if (GroundLimitShoot) shot->ProjectileHeight = GroundLimitShoot->position().y;
    shot->StartToRun();
}

}  // namespace Vorta
