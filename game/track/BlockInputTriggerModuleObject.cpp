/*
 * Both entry points end in CheckListenEvents, which reads InputsEnabled and either disables the
 * hero's listen event or restores it. The launch is filtered by level id; the controller hit is
 * not.
 */
#include "game/track/BlockInputTriggerModuleObject.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BlockInputTriggerModuleObject, "Vorta.BlockInputTriggerModuleObject") {
    using Vorta::BlockInputTriggerModuleObject;
    type.Field("InputsEnabled", &BlockInputTriggerModuleObject::InputsEnabled);
    type.Field("ReturnInput", &BlockInputTriggerModuleObject::ReturnInput);
}

namespace Vorta {

void BlockInputTriggerModuleObject::LaunchTrigger() {
    VortaGameManager* game = VortaGameManager::Instance();
    // Without a game manager the id is empty and matches neither level, so the launch does
    // nothing.
    const std::string levelId = game ? game->GetCurrentLevelId() : std::string();
    if (levelId == "LVL_0001" || levelId == "LVL_0002") CheckListenEvents();
}

void BlockInputTriggerModuleObject::Collide(const platform::ControllerColliderHit& hit) {
    TriggerModuleObject::Collide(hit);
    CheckListenEvents();
}

void BlockInputTriggerModuleObject::CheckListenEvents() {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    // A missing manager or player casts to null, and so does a controller of another type; all end
    // at the check below.
    auto* hero =
        dynamic_cast<VortaPlayerController*>(players ? players->PlayerController() : nullptr);
    if (!hero) return;
    if (!InputsEnabled) {
        hero->DisableListenEvent();
        return;
    }
    hero->RestoreListenEvent();
    if (ReturnInput) hero->RestoreInputsWhenUnpaused = true;
}

}  // namespace Vorta
