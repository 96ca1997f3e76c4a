#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// A breakable box on the track: breaking it pays ten coins at once and spills coin objects
// that fly to the hero; the box goes shortly after. A thrown box flies along the track on a
// height curve and breaks at the end of its throw.
class VortaDestructibleBoxController : public PlexaRunnerEngine::DestructibleObject {
    PLATFORM_TYPE(VortaDestructibleBoxController, PlexaRunnerEngine::DestructibleObject)

  public:
    static constexpr const char* TRIGGER_BREAK_BOX = "Break";
    static constexpr float COINS_FOR_DESTROY = 10.f;

    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::GameObject> BoxMesh;
    // Template of the spilled coins.
    platform::Ref<platform::GameObject> Coin;
    // Seconds from the break to the removal.
    float DestroyDelay = 0.2f;
    // Units per second of a throw.
    float GoBackSpeed = 100.f;
    float GoBackDistance = 0.f;
    // Height profile of a throw over time, scaled by CurveHeight.
    platform::AnimationCurve MoveCurve;
    float CurveHeight = 0.f;
    // Switched on for a throw, so that what the box hits is hurt.
    platform::Ref<platform::GameObject> EnviromentDetector;
    // A side or drop attack of a character that avoids attacks still breaks the box.
    bool CanBeDestroyedWithKade = false;
    float TotalDistance = 100.f;
    float CurrentTime = 0.f;
    float LastHeight = 0.f;
    bool GoBack = false;

    // Listens for the run going on after a death, for the box's whole life.
    void Awake() override;
    void OnDestroy() override { UnbindContinue(); }
    // Breaks the box, once: later hits before its removal neither pay nor spill again.
    void GetHurt(int attack, bool applyPushIfPossible) override;
    void Update() override;
    // Throws the box to the depth of `position`; the zero vector keeps TotalDistance.
    virtual void ThrowObject(platform::Vector3 position);
    virtual void DisableBox();
    virtual void DestroyBox();
    virtual void CreateCoins();
    // The hero's fatal contact may have switched the box's colliders off: after a continue the
    // box is solid again.
    virtual void HandleOnContinueGame();

  private:
    void UnbindContinue();

    bool broken_ = false;
};

}  // namespace Vorta
