/*
 * Searches boxes placed relative to the detector's own transform and filters what it finds.
 * GetNearestEnemyAtLocation takes the candidates of one box, picks the closest and then tests its
 * line of sight with ObjectsOnMyWay. The hero and his character are looked up again on each query,
 * so a change of character takes effect at once. ObjectsToDestroy is separate from these searches:
 * it holds what a caller handed over until it is replaced or cleared.
 */
#include "game/hero/VortaEnemyDetector.h"

#include <limits>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(Vorta::VortaEnemyDetector, "Vorta.VortaEnemyDetector") {
    type.Field("LocationConfig", &Vorta::VortaEnemyDetector::LocationConfig);
}

namespace Vorta {

using PlexaRunnerEngine::CollisionDetectorData;
using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::GameObjectUtils;
using PlexaRunnerEngine::ModuleObject;

namespace {

PlexaRunnerEngine::PlayerController* Hero() {
    // Each link may be missing, and the callers treat a null hero as having no special settings.
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    return players ? players->PlayerController() : nullptr;
}

}  // namespace

CollisionDetectorData VortaEnemyDetector::GetDetectorDataByLocation(EnemyLocation location) const {
    for (const auto& box : LocationConfig)
        if (box.Location == location) return box;
    return CollisionDetectorData();
}

ModuleObject* VortaEnemyDetector::GetNearestEnemyAtLocation(EnemyLocation location) const {
    const platform::Vector3 from = transform()->position();
    ModuleObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (ModuleObject* candidate : EnemiesAtLocation<ModuleObject>(location, "Enemy")) {
        const float distance = platform::Distance(from, candidate->transform()->position());
        // The strict comparison keeps the first of two equally distant enemies.
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    // Sight is tested for the closest enemy alone: with enemies at 4 and 6 units and the nearer
    // one hidden, the result is null, not the farther one.
    return nearest && ObjectsOnMyWay(nearest) ? nullptr : nearest;
}

bool VortaEnemyDetector::ObjectsOnMyWay(ModuleObject* enemy) const {
    if (!enemy || enemy->GetComponent<VortaBossEnemyController>()) return false;
    auto* hero = dynamic_cast<VortaPlayerController*>(Hero());
    const auto* detector = hero ? hero->GetEnemyDetector() : nullptr;
    // The ray starts from the hero's own detector when he has one, even if another detector asks.
    const platform::Vector3 from = (detector ? detector : this)->transform()->position();
    // An enemy without an attack point is aimed at where it stands.
    const auto* destructible = dynamic_cast<const DestructibleObject*>(enemy);
    const platform::Vector3 to = destructible && destructible->AttackPosition
                                     ? destructible->AttackPosition->position()
                                     : enemy->transform()->position();
    const platform::Vector3 way = to - from;
    const float length = platform::Magnitude(way);
    // Guards the division below, which would have no direction to give for two equal points.
    if (length <= 0.f) return false;
    // Dividing by the length gives a unit direction: a way of (0, 3, 4) has length 5 and becomes
    // (0, 0.6, 0.8). The same length limits the ray, so things behind the target do not count, nor
    // do hits without a ModuleObject in their hierarchy.
    for (const auto& hit : platform::Physics::RaycastAll(
             from, way / length, length, platform::LayerMask::GetMask("Default", "Obstacle")))
        if (GameObjectUtils::GetComponentInHierarchy<ModuleObject>(hit.gameObject(), true, true))
            return true;
    return false;
}

platform::Vector3 VortaEnemyDetector::GetZOffSetForCharacter() const {
    const auto* hero = Hero();
    const bool shorter = hero && hero->Config && hero->Config->AttackConfig.ShorterEnemyDetection;
    // EnemiesInArea adds this to both the centre and the size: a box 10 deep centred at z 5
    // becomes 8 deep centred at z 3, so its reach goes from 0..10 to -1..7.
    return shorter ? platform::Vector3(0.f, 0.f, -2.f) : platform::Vector3(0.f);
}

void VortaEnemyDetector::AddObjectsToDestroy(const std::vector<DestructibleObject*>& objects) {
    // Replaces the previous list instead of adding to it.
    ObjectsToDestroy.assign(objects.begin(), objects.end());
}

void VortaEnemyDetector::ClearObjectsToDestroy() {
    ObjectsToDestroy.clear();
}

bool VortaEnemyDetector::MechlinSkillInUse() const {
    const auto* hero = Hero();
    const auto* character = hero ? hero->CurrentCharacter.Get() : nullptr;
    return character && character->Id == "Mechlin" && character->SpecialSkill &&
           character->SpecialSkill->CurrentState == PlexaRunnerEngine::CharacterSkillState::Using;
}

bool VortaEnemyDetector::IsUnfiltered(const platform::GameObject* object) {
    const auto* moduleObject = object ? object->GetComponent<ModuleObject>() : nullptr;
    // An object without a ModuleObject counts as filtered and is dropped from the results.
    return moduleObject && !moduleObject->NeedToBeFilter;
}

}  // namespace Vorta
