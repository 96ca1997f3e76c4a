/*
 * Moves an experience orb from its source to a target and reports its arrival. Init fixes both
 * ends, picks the curve and duration for a curved flight and activates the orb; from then on
 * Update either advances it through Fly or finishes it through Arrive. The actived flag drives the
 * life cycle: an orb that is not active when Update runs is destroyed, so Init or Activate has to
 * come before its first frame.
 */
#include "game/progression/VortaExperienceObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::VortaExperienceObject, "Vorta.VortaExperienceObject") {
    type.Field("linearMovement", &Vorta::VortaExperienceObject::linearMovement);
    type.Field("speed", &Vorta::VortaExperienceObject::speed);
    type.Field("durationRange", &Vorta::VortaExperienceObject::durationRange);
    type.Field("firstPointOffset", &Vorta::VortaExperienceObject::firstPointOffset);
    type.Field("secondPointOffset", &Vorta::VortaExperienceObject::secondPointOffset);
    type.Field("FinishSound", &Vorta::VortaExperienceObject::FinishSound);
    type.Field("SpawnSound", &Vorta::VortaExperienceObject::SpawnSound);
}

namespace Vorta {

using platform::Vector3;

void VortaExperienceObject::Init(platform::GameObject* sourceObject, Vector3 targetPoint,
                                 platform::Camera*) {
    source = sourceObject ? sourceObject->transform()->position() : transform()->position();
    target = targetPoint;
    if (!linearMovement) {
        movementCurve = GetComponent<BezierCurve>();
        if (BezierCurve* curve = movementCurve.Get()) {
            const float a = platform::Random::Range(firstPointOffset.x, firstPointOffset.y);
            const float b = platform::Random::Range(secondPointOffset.x, secondPointOffset.y);
            // The offsets are subtracted, so positive ones bend the curve to lower x and y. With a
            // source at (10, 5), a = 2 and b = 1, the first control point is (8, 4) and the second
            // (7, 5), all at the source's depth.
            const Vector3 first{source.x - a, source.y - b, source.z};
            curve->points = {source, first, {first.x - 1.f, first.y + 1.f, source.z}, target};
        }
        movementProgress = 0.f;
        duration = platform::Random::Range(durationRange.x, durationRange.y);
    }
    Activate();
}

void VortaExperienceObject::Activate() {
    gameObject()->SetActive(true);
    actived = true;
}

void VortaExperienceObject::PlaySpawnSound() {
    Play(SpawnSound.Get());
}

void VortaExperienceObject::PlayFinishSound() {
    Play(FinishSound.Get());
}

void VortaExperienceObject::Update() {
    if (!actived) {
        platform::Object::Destroy(gameObject());
        return;
    }
    // Copied each frame, so a change to speed during a straight flight takes effect at once.
    lerpTime = speed;
    // The distance is measured before moving, so the step that reaches the target is followed by
    // arrival on the next frame.
    if (glm::distance(transform()->position(), target) > ARRIVAL_DISTANCE)
        Fly(platform::Time::deltaTime());
    else
        Arrive();
}

void VortaExperienceObject::Fly(float deltaTime) {
    BezierCurve* curve = movementCurve.Get();
    if (linearMovement || !curve) {
        currentLerpTime = std::min(currentLerpTime + deltaTime, lerpTime);
        // A zero or negative flight time counts as complete, which avoids the division and puts
        // the orb on its target in one step.
        const float share = lerpTime > 0.f ? currentLerpTime / lerpTime : 1.f;
        // Starts slowly and speeds up towards the target: with a speed of 2, after 1 second the
        // share is 0.5 and the orb has covered 1 - cos(45°), about 0.29 of the way.
        const float eased = 1.f - std::cos(share * std::numbers::pi_v<float> / 2.f);
        transform()->SetPosition(source + (target - source) * eased);
        index += deltaTime;
        return;
    }
    movementProgress =
        duration > 0.f ? std::min(movementProgress + deltaTime / duration, 1.f) : 1.f;
    transform()->SetPosition(curve->GetPoint(movementProgress));
}

void VortaExperienceObject::Arrive() {
    PlayFinishSound();
    if (FinishMoveToTarget) FinishMoveToTarget();
    // Cleared after the callback, so a callback that activates the orb again does not save it from
    // being destroyed on the next Update.
    actived = false;
}

void VortaExperienceObject::Play(platform::AudioClip* clip) {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::SoundManager* sound = game ? game->SoundManager() : nullptr;
    if (clip && sound) sound->PlaySound(clip);
}

}  // namespace Vorta
