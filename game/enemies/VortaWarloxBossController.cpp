/*
 * Gives the boss's states their shared tools: picking and loading the shot, preparing and
 * launching volleys, reading the hero's speed and scoring hits. Shots pass through
 * ProjectileToShoot in two steps, as InstantiateProjectiles fills it and ShootProjectiles launches
 * and empties it. Init must come first, since it loads the template that Prepare copies. Track
 * volumes change the state through CollisionTriggerBehaviour, while the states find their boss
 * through Owning.
 */
#include "game/enemies/VortaWarloxBossController.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/BossDieTriggerModuleObject.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStartShootModuleObject.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/BossStopTriggerModuleObject.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Random.h"
#include "platform/math/Rotation.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

PLATFORM_REGISTER(Vorta::VortaWarloxBossController, "Vorta.VortaWarloxBossController") {
    using Vorta::VortaWarloxBossController;
    type.Field("AirShootSource", &VortaWarloxBossController::AirShootSource);
    type.Field("GroundShootSource", &VortaWarloxBossController::GroundShootSource);
    type.Field("ProjectilePath", &VortaWarloxBossController::ProjectilePath);
    type.Field("ProjectilePathADV5", &VortaWarloxBossController::ProjectilePathADV5);
    type.Field("WarloxCollider", &VortaWarloxBossController::WarloxCollider);
    type.Field("WarloxAura", &VortaWarloxBossController::WarloxAura);
    type.Field("ScoreForHitWarlox", &VortaWarloxBossController::ScoreForHitWarlox);
    type.Field("BombOffset", &VortaWarloxBossController::BombOffset);
}

namespace Vorta {

namespace {

constexpr float kADV5BombHeight = 6.f;

}  // namespace

bool VortaWarloxBossController::IsADV5Level() {
    VortaGameManager* game = VortaGameManager::Instance();
    return game && game->GetCurrentLevelId() == ADV5_LEVEL_ID;
}

float VortaWarloxBossController::HeroSpeed() {
    PlexaRunnerEngine::PlayerManager* players = PlexaRunnerEngine::PlayerManager::Instance();
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    // A missing hero reads as standing still, so a boss moved at this speed stops rather than
    // fails.
    if (!hero) return 0.f;
    // A run hands its speed on only when it ends, and it speeds up while it lasts: a boss kept
    // to the handed-on speed falls behind the hero it should stay ahead of.
    if (const auto* mover = hero->GetComponent<platform::CharacterController>())
        return mover->velocity().z;
    return hero->Data.CurrentSpeed;
}

VortaWarloxBossController* VortaWarloxBossController::Owning(const BossEnemyState& state) {
    // The cast gives null for a missing boss as well as for one of another kind, so callers need a
    // single check.
    return dynamic_cast<VortaWarloxBossController*>(state.BossController.Get());
}

void VortaWarloxBossController::Init() {
    VortaBossEnemyController::Init();
    ChangeState(int(BossStateEnum::Idle));
    ProjectileToShoot.clear();
    std::string path = ProjectilePath;
    if (IsADV5Level()) {
        path = ProjectilePathADV5;
        // Overwrites the offset set on the template. An air point at height 4 then starts its bomb
        // at height 10; ground shots do not use the offset.
        BombOffset = {0.f, kADV5BombHeight, 0.f};
    }
    // With an empty path the template stays null and Prepare makes nothing, so volleys come out
    // empty.
    ProjectileRef = path.empty() ? nullptr : platform::Resources::Load<VortaEnemyProjectile>(path);
}

void VortaWarloxBossController::CollisionTriggerBehaviour(
    int /*collisionReceiverType*/, PlexaRunnerEngine::CollisionReceiver* collisionReceiver) {
    if (!collisionReceiver) return;
    platform::GameObject* volume = collisionReceiver->gameObject();
    // The order decides for a volume that carries several of these markers: start-shoot wins over
    // stop, and stop over die. A volume with none of them changes nothing.
    if (volume->GetComponent<BossStartShootModuleObject>())
        ChangeState(int(BossStateEnum::ShootCharge));
    else if (volume->GetComponent<BossStopTriggerModuleObject>())
        ChangeState(int(BossStateEnum::Landing));
    else if (volume->GetComponent<BossDieTriggerModuleObject>())
        ChangeState(int(BossStateEnum::Die));
}

void VortaWarloxBossController::SetNumberOfGroundShoots(int /*amount*/) {
    BossData.ShootsOnGround = 0;
}

void VortaWarloxBossController::InstantiateProjectiles(bool IsOnAir, int numberOfShoot) {
    if (!IsOnAir) {
        // The ground form ignores numberOfShoot and prepares a single shot.
        if (GroundShootSource) Prepare(GroundShootSource->position());
        return;
    }
    // Each point serves once per volley, so a volley larger than the points holds one per point.
    const int points = int(AirShootSource.size());
    // This cap also lets the redraw below end: asking for 5 shots at 3 points gives 3, so an
    // undrawn point is left at each turn. With no points the count is not above zero and nothing
    // is drawn.
    const int count = std::min(numberOfShoot, points);
    std::vector<bool> drawn(size_t(points), false);
    for (int i = 0; i < count; ++i) {
        // Draws again until the index is new. If 0 and 2 of three points are taken, just 1 is
        // accepted.
        int index = platform::Random::Range(0, points);
        while (drawn[size_t(index)]) index = platform::Random::Range(0, points);
        // Marked before the reference is checked, so an empty entry uses up its turn and the
        // volley is one shot smaller.
        drawn[size_t(index)] = true;
        if (const platform::Transform* point = AirShootSource[size_t(index)].Get())
            Prepare(point->position() + BombOffset);
    }
}

void VortaWarloxBossController::ShootProjectiles() {
    // A shot gone before its launch (expired, or struck) reads empty and is passed over.
    for (const auto& shot : ProjectileToShoot)
        if (shot) shot->StartToRun();
    // Without this the next volley would start these shots a second time.
    ProjectileToShoot.clear();
}

void VortaWarloxBossController::AddScoreForHit() {
    // The game and score managers are required here, unlike the optional references elsewhere in
    // this class, so a hit must be scored while both exist.
    PlexaRunnerEngine::GameManager* game =
        platform::Require(PlexaRunnerEngine::GameManager::Instance());
    platform::Require(game->ScoreManager())->AddScore(ScoreForHitWarlox, 1.f);
}

void VortaWarloxBossController::Prepare(const platform::Vector3& at) {
    if (!ProjectileRef) return;
    auto* shot = platform::Object::Instantiate(ProjectileRef.Get(), at, platform::Identity);
    // The collider is enabled at preparation, not at launch, so a waiting shot can already be
    // touched.
    if (auto* collider = shot->GetComponent<platform::Collider>()) collider->SetEnabled(true);
    // Appended without clearing, so shots prepared twice before a launch go off together, in the
    // order they were made.
    ProjectileToShoot.push_back(shot);
}

}  // namespace Vorta
