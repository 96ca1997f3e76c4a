/*
 * Builds an achievements setup inside a test world and reads back what it did. Two free functions
 * write catalogue text, which the constructor hands to a data controller placed beside a player
 * controller under one data manager. It then sets the configuration switch and subscribes to the
 * completion event, whose ids gather in the completed list. The readers for progress, notices and
 * trackers look into the preferences and the world afresh at each call, so the world has to
 * outlive the rig.
 */
#include "game/progression/ArchievementsRig.h"

#include <memory>

#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/ui/hud/UIArchievementMissionController.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"

namespace Vorta::testing {

// Values are pasted in unescaped, so an id or amount must hold no quote or backslash. For "a", 2
// and "5" the result is {"id":"a","type":"2","amount":"5"}, with the number quoted too.
std::string ArchievementRecord(const std::string& id, int type, const std::string& amount) {
    return R"({"id":")" + id + R"(","type":")" + std::to_string(type) + R"(","amount":")" + amount +
           R"("})";
}

std::string ArchievementCatalogue(const std::vector<std::string>& records) {
    std::string list;
    for (const std::string& record : records) list += (list.empty() ? "" : ",") + record;
    return R"({"achievements":{"achievements":[)" + list + "]}}";
}

ArchievementsRig::ArchievementsRig(platform::testing::TestWorld& world,
                                   const std::string& catalogue, bool enabled)
    : world(world) {
    data = world.Create("DataManager")->AddComponent<PlexaRunnerEngine::DataManager>();
    controller = world.Create("Archievements", data->gameObject())
                     ->AddComponent<ArchievementsDataController>();
    controller->ControllerType = static_cast<int>(VortaDataControllerType::Archievements);
    auto* player = world.Create("Player", data->gameObject())
                       ->AddComponent<PlexaRunnerEngine::PlayerDataController>();
    player->ControllerType = static_cast<int>(PlexaRunnerEngine::DataControllerType::Player);
    player->PlayerPrefName = PLAYER_PREF;
    // The data manager reads its packaged texts once; the test's catalogue replaces them.
    data->Init(false);
    controller->SetData(catalogue);
    Configure(enabled);
    // The handler captures this, so the token is kept for the destructor to end the subscription
    // before the rig is gone.
    token_ = ArchievementController::OnArchievementCompleted.Subscribe(
        [this](const std::string& id) { completed.push_back(id); });
}

ArchievementsRig::~ArchievementsRig() {
    ArchievementController::OnArchievementCompleted.Unsubscribe(token_);
}

void ArchievementsRig::Configure(bool enabled) {
    auto app = std::make_shared<AppConfigData>();
    app->achievementsEnabled = enabled;
    // The whole configuration object is replaced, so settings other than this switch go back to
    // their defaults. Without a manager nothing is set.
    if (auto* config = VortaConfigManager::Instance()) config->AppConfig = app;
}

float ArchievementsRig::Progress(const std::string& id) {
    return platform::Prefs::HasKey(id) ? platform::Prefs::GetFloat(id) : -1.f;
}

std::vector<std::string> ArchievementsRig::Toasts() const {
    std::vector<std::string> ids;
    for (auto* toast : world.world().FindObjectsOfType<UIArchievementMissionController>())
        ids.push_back(toast->ArchievementID);
    return ids;
}

std::vector<std::string> ArchievementsRig::Trackers() const {
    std::vector<std::string> found;
    for (auto* tracker : world.world().FindObjectsOfType<ArchievementController>())
        found.push_back(tracker->gameObject()->name() + "/" + tracker->GetType().Name());
    return found;
}

}  // namespace Vorta::testing
