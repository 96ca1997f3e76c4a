/*
 * Turns boss-side triggers into state changes and throws the shots that fit the lives left. A
 * trigger reaches CollisionTriggerBehaviour, which has RequestedBy translate it and then calls
 * ChangeState. For a throw, InstantiateProjectiles picks a path and ShootProjectiles loads, copies
 * and launches the template. Both are virtual, so a derived boss can change the choice or the
 * throw separately. The smoke, body and score helpers are there for other code to call.
 */
#include "game/enemies/VortaJestrikBossController.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "game/enemies/BossChangeLaneLeftTriggerModuleObject.h"
#include "game/enemies/BossChangeLaneRightTriggerModuleObject.h"
#include "game/enemies/BossDieTriggerModuleObject.h"
#include "game/enemies/BossStartShootModuleObject.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/BossStopTriggerModuleObject.h"
#include "game/enemies/VortaJestrikProjectile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"

PLATFORM_REGISTER(Vorta::VortaJestrikBossController, "Vorta.VortaJestrikBossController") {
    using Vorta::VortaJestrikBossController;
    type.Field("GroundShootSource", &VortaJestrikBossController::GroundShootSource);
    type.Field("ProjectileStage1Path", &VortaJestrikBossController::ProjectileStage1Path);
    type.Field("ProjectileStage2Path", &VortaJestrikBossController::ProjectileStage2Path);
    type.Field("ProjectileStage3Path", &VortaJestrikBossController::ProjectileStage3Path);
    type.Field("SmokeDeadly", &VortaJestrikBossController::SmokeDeadly);
    type.Field("SmokeDead", &VortaJestrikBossController::SmokeDead);
    type.Field("SmokeStop", &VortaJestrikBossController::SmokeStop);
    type.Field("JestrikCollider", &VortaJestrikBossController::JestrikCollider);
    type.Field("HelloSFX", &VortaJestrikBossController::HelloSFX);
    type.Field("ScoreForHitJestrik", &VortaJestrikBossController::ScoreForHitJestrik);
}

namespace Vorta {

namespace {

// The state a boss-side trigger asks of the clown, or none for a trigger it does not know.
BossStateEnum RequestedBy(const platform::GameObject* volume) {
    // The first match wins: a volume carrying both a shoot and a stop trigger asks for Shoot.
    // Reordering these checks changes that precedence.
    if (volume->GetComponent<BossStartShootModuleObject>()) return BossStateEnum::Shoot;
    if (volume->GetComponent<BossStopTriggerModuleObject>()) return BossStateEnum::GroundIdle;
    if (volume->GetComponent<BossDieTriggerModuleObject>()) return BossStateEnum::Die;
    if (volume->GetComponent<BossChangeLaneRightTriggerModuleObject>())
        return BossStateEnum::ChangeLaneRight;
    if (volume->GetComponent<BossChangeLaneLeftTriggerModuleObject>())
        return BossStateEnum::ChangeLaneLeft;
    return BossStateEnum::None;
}

}  // namespace

void VortaJestrikBossController::Init() {
    VortaBossEnemyController::Init();
    // Idle is requested only after the base Init has run, so the first state starts on a
    // controller the base has already set up.
    ChangeState(int(BossStateEnum::Idle));
}

void VortaJestrikBossController::CollisionTriggerBehaviour(
    int /*collisionReceiverType*/, PlexaRunnerEngine::CollisionReceiver* collisionReceiver) {
    if (!collisionReceiver) return;
    const BossStateEnum requested = RequestedBy(collisionReceiver->gameObject());
    // None leaves the current state running, so touching an unrelated volume changes nothing.
    if (requested != BossStateEnum::None) ChangeState(int(requested));
}

void VortaJestrikBossController::SetNumberOfGroundShoots(int /*amount*/) {
    // Whatever amount is passed, the count goes back to zero.
    BossData.ShootsOnGround = 0;
}

void VortaJestrikBossController::InstantiateProjectiles() {
    const int lives = BossData.Lives;
    // Two lives give stage 2 and one gives stage 3; 3, 4 or 0 lives all fall through to stage 1.
    ShootProjectiles(lives == 2   ? ProjectileStage2Path
                     : lives == 1 ? ProjectileStage3Path
                                  : ProjectileStage1Path,
                     false);
}

void VortaJestrikBossController::ShootProjectiles(std::string path, bool /*isBuddyShoot*/) {
    // An empty path is caught here and never reaches Load.
    auto* shot = path.empty() ? nullptr : platform::Resources::Load<VortaJestrikProjectile>(path);
    if (!shot) return;
    // Without a GroundShootSource the shot starts from the boss's own position.
    const platform::Transform* from = GroundShootSource ? GroundShootSource.Get() : transform();
    platform::GameObject* copy =
        platform::Object::Instantiate(shot->gameObject(), from->position(), platform::Identity);
    // The collider is switched on in the copy, before its launch; the loaded template is left as
    // it was. A copy without a collider is still launched.
    if (auto* collider = copy->GetComponent<platform::Collider>()) collider->SetEnabled(true);
    copy->GetComponent<VortaJestrikProjectile>()->StartToRun();
}

void VortaJestrikBossController::AddScoreForHit() {
    // Both the game manager and its score manager are required here, unlike the optional effects,
    // which are skipped when missing.
    PlexaRunnerEngine::GameManager* game =
        platform::Require(PlexaRunnerEngine::GameManager::Instance());
    platform::Require(game->ScoreManager())->AddScore(ScoreForHitJestrik, 1.f);
}

void VortaJestrikBossController::EnableStopParticles(bool enable) {
    platform::ParticleSystem* smoke = SmokeStop.Get();
    if (!smoke) return;
    if (enable) {
        // The object is switched on before Play and, in the other branch, switched off only after
        // Stop, so the effect is not started on an object this method has yet to activate.
        smoke->gameObject()->SetActive(true);
        smoke->Play(true);
    } else {
        smoke->Stop(true);
        smoke->gameObject()->SetActive(false);
    }
}

void VortaJestrikBossController::EnableBody(bool enable) {
    if (JestrikCollider) JestrikCollider->SetEnabled(enable);
}

}  // namespace Vorta
