/*
 * Prepares the big robot for the part inside it: the launch turns off the door collider and swaps
 * Interior for InteriorModule at once, while DisableMesh hides the robot's mesh later. When few
 * lives are left it also replaces the robot's active state with a blank one. Without a robot
 * nothing happens.
 */
#include "game/enemies/BossInteriorControllerTrigger.h"

#include "game/enemies/BossEnemyState.h"
#include "game/enemies/VortaBigBotBossController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::BossInteriorControllerTrigger, "Vorta.BossInteriorControllerTrigger") {
    using Vorta::BossInteriorControllerTrigger;
    type.Field("timeToDisappearMesh", &BossInteriorControllerTrigger::timeToDisappearMesh);
    type.Method("DisableMesh", &BossInteriorControllerTrigger::DisableMesh);
}

namespace Vorta {

void BossInteriorControllerTrigger::LaunchTrigger() {
    // Kept in a member because DisableMesh needs it after the delay.
    boss = platform::World::Current().FindObjectOfType<VortaBigBotBossController>();
    VortaBigBotBossController* robot = boss.Get();
    if (!robot) return;
    if (robot->DoorCollider) robot->DoorCollider->SetEnabled(false);
    // Called by name, so the string has to match the method registered above.
    Invoke("DisableMesh", timeToDisappearMesh);
    if (robot->Interior) robot->Interior->SetActive(false);
    if (robot->InteriorModule) robot->InteriorModule->SetActive(true);
    if (robot->BossData.Lives <= LAST_LIVES) robot->ActiveStates = BlankState(*robot);
}

void BossInteriorControllerTrigger::DisableMesh() {
    if (boss && boss->Mesh) boss->Mesh->SetActive(false);
}

// The blank state gets no BossController here, so its own steps leave the robot unchanged.
BossEnemyState* BossInteriorControllerTrigger::BlankState(VortaBigBotBossController& robot) {
    // Outside the state parent, so the running state is not removed with it; it goes with the
    // robot.
    platform::GameObject* holder = platform::GameObject::Create("BlankState");
    holder->transform()->SetParent(robot.transform());
    return holder->AddComponent<BossEnemyState>();
}

}  // namespace Vorta
