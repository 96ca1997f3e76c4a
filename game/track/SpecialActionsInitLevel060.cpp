/*
 * Starts a boss level by copying the boss template, placing the copy relative to the hero and then
 * initialising it, so Init already sees the final position.
 */
#include "game/track/SpecialActionsInitLevel060.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel060, "Vorta.SpecialActionsInitLevel060") {
    using Vorta::SpecialActionsInitLevel060;
    type.Field("BossPath", &SpecialActionsInitLevel060::BossPath);
    type.Field("IntantiateDistance", &SpecialActionsInitLevel060::IntantiateDistance);
}

namespace Vorta {

void SpecialActionsInitLevel060::StartLevelAction() {
    auto* boss = platform::Resources::Load<VortaBossEnemyController>(BossPath);
    if (!boss) return;
    platform::GameObject* instance = platform::Object::Instantiate(boss->gameObject());
    PlexaRunnerEngine::PlayerController* hero = Hero();
    if (!hero) return;
    // The offset is subtracted: with the hero at (0, 0, 0), offset (1.5, 3, 0) and distance 20,
    // the boss stands at (-1.5, -3, 20).
    instance->transform()->SetPosition(hero->transform()->position() - bossOffset_ +
                                       platform::Vector3{0.f, 0.f, 1.f} * IntantiateDistance);
    instance->GetComponent<VortaBossEnemyController>()->Init();
}

}  // namespace Vorta
