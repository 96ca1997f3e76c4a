/*
 * Turns one use of the skill into one delayed projectile. Init looks up the template, the detector
 * and the shot source; UseAction picks a destination, and a routine waits out the delay before
 * Fire copies the template. The destination is fixed at the use, while the start is read from the
 * hero once the delay is over. A zero vector stands for "no target" along the whole path.
 */
#include "game/aliens/ShootCharacterSkill.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/CharacterProjectile.h"
#include "game/hero/VortaEnemyDetector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ShootCharacterSkill, "Vorta.ShootCharacterSkill") {
    using Vorta::ShootCharacterSkill;
    type.Field("ShotSource", &ShootCharacterSkill::ShotSource);
    type.Field("ShootProjectileDelay", &ShootCharacterSkill::ShootProjectileDelay);
    type.Field("DetectEnemies", &ShootCharacterSkill::DetectEnemies);
}

namespace Vorta {

void ShootCharacterSkill::Init() {
    VortaGameCharacterSkill::Init();
    PlexaRunnerEngine::GameCharacter* character =
        PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    const PlexaRunnerEngine::ControllerConfig* config =
        character ? character->Config.Get() : nullptr;
    const std::string own = config ? config->AttackConfig.ProjectilePath : std::string();
    // Without a configured path this holds the bare folder, so the load below tests `own` and not
    // ProjectilePath.
    ProjectilePath = PROJECTILES_PATH + own;
    platform::GameObject* made =
        own.empty() ? nullptr : platform::Resources::LoadTemplate(ProjectilePath);
    ProjectilePrefab = made ? made->GetComponent<CharacterProjectile>() : nullptr;
    EnemyDetector = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<VortaEnemyDetector>(
        PlayerController ? PlayerController->gameObject() : nullptr, true, true);
    // A source set beforehand wins over the character's transform.
    if (!ShotSource && character) ShotSource = character->transform();
}

void ShootCharacterSkill::UseAction() {
    VortaGameCharacterSkill::UseAction();
    if (EnemyDetector && DetectEnemies && ProjectilePrefab) {
        if (PlexaRunnerEngine::ModuleObject* enemy = EnemyDetector->GetNearestEnemyAtLocation(
                PlexaRunnerEngine::EnemyLocation::ShootRange)) {
            StartShot(AimPoint(enemy));
            return;
        }
    }
    StartShot(platform::Vector3(0.f));
}

// Both arguments are taken by value, because StartShot has long returned when the wait ends. The
// source may be gone by then, hence the test after the wait.
platform::Routine ShootCharacterSkill::ShootProjectileCoroutine(
    platform::Ref<platform::Transform> shotSource, platform::Vector3 destination) {
    co_await platform::WaitForSeconds{ShootProjectileDelay};
    ShootProjectile(shotSource ? shotSource->position() : HeroPosition(), destination);
}

void ShootCharacterSkill::ShootProjectile(platform::Vector3 /*shotPosition*/,
                                          platform::Vector3 destination) {
    // The offset is added along the world axes, without the hero's rotation: a hero at (2, 0, 10)
    // fires from (2, 1, 11.5).
    Fire(HeroPosition() + SHOT_OFFSET, destination);
}

void ShootCharacterSkill::StartShot(platform::Vector3 destination) {
    StartRoutine(ShootProjectileCoroutine(ShotSource, destination));
}

// `enemy` must not be null: the cast would accept it, but the fallback reads its transform.
platform::Vector3 ShootCharacterSkill::AimPoint(const PlexaRunnerEngine::ModuleObject* enemy) {
    const auto* destructible = dynamic_cast<const PlexaRunnerEngine::DestructibleObject*>(enemy);
    const platform::Transform* point = destructible && destructible->AttackPosition
                                           ? destructible->AttackPosition.Get()
                                           : enemy->transform();
    return point->position();
}

void ShootCharacterSkill::Fire(platform::Vector3 at, platform::Vector3 destination) {
    if (!ProjectilePrefab) return;
    CharacterProjectile* shot = platform::Object::Instantiate(ProjectilePrefab.Get());
    shot->transform()->SetPosition(at);
    shot->SetDestination(destination);
    // Switched on last, so that the copy already has its place and its destination when it becomes
    // active.
    shot->SetActive(true);
}

platform::Vector3 ShootCharacterSkill::HeroPosition() const {
    // Without a controller the skill's own object stands in for the hero.
    return PlayerController ? PlayerController->transform()->position() : transform()->position();
}

}  // namespace Vorta
