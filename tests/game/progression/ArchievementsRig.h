#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/progression/ArchievementController.h"
#include "game/progression/ArchievementsDataController.h"
#include "game/progression/ArchievementsManager.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// One catalogue record in the stored form.
std::string ArchievementRecord(const std::string& id, int type, const std::string& amount);
// The stored form of a catalogue of these records.
std::string ArchievementCatalogue(const std::vector<std::string>& records);

// The achievements in a test's world: a data manager serving `catalogue` as data kind 13 and the
// player record (preference "player"), the configuration's switch, and what the completions
// raised and showed.
class ArchievementsRig {
  public:
    static constexpr const char* PLAYER_PREF = "player";

    ArchievementsRig(platform::testing::TestWorld& world, const std::string& catalogue,
                     bool enabled = true);
    ~ArchievementsRig();
    ArchievementsRig(const ArchievementsRig&) = delete;
    ArchievementsRig& operator=(const ArchievementsRig&) = delete;

    void Configure(bool enabled);
    ArchievementsManager* Manager() { return ArchievementsManager::Instance(); }
    // The stored progress; -1 when none was ever stored.
    static float Progress(const std::string& id);
    // The notices shown, by achievement id, in creation order.
    std::vector<std::string> Toasts() const;
    // The trackers in the world, each as "object name/type name", in creation order.
    std::vector<std::string> Trackers() const;

    platform::testing::TestWorld& world;
    PlexaRunnerEngine::DataManager* data = nullptr;
    ArchievementsDataController* controller = nullptr;
    // The ids OnArchievementCompleted raised, in order.
    std::vector<std::string> completed;

  private:
    platform::Event<std::string>::Token token_ = 0;
};

}  // namespace Vorta::testing
