#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// A breakable box on the track: breaking it pays ten coins at once and spills coin objects
// that fly to the hero; the box goes shortly after.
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
    // A side or drop attack of a character that avoids attacks still breaks the box.
    bool CanBeDestroyedWithKade = false;

    // Breaks the box, once: later hits before its removal neither pay nor spill again.
    void GetHurt(int attack, bool applyPushIfPossible) override;
    virtual void DisableBox();
    virtual void DestroyBox();
    virtual void CreateCoins();

  private:
    bool broken_ = false;
};

}  // namespace Vorta
