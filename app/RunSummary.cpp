/*
 * Takes a snapshot of the game as JSON by finding its managers and hero in the current world, and
 * tells which pop-up is on top. Read looks up the owners first and then writes the fields, each
 * with a fallback for an owner that is missing. Nothing is cached between calls, so each answer
 * describes the moment it was asked for; GameRun asks for the top pop-up after a frame when it
 * awaits one.
 */
#include "app/RunSummary.h"

#include <cmath>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameplayGameMode.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/EnumInfo.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/storage/Prefs.h"

namespace vorta_app {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The manager that answers for T: a game class that took a manager over leaves the instance
// it replaced on its object, switched off.
template <class T>
T* Live() {
    for (T* found : platform::World::Current().FindObjectsOfType<T>())
        if (found->enabled()) return found;
    return nullptr;
}

}  // namespace

ordered_json RunSummary::Read() {
    const platform::Scene scene = platform::SceneManager::GetActiveScene();
    auto* registry = Live<PlexaRunnerEngine::GameManager>();
    auto* players = Live<PlexaRunnerEngine::PlayerManager>();
    PlexaRunnerEngine::GameMode* mode = registry ? registry->CurrentGameMode() : nullptr;
    // Casting a null mode gives null too, so having no mode and having a mode of another type both
    // lead to an empty level.
    auto* gameplay = dynamic_cast<PlexaRunnerEngine::GameplayGameMode*>(mode);
    PlexaRunnerEngine::ScoreManager* score = registry ? registry->ScoreManager() : nullptr;
    const PlexaRunnerEngine::PlayerData* record = players ? players->Player().get() : nullptr;
    auto* hero = platform::World::Current().FindObjectOfType<PlexaRunnerEngine::PlayerController>();
    PlexaRunnerEngine::PlayerState* state = hero ? hero->CurrentState() : nullptr;

    ordered_json summary;
    // A default json is null, which keeps a scene without a build index apart from scene 0.
    summary["scene"] = scene.buildIndex() >= 0 ? json(scene.buildIndex()) : json();
    summary["game_mode"] = mode ? mode->GameModeType : 0;
    summary["level"] = gameplay ? gameplay->LevelIdToInit : std::string();
    summary["hero_state"] = state ? json(state->Id) : json();
    // Both branches are json so that they share a type; a missing hero reads as null, not as a
    // hero standing at 0.
    summary["meters"] = hero ? json(hero->transform()->position().z) : json();
    summary["coins_run"] = score ? score->Coins() : 0.f;
    summary["score"] = score ? score->Score() : 0.f;
    summary["lives"] = record ? record->Lives : 0.f;
    // Read from the hero's own data, while "lives" comes from the player record, so the two can
    // differ.
    summary["hero_lives"] = hero ? json(hero->Data.Lives) : json();
    summary["popups"] = OpenPopUps();
    summary["frames"] = platform::Time::frameCount();
    // Rounded to whole microseconds to drop the noise of summed frame times: 12.3000000004 prints
    // as 12.3.
    summary["game_seconds"] = std::round(platform::Time::unscaledTime() * 1e6) / 1e6;
    summary["player"] = StoredPlayerText();
    return summary;
}

json RunSummary::OpenPopUps() {
    json names = json::array();
    if (auto* popUps = Live<PlexaRunnerEngine::PopUpManager>())
        for (const auto& window : popUps->PopUpQueue())
            if (window)
                names.push_back(
                    platform::EnumName(static_cast<Vorta::VortaPopUpType>(window->PopUpType)));
    return names;
}

std::optional<int> RunSummary::TopPopUp() {
    auto* popUps = Live<PlexaRunnerEngine::PopUpManager>();
    if (!popUps) return std::nullopt;
    const auto& open = popUps->PopUpQueue();
    // The top is at the back. Null entries are passed over, as in OpenPopUps, so a stack of type 3
    // followed by a null answers 3.
    for (auto window = open.rbegin(); window != open.rend(); ++window)
        if (*window) return (*window)->PopUpType;
    return std::nullopt;
}

std::string RunSummary::StoredPlayerText() {
    auto* controller =
        platform::World::Current().FindObjectOfType<PlexaRunnerEngine::PlayerDataController>();
    // Without a controller or a preference name there is no key to look up, so the text is empty.
    if (!controller || controller->PlayerPrefName.empty()) return {};
    return platform::Prefs::GetString(controller->PlayerPrefName);
}

}  // namespace vorta_app
