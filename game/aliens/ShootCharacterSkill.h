#pragma once

#include <string>

#include "game/aliens/CharacterProjectile.h"
#include "game/aliens/VortaGameCharacterSkill.h"
#include "game/hero/VortaEnemyDetector.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {
class ModuleObject;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// A skill that fires the character's projectile at each use: the nearest enemy in the hero's
// shooting range with a free line of sight is the target, its attack point taken at the use;
// without one (no detector, detection off, nobody in range, an obstacle in the way) the shot
// goes straight ahead. It leaves after `ShootProjectileDelay` from just above and ahead of the
// hero where he is then; destroying the skill in the meantime cancels it. No projectile
// template: nothing is fired.
class ShootCharacterSkill : public VortaGameCharacterSkill {
    PLATFORM_TYPE(ShootCharacterSkill, VortaGameCharacterSkill)

  public:
    static constexpr const char* PROJECTILES_PATH = "Models/Projectiles/";
    static constexpr const char* ENEMY_LAYER = "Enemy";
    // From the hero: one unit up, one and a half ahead.
    static constexpr platform::Vector3 SHOT_OFFSET{0.f, 1.f, 1.5f};

    // The character's transform when left empty.
    platform::Ref<platform::Transform> ShotSource;
    float ShootProjectileDelay = 1.f;
    // Off: always straight ahead.
    bool DetectEnemies = true;
    // Set at Init from the character configuration's attack projectile path.
    std::string ProjectilePath;
    platform::Ref<CharacterProjectile> ProjectilePrefab;
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void Init() override;
    void UseAction() override;
    // Waits the delay, then shoots from where the source is at that moment.
    virtual platform::Routine ShootProjectileCoroutine(
        platform::Ref<platform::Transform> shotSource, platform::Vector3 destination);
    // One projectile towards `destination` (zero: none); its start is the hero's, not
    // `shotPosition`.
    virtual void ShootProjectile(platform::Vector3 shotPosition, platform::Vector3 destination);

  protected:
    // The delayed shot at that point (zero: straight).
    void StartShot(platform::Vector3 destination);
    // Where a shot at that enemy aims: its attack point, else where it stands.
    static platform::Vector3 AimPoint(const PlexaRunnerEngine::ModuleObject* enemy);
    // A copy of the template placed at `at` and launched; nothing without a template.
    void Fire(platform::Vector3 at, platform::Vector3 destination);
    platform::Vector3 HeroPosition() const;
};

}  // namespace Vorta
