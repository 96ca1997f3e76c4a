#include "game/track/StartToRunTriggerModuleObject.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StartToRunTriggerModuleObject, "Vorta.StartToRunTriggerModuleObject") {}

namespace Vorta {

namespace {

// The first levels teach the run before boosters are offered.
constexpr std::array<std::string_view, 6> kLevelsWithoutBoosters = {
    "LVL_0001", "LVL_0002", "LVL_0003", "LVL_0004", "LVL_0005", "LVL_0015"};

}  // namespace

void StartToRunTriggerModuleObject::LaunchTrigger() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    const std::string levelId = game->GetCurrentLevelId();
    const bool withoutBoosters =
        levelId.empty() || std::find(kLevelsWithoutBoosters.begin(), kLevelsWithoutBoosters.end(),
                                     levelId) != kLevelsWithoutBoosters.end();
    if (!withoutBoosters)
        platform::Require(VortaPopUpManager::Instance())
            ->Show(int(VortaPopUpType::BoosterSelection), false);
    PlexaRunnerEngine::PlayerManager* players = game->PlayerManager();
    if (auto* hero = players ? players->PlayerController() : nullptr)
        hero->ChangeState(VortaPlayerStateEnum::Run);
}

}  // namespace Vorta
