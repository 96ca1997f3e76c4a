/*
 * Adds sounds, effects, a night tint and throws to the framework's enemy. Init fetches the box and
 * settles shadow and material once, after which the frame update just watches for the hero
 * passing. State changes, throws included, go through ChangeState, which adds a sound cue if
 * isVisibleByKade allows it. Dodges and shots are announced through static events, so listeners
 * need no reference to a particular enemy.
 */
#include "game/enemies/VortaEnemyController.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/EnemyEnviromentCollisionDetector.h"
#include "game/enemies/VortaEnemyConfig.h"
#include "game/enemies/VortaEnemySounds.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/MapManager.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/render/Renderer.h"

PLATFORM_REGISTER(Vorta::VortaEnemyController, "Vorta.VortaEnemyController") {
    using Vorta::VortaEnemyController;
    type.Field("Shadow", &VortaEnemyController::Shadow);
    type.Field("DefaultThrownDistance", &VortaEnemyController::DefaultThrownDistance);
    type.Field("EnviromentDetector", &VortaEnemyController::EnviromentDetector);
    type.Field("EnemySoundList", &VortaEnemyController::EnemySoundList);
    type.Field("EnemyMaterial", &VortaEnemyController::EnemyMaterial);
    type.Field("CanBeThrow", &VortaEnemyController::CanBeThrow);
}

namespace Vorta {

platform::Event<> VortaEnemyController::OnEnemyAvoided;
platform::Event<> VortaEnemyController::OnEnemyShooting;

namespace {

// Above this the enemy stands off the track and casts no shadow on it.
constexpr float kShadowMaxHeight = 6.f;

}  // namespace

void VortaEnemyController::Init() {
    EnemyController::Init();
    box_ = GetComponent<platform::BoxCollider>();
    // The height is checked once, at Init; moving up or down later does not repeat the test.
    if (Shadow && transform()->position().y > kShadowMaxHeight) Shadow->SetActive(false);
    if (EnemyMaterial) ChangeEnemyMaterialByAdventure();
}

void VortaEnemyController::ChangeState(int newStateId, bool finishCurrentState) {
    EnemyController::ChangeState(newStateId, finishCurrentState);
    // Also for a change refused or without a template: the detectors' cue still sounds.
    if (EnemySoundList && isVisibleByKade()) EnemySoundList->PlaySFXForState(newStateId);
}

// Shows and sounds the destruction but does not remove the enemy: a caller that wants it gone must
// destroy the game object itself, as VortaEnemyChickenAvoidedState does.
void VortaEnemyController::DestroyObject() {
    if (DestructionParticle) {
        DestructionParticle->gameObject()->SetActive(true);
        PlayAtAttackPoint(DestructionParticle.Get());
    }
    // The game manager is looked up only for a sound; a missing clip, manager or sound manager
    // just means silence.
    PlexaRunnerEngine::GameManager* game =
        DestructionSFX ? PlexaRunnerEngine::GameManager::Instance() : nullptr;
    if (auto* sounds = game ? game->SoundManager() : nullptr)
        sounds->PlaySound(DestructionSFX.Get());
}

void VortaEnemyController::PlayAtAttackPoint(platform::ParticleSystem* effect) {
    if (!effect) return;
    // Without an attack point the effect appears at the enemy's own position. Its rotation is
    // reset, so it does not follow the way the enemy faces.
    const platform::Transform* point = AttackPosition ? AttackPosition.Get() : transform();
    auto* copy = platform::Object::Instantiate(effect);
    // Detached from any parent, so the effect can play on after the enemy is destroyed.
    copy->transform()->SetParent(nullptr);
    copy->transform()->SetPositionAndRotation(point->position(), platform::Identity);
    copy->gameObject()->SetActive(true);
    copy->Play();
}

void VortaEnemyController::NotifyAvoided() {
    // Unlocked before the event and the framework's handling, so both find the enemy without the
    // lock.
    LockState(false);
    OnEnemyAvoided.Raise();
    EnemyController::NotifyAvoided();
}

void VortaEnemyController::ShootCollided() {
    EnemyController::ShootCollided();
    RaiseOnEnemyShooting();
}

void VortaEnemyController::RaiseOnEnemyShooting() {
    OnEnemyShooting.Raise();
}

// An enemy at depth 40 thrown to depth 100 gets a push-back of 60; x and y of the target play no
// part. The zero vector means no target: a configured 20 becomes 100 with the default 80, and 180
// on the next such throw.
void VortaEnemyController::ThrowEnemy(platform::Vector3 position) {
    if (EnemyConfig) {
        if (position != platform::Vector3(0.f))
            EnemyConfig->GoBackDistance = position.z - transform()->position().z;
        else
            EnemyConfig->GoBackDistance += DefaultThrownDistance;
    }
    // The distance is written before the change so that the push-back state starts with it.
    // Without a config the state still changes.
    ChangeState(PlexaRunnerEngine::EnemyStateEnum::GoBack, true);
}

bool VortaEnemyController::isVisibleByKade() {
    const auto* config = GetComponent<VortaEnemyConfig>();
    // An enemy without this config is heard everywhere; one that has it is silent while there is
    // no hero.
    if (!config) return true;
    const PlexaRunnerEngine::PlayerController* hero = Player.Get();
    if (!hero) return false;
    // With limits of 6 and the hero at x 4.5, an enemy at x -1.5 is exactly 6 away and heard, one
    // at -3 is 7.5 away and silent. Depth along the track is not compared.
    const platform::Vector3 own = transform()->position();
    const platform::Vector3 heard = hero->transform()->position();
    // Signed: any distance to the hero's right, or below him, is heard.
    return heard.x - own.x <= config->minDistanceToPlaySoundX &&
           own.y - heard.y <= config->minDistanceToPlaySoundy;
}

void VortaEnemyController::ChangeEnemyMaterialByAdventure() {
    VortaGameManager* game = VortaGameManager::Instance();
    const std::string level = game ? game->GetCurrentLevelId() : std::string();
    MapManager* maps = game && !level.empty() ? game->MapManager() : nullptr;
    const MapData* map = maps ? maps->GetMapDataByLevelId(level) : nullptr;
    // A missing game, level id, map manager or map entry ends here just like a day map, with the
    // material unchanged.
    if (!map || !map->IsNightMap || !EnemyMaterial) return;
    // The renderers drawing with the asset get their own copies; the asset stays untinted.
    platform::Material* tinted = nullptr;
    for (platform::Renderer* renderer : GetComponentsInChildren<platform::Renderer>(true)) {
        if (renderer->sharedMaterial() != EnemyMaterial.Get()) continue;
        tinted = renderer->material();
        tinted->SetFloat(MATERIAL_TINT_PARAM_NAME, MATERIAL_TINT_PARAM_VALUE);
    }
    // Replaced after the loop, because the loop compares each renderer with the original asset; a
    // swap inside it would leave the remaining renderers unmatched. With several matches the field
    // keeps the last copy.
    if (tinted) EnemyMaterial = tinted;
}

void VortaEnemyController::CheckIfPlayerPased() {
    // Once off there is nothing to check until something switches the box on again.
    if (!box_ || !box_->enabled()) return;
    const PlexaRunnerEngine::PlayerController* hero = Player.Get();
    // Greater depth means further down the track. At equal depth the hero is not yet past and the
    // box stays on.
    if (hero && hero->transform()->position().z > transform()->position().z)
        box_->SetEnabled(false);
}

}  // namespace Vorta
