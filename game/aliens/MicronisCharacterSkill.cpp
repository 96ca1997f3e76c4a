/*
 * Counts time while the skill is active and not ready, and once the interval has passed looks for
 * a floor under the hero to put a pack on. LateUpdate drives the count and calls the check, which
 * resets the counter only after placing a pack. The overrides of SetRageActive and
 * ActivateParticles keep the base's effects but never touch the saved defence.
 */
#include "game/aliens/MicronisCharacterSkill.h"

#include <cmath>
#include <limits>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/VortaMicronisGameCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"

PLATFORM_REGISTER(Vorta::MicronisCharacterSkill, "Vorta.MicronisCharacterSkill") {
    using Vorta::MicronisCharacterSkill;
    type.Field("RayOffsets", &MicronisCharacterSkill::RayOffsets);
    type.Field("TimeBetweenGenerations", &MicronisCharacterSkill::TimeBetweenGenerations);
    type.Field("MaxHeightToInstantiateBags", &MicronisCharacterSkill::MaxHeightToInstantiateBags);
}

namespace Vorta {

using PlexaRunnerEngine::ModuleObject;
using PlexaRunnerEngine::PlayerStateEnum;

void MicronisCharacterSkill::LateUpdate() {
    RageCharacterSkill::LateUpdate();
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    if (!IsActive || IsReady || (game && game->IsPaused)) return;
    CounterBetweenGenerations += platform::Time::deltaTime();
    // With an interval of 3, a check that fails at 3.0 seconds leaves the counter there, so the
    // search is repeated on the following frames until a pack is placed.
    if (CounterBetweenGenerations >= TimeBetweenGenerations)
        CheckForSuitablePlaceToInstantiatePack();
}

void MicronisCharacterSkill::ActivateParticles(bool activate) {
    RageCharacterSkill::ActivateParticles(activate);
    // A character of another type simply gets the rage's particles.
    if (auto* micronis = dynamic_cast<VortaMicronisGameCharacter*>(Character()))
        micronis->ActivateSkillParticle(activate);
}

void MicronisCharacterSkill::SetRageActive(bool value) {
    RestartRun();
    if (value)
        StartRageEffects();
    else
        StopRageEffects();
}

void MicronisCharacterSkill::CheckForSuitablePlaceToInstantiatePack() {
    if (!PlayerController) return;
    const platform::Vector3 hero = PlayerController->transform()->position();
    const platform::Vector3 origin =
        hero + (RayOffsets.empty() ? platform::Vector3(0.f) : RayOffsets.front());
    const platform::Vector3 from = transform()->position();
    ModuleObject* nearest = nullptr;
    platform::Vector3 point(0.f);
    // Starts at infinity so that the first module object hit is accepted whatever its distance.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const platform::RaycastHit& hit :
         platform::Physics::RaycastAll(origin, platform::Vector3(0.f, -1.f, 0.f), kRayLength)) {
        auto* object = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<ModuleObject>(
            hit.gameObject(), false, true);
        // Measured from this skill's own object, not from the ray's start, so the choice depends
        // on where that object stands.
        const float distance = glm::distance(hit.point, from);
        if (!object || distance >= nearestDistance) continue;
        nearest = object;
        point = hit.point;
        nearestDistance = distance;
    }
    const PlexaRunnerEngine::PlayerState* current = PlayerController->CurrentState();
    // The nearest module object must itself be a floor: one of another type lying closer rules out
    // the floor beneath it. A hero in a state other than Run gets no pack either.
    if (!nearest || point == platform::Vector3(0.f) || !nearest->CollisionConfig ||
        !nearest->Config ||
        nearest->Config->ObjectType != int(PlexaRunnerEngine::ModuleObjectType::Floor) ||
        !current || current->Id != PlayerStateEnum::Run)
        return;
    // The limit itself is excluded: with the default 3 and the hero at height 5, a floor at 2.5
    // differs by 2.5 and passes, while one at 2 differs by 3 and is refused.
    if (std::abs(point.y - hero.y) >= MaxHeightToInstantiateBags) return;
    platform::GameObject* pack = platform::Resources::LoadTemplate(HIDDENBOX_PACK_PATH);
    if (!pack) return;
    platform::Object::Instantiate(pack, point, platform::Identity)->SetActive(true);
    // Set to zero rather than reduced by the interval, so time spent searching does not bring the
    // next pack forward.
    CounterBetweenGenerations = 0.f;
}

}  // namespace Vorta
