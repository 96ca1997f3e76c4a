/*
 * Splits the boss's throws between itself and a buddy, and lets states copy their animation to
 * that buddy. InstantiateProjectiles chooses by lives, and ShootProjectiles sends the throw either
 * to ShootBuddyProjectile or to the base class. The states call the static MirrorToBuddy with
 * whatever boss they have, so they need not know whether it has a buddy.
 */
#include "game/enemies/VortaJestrikPasiveBossController.h"

#include "game/enemies/VortaEnemyProjectile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"

PLATFORM_REGISTER(Vorta::VortaJestrikPasiveBossController,
                  "Vorta.VortaJestrikPasiveBossController") {
    using Vorta::VortaJestrikPasiveBossController;
    type.Field("ClownBuddyAnimator", &VortaJestrikPasiveBossController::ClownBuddyAnimator);
    type.Field("ClownBuddyShootPosition",
               &VortaJestrikPasiveBossController::ClownBuddyShootPosition);
    type.Field("ClownBuddyShootProjectilePath",
               &VortaJestrikPasiveBossController::ClownBuddyShootProjectilePath);
}

namespace Vorta {

void VortaJestrikPasiveBossController::InstantiateProjectiles() {
    const int lives = BossData.Lives;
    if (lives == 2)
        ShootProjectiles(ProjectileStage2Path, false);
    else if (lives == 1)
        ShootProjectiles(ClownBuddyShootProjectilePath, true);
    else
        ShootProjectiles(ProjectileStage1Path, false);
}

void VortaJestrikPasiveBossController::ShootProjectiles(std::string path, bool isBuddyShoot) {
    // A buddy throw ignores the path argument, since ShootBuddyProjectile reads
    // ClownBuddyShootProjectilePath itself.
    if (isBuddyShoot)
        ShootBuddyProjectile();
    else
        VortaJestrikBossController::ShootProjectiles(std::move(path), false);
}

void VortaJestrikPasiveBossController::ShootBuddyProjectile() {
    if (ClownBuddyShootProjectilePath.empty()) return;
    auto* bomb = platform::Resources::Load<VortaEnemyProjectile>(ClownBuddyShootProjectilePath);
    if (!bomb) return;
    // Without a shoot position for the buddy, the bomb appears at the boss's own position.
    const platform::Transform* from =
        ClownBuddyShootPosition ? ClownBuddyShootPosition.Get() : transform();
    platform::Object::Instantiate(bomb->gameObject(), from->position(), platform::Identity);
}

void VortaJestrikPasiveBossController::MirrorToBuddy(VortaBossEnemyController* boss,
                                                     const std::vector<std::string>& triggers) {
    // The cast gives null for a null boss or one of another class, so such callers simply fire
    // nothing.
    auto* passive = dynamic_cast<VortaJestrikPasiveBossController*>(boss);
    platform::Animator* buddy = passive ? passive->ClownBuddyAnimator.Get() : nullptr;
    if (buddy && !triggers.empty() && !triggers.front().empty())
        buddy->SetTrigger(triggers.front());
}

}  // namespace Vorta
