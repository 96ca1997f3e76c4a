#pragma once

#include <string>
#include <vector>

#include "game/enemies/VortaJestrikBossController.h"
#include "platform/anim/Animator.h"

namespace Vorta {

// The clown with a buddy beside it, who mirrors its moves and throws the last life's bomb.
class VortaJestrikPasiveBossController : public VortaJestrikBossController {
    PLATFORM_TYPE(VortaJestrikPasiveBossController, VortaJestrikBossController)

  public:
    platform::Ref<platform::Animator> ClownBuddyAnimator;
    platform::Ref<platform::Transform> ClownBuddyShootPosition;
    std::string ClownBuddyShootProjectilePath;

    void InstantiateProjectiles() override;
    // The buddy's throw goes from the buddy; any other as the plain clown's.
    void ShootProjectiles(std::string path, bool isBuddyShoot) override;
    // The buddy's bomb falls by itself: no collider switched on, no launch.
    virtual void ShootBuddyProjectile();

    // When `boss` has a buddy, fires the first of `triggers` on the buddy's animator; an empty
    // list or name fires nothing.
    static void MirrorToBuddy(VortaBossEnemyController* boss,
                              const std::vector<std::string>& triggers);
};

}  // namespace Vorta
