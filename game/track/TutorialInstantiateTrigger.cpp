/*
 * Loads a tutorial when the trigger fires on a level that teaches one. While enabled, the trigger
 * listens for the daily challenge going off and remembers it in CardsActive. LaunchTrigger passes
 * that flag to TeachesOn, where it matters on the daily card level alone.
 */
#include "game/track/TutorialInstantiateTrigger.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/TutorialManager.h"
#include "game/track/DailyChallengeCollectible.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::TutorialInstantiateTrigger, "Vorta.TutorialInstantiateTrigger") {
    type.Field("TutorialId", &Vorta::TutorialInstantiateTrigger::TutorialId);
}

namespace Vorta {

namespace {

constexpr std::array<std::string_view, 8> kTutorialLevels = {
    "LVL_0001", "LVL_0002", "LVL_0003", "LVL_0004", "LVL_0005", "LVL_0010", "LVL_0015", "LVL_0030"};
constexpr std::string_view kDailyCardsLevel = "LVL_0007";

}  // namespace

// A pooled trigger placed again starts a new run's watch for the daily card.
void TutorialInstantiateTrigger::OnEnable() {
    TriggerModuleObject::OnEnable();
    // Reset before subscribing, so a flag cleared in an earlier use does not carry over.
    CardsActive = true;
    DailyChallengeCollectible::OnDailyChallengeOff.Subscribe(
        this, &TutorialInstantiateTrigger::HandleOnDailyChallengeOff);
}

void TutorialInstantiateTrigger::OnDisable() {
    // Pairs with the subscription in OnEnable, since the event is static and outlives this
    // trigger's use.
    DailyChallengeCollectible::OnDailyChallengeOff.Unsubscribe(
        this, &TutorialInstantiateTrigger::HandleOnDailyChallengeOff);
    TriggerModuleObject::OnDisable();
}

void TutorialInstantiateTrigger::LaunchTrigger() {
    VortaGameManager* game = VortaGameManager::Instance();
    const std::string levelId = game ? game->GetCurrentLevelId() : std::string();
    if (levelId.empty() || !TeachesOn(levelId, CardsActive)) return;
    TutorialManager* tutorials = platform::Require(TutorialManager::Instance());
    // The manager is initialised before the tutorial is loaded into it.
    tutorials->Init(false);
    tutorials->LoadTutorial(TutorialId);
}

bool TutorialInstantiateTrigger::TeachesOn(const std::string& levelId, bool cardsActive) {
    // These levels teach whatever the card flag or the configuration says.
    if (std::find(kTutorialLevels.begin(), kTutorialLevels.end(), levelId) != kTutorialLevels.end())
        return true;
    if (levelId != kDailyCardsLevel || !cardsActive) return false;
    VortaConfigManager* config = VortaConfigManager::Instance();
    // A missing configuration counts as the challenge being switched off.
    return config && config->AppConfig && config->AppConfig->DailyChallengeEnabled();
}

}  // namespace Vorta
