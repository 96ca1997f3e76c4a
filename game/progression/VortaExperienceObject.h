#pragma once

#include <functional>

#include "game/services/BezierCurve.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace Vorta {

// The experience orb the post-run screen sends from the score to the experience bars: a
// straight eased flight of `speed` seconds, or a curved one of a duration drawn from its range
// over a curve that bows away from the source. Both set the orb's position in the world, so a
// moved or scaled parent does not keep it from arriving. It arrives on the first frame within
// 0.2 of the target (sound, callback) and is destroyed on the next one. The ranges are
// (min, max) pairs; the curved flight needs the curve component on the orb's object and, without
// one, flies straight. Unset clips are silent.
class VortaExperienceObject : public platform::Behaviour {
    PLATFORM_TYPE(VortaExperienceObject, platform::Behaviour)

  public:
    static constexpr float ARRIVAL_DISTANCE = 0.2f;

    std::function<void()> FinishMoveToTarget;
    bool linearMovement = true;
    float speed = 1.f;
    float duration = 1.5f;
    platform::Vector2 durationRange{1.f, 2.f};
    platform::Vector2 firstPointOffset{0.f, 0.f};
    platform::Vector2 secondPointOffset{0.f, 0.f};
    platform::Vector3 source{0.f};
    platform::Vector3 target{0.f};
    bool actived = false;
    platform::Ref<BezierCurve> movementCurve;
    float movementProgress = 0.f;
    float currentLerpTime = 0.f;
    float lerpTime = 1.f;
    float index = 0.f;
    platform::Ref<platform::AudioClip> FinishSound;
    platform::Ref<platform::AudioClip> SpawnSound;

    // From the source object's world position to `target`; the camera is not read.
    virtual void Init(platform::GameObject* sourceObject, platform::Vector3 target,
                      platform::Camera* camera);
    virtual void Activate();
    virtual void PlaySpawnSound();
    virtual void PlayFinishSound();
    void Update() override;
    void OnDestroy() override { actived = false; }

  private:
    void Fly(float deltaTime);
    void Arrive();
    void Play(platform::AudioClip* clip);
};

}  // namespace Vorta
