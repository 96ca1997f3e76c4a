/*
 * Starts the run when the trigger fires. The level id decides between the booster selection and
 * the wrist device, and the gameplay HUD is asked to show before either. The hero is set running
 * at the end whichever way that went.
 */
#include "game/track/StartToRunTriggerModuleObject.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StartToRunTriggerModuleObject, "Vorta.StartToRunTriggerModuleObject") {}

namespace Vorta {

namespace {

// The first levels teach the run before boosters are offered.
constexpr std::array<std::string_view, 6> kLevelsWithoutBoosters = {
    "LVL_0001", "LVL_0002", "LVL_0003", "LVL_0004", "LVL_0005", "LVL_0015"};

// The first two levels keep the wrist device away until their own scripts bring it.
bool OffersTheDevice(const std::string& levelId) {
    // An empty id passes this test.
    return levelId != "LVL_0001" && levelId != "LVL_0002";
}

}  // namespace

void StartToRunTriggerModuleObject::LaunchTrigger() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    const std::string levelId = game->GetCurrentLevelId();
    // A missing level id counts as a level without boosters. LVL_0006 gets the pop-up, LVL_0015
    // the device, and LVL_0001 neither.
    const bool withoutBoosters =
        levelId.empty() || std::find(kLevelsWithoutBoosters.begin(), kLevelsWithoutBoosters.end(),
                                     levelId) != kLevelsWithoutBoosters.end();
    VortaGameplayGameMode* mode = game->CurrentGameplayGameMode();
    if (mode) mode->ShowHudGamePlay();
    if (!withoutBoosters) {
        // The device is not touched on this path.
        platform::Require(VortaPopUpManager::Instance())
            ->Show(int(VortaPopUpType::BoosterSelection), false);
    } else if (auto* hud = mode ? dynamic_cast<UIHUDGameplay*>(mode->UIHUDGameplay.Get()) : nullptr;
               hud && OffersTheDevice(levelId)) {
        hud->HideShiftcore(false, true, false);
    }
    PlexaRunnerEngine::PlayerManager* players = game->PlayerManager();
    // This does not depend on the HUD or the pop-up; it is skipped only when there is no player
    // manager or no hero.
    if (auto* hero = players ? players->PlayerController() : nullptr)
        hero->ChangeState(VortaPlayerStateEnum::Run);
}

}  // namespace Vorta
