#pragma once

#include <string>

#include "game/enemies/BossEnemyState.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// The tongue: after a delay it shoots back along the track, aimed at the hero's lane, takes the
// barrel with the lane's tag, comes back with it and leaves the scientist hurt. It runs on while
// the game is paused. No barrel with the tag: the tongue still brings one back. Without a tip
// the tongue never leaves.
class VortaFeralisAttackState : public BossEnemyState {
    PLATFORM_TYPE(VortaFeralisAttackState, BossEnemyState)

  public:
    float TongueDistance = 30.f;
    float TongueSpeed = 100.f;
    platform::Ref<platform::AudioClip> TongueSFX;
    // The tip the attack started from.
    platform::Ref<platform::Transform> InitialTongleTransform;
    float Delay = 0.8f;
    platform::Vector3 TongleDestination{0.f, 0.f, 0.f};
    bool GoBack = false;
    // The tag of the middle lane's barrel; the side lanes have their own.
    std::string BarrelTag = "FeralisBarrel";

    void StartState() override;
    void Update() override;

  private:
    // Out along -z until past the destination, then the barrel; true once turned back.
    bool Reach(platform::Transform* tip, float step);
    void Return(platform::Transform* tip, float step);
};

}  // namespace Vorta
