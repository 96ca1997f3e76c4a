#pragma once

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"

namespace Vorta {

class EnemyEnviromentCollisionDetector;
class VortaEnemySounds;

// The game's enemy: state sounds heard only near the hero, a night tint, a shadow hidden high
// above the track, its box switched off once the hero is past, and throws down the track.
class VortaEnemyController : public PlexaRunnerEngine::EnemyController {
    PLATFORM_TYPE(VortaEnemyController, PlexaRunnerEngine::EnemyController)

  public:
    static constexpr const char* MATERIAL_TINT_PARAM_NAME = "_night";
    static constexpr float MATERIAL_TINT_PARAM_VALUE = 1.f;

    static platform::Event<> OnEnemyAvoided;
    static platform::Event<> OnEnemyShooting;

    platform::Ref<platform::GameObject> Shadow;
    float DefaultThrownDistance = 80.f;
    // Shown while the enemy is pushed back, so that it hurts what it runs into.
    platform::Ref<EnemyEnviromentCollisionDetector> EnviromentDetector;
    platform::Ref<VortaEnemySounds> EnemySoundList;
    // Tinted on night maps, in the enemy's own copy: the asset stays as it is for day levels.
    platform::Ref<platform::Material> EnemyMaterial;
    // The four-armed alien's roll throws it down the track rather than hurting it.
    bool CanBeThrow = true;

    void DestroyObject() override;
    void NotifyAvoided() override;
    void ShootCollided() override;
    void Init() override;
    void ChangeState(int newStateId, bool finishCurrentState) override;
    // Pushed back to the depth of `position`; the zero vector lengthens the configured push-back
    // by DefaultThrownDistance for good.
    virtual void ThrowEnemy(platform::Vector3 position);
    // Near enough the hero for its sounds: at most 6 to his left and 6 above him.
    virtual bool isVisibleByKade();
    virtual void ChangeEnemyMaterialByAdventure();
    virtual void CheckIfPlayerPased();
    void RaiseOnEnemyShooting();
    void Update() override { CheckIfPlayerPased(); }

  protected:
    // A copy of `effect` at the attack point, shown and played; nothing without an effect.
    void PlayAtAttackPoint(platform::ParticleSystem* effect);

  private:
    // Taken at Init: the passed-hero check runs every frame.
    platform::Ref<platform::BoxCollider> box_;
};

}  // namespace Vorta
