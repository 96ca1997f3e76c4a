#pragma once

#include <string>

#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

class BossEnemyState;

// The big robot: called in by a track trigger, it flies in from behind the camera, lands, takes
// off and leaves, each step moved on by the trigger objects it meets; its door leads to an
// interior where crystal buttons hurt it. Its states chain through their templates'
// transitions, and every trigger it touches reaches the running state. Missing effects and
// parts are skipped.
class VortaBigBotBossController : public VortaBossEnemyController {
    PLATFORM_TYPE(VortaBigBotBossController, VortaBossEnemyController)

  public:
    platform::Ref<platform::ParticleSystem> FlyingBotsFX;
    // The thrust fire.
    platform::Ref<platform::GameObject> Fire;
    platform::Ref<platform::ParticleSystem> DustParticle;
    // The interior track piece, shown once the hero is inside.
    platform::Ref<platform::GameObject> InteriorModule;
    platform::Ref<platform::GameObject> Mesh;
    // The interior shell seen from outside.
    platform::Ref<platform::GameObject> Interior;
    // The door the hero runs into: on while landed or taking off.
    platform::Ref<platform::BoxCollider> DoorCollider;
    platform::Ref<platform::ParticleSystem> DeadExplosions;
    platform::Ref<platform::ParticleSystem> DeadSmoke;
    // Shown at every state change, hidden on a continue while the robot cannot be hurt.
    platform::Ref<platform::GameObject> ADV1_BossBot;
    // Carried by the templates; not read.
    bool DebugStopMovement = false;

    VortaBigBotBossController() { CanGetHurt = true; }

    void Init() override;
    void BindEvents() override;
    void UnBindEvents() override;
    void ChangeState(int newStateId) override;
    virtual void EnableThrustFX(bool enable);
    virtual void ShowDeadExplosions(bool show);
    virtual void ShowDeadSmoke(bool show);
    virtual void HandleOnContinueGame();
    // The flying bots are seen only while the game runs.
    void PauseState(bool pause);

    // The robot that owns `state`; none for another boss or none.
    static VortaBigBotBossController* Owning(const BossEnemyState& state);
    // The robot that a robot trigger drives: the scene object tagged "Boss", when it is one.
    static VortaBigBotBossController* Tagged();
    // Brings the robot in behind and above the main camera: the tagged one, else a new one from
    // the template at `bossPath` (`created` says which). None for an empty path or a template
    // that does not load.
    static VortaBigBotBossController* CallIn(const std::string& bossPath, bool& created);
};

}  // namespace Vorta
