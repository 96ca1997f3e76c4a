#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "app/RunSummary.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/TrackReadingPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/MetersMissionController.h"
#include "game/progression/MissionManager.h"
#include "game/track/LevelFinishedTriggerModuleObject.h"
#include "game/ui/base/UIWindowController.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

constexpr int kMenu = 2;
// Game seconds; the longest level takes under five minutes.
constexpr double kLongestRun = 600.0;

// A level and the seed of the run's random source: the default one and two others, none
// chosen for the player's sake.
struct LevelRun {
    std::string level;
    int seed = 0;
};

void PrintTo(const LevelRun& run, std::ostream* out) {
    *out << run.level << " on seed " << run.seed;
}

constexpr int kSeeds[] = {0, 2, 7};

// Every packaged level, as the level catalogue lists them, on each seed.
std::vector<LevelRun> PackagedLevelRuns() {
    std::ifstream file(std::string(VORTA_TEST_RESOURCES) + "/GameData/levelsdata.json");
    const auto data = nlohmann::json::parse(file, nullptr, false);
    std::vector<LevelRun> runs;
    if (data.is_discarded()) return runs;
    for (const auto& level : data["levels"]["levels"])
        for (int seed : kSeeds) runs.push_back({level["id"].get<std::string>(), seed});
    return runs;
}

// A returning player's game, its random source seeded as `vorta --seed` does, from the cold
// start to the menu in scene 3; the level is then chosen there and played by the test player
// who reads the track.
class LevelPlaythrough : public ::testing::TestWithParam<LevelRun> {
  protected:
    LevelPlaythrough() {
        platform::Random::InitState(GetParam().seed);
        testing::StoreReturningPlayer();
        // A player acts once the loading screen has gone.
        inScene3 = testing::ColdStartToSceneThree(world);
        game = VortaGameManager::Instance();
        completedToken = MissionManager::OnMissionCompleted.Subscribe([this](MissionController* c) {
            if (dynamic_cast<MetersMissionController*>(c) && metresAtCompletion < 0.f)
                metresAtCompletion = Hero()->transform()->position().z;
        });
        transformedToken = TransformationManager::OnTransformationStart.Subscribe(
            [this](PlexaRunnerEngine::GameCharacter*) { ++transformations; });
    }
    ~LevelPlaythrough() override {
        MissionManager::OnMissionCompleted.Unsubscribe(completedToken);
        TransformationManager::OnTransformationStart.Unsubscribe(transformedToken);
    }

    PlexaRunnerEngine::PlayerController* Hero() const {
        return game->VortaPlayerManager()->PlayerController();
    }

    static bool RunOver() {
        const auto top = vorta_app::RunSummary::TopPopUp();
        return top == int(VortaPopUpType::LevelCompleted) ||
               top == int(VortaPopUpType::LevelFailed) || top == int(VortaPopUpType::Continue);
    }

    // Frames at the game's rate until the run has ended, the test player reading the track
    // before each.
    void Play() {
        const double end = platform::Time::unscaledTime() + kLongestRun;
        while (platform::Time::unscaledTime() < end && !RunOver()) {
            player->Frame();
            world.StepFrames(1);
        }
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    std::unique_ptr<testing::TrackReadingPlayer> player;
    bool inScene3 = false;
    platform::Event<MissionController*>::Token completedToken = 0;
    float metresAtCompletion = -1.f;
    platform::Event<PlexaRunnerEngine::GameCharacter*>::Token transformedToken = 0;
    int transformations = 0;
};

TEST_P(LevelPlaythrough, ACompetentPlayerFinishesTheLevelAliveWithCoins) {
    ASSERT_TRUE(inScene3);
    ASSERT_TRUE(game->CurrentGameMode());
    ASSERT_EQ(game->CurrentGameMode()->GameModeType, kMenu);
    // The level is chosen from the main menu the returning player sees.
    auto* menu = dynamic_cast<VortaMenuGameMode*>(game->CurrentGameMode());
    ASSERT_TRUE(menu);
    UIWindowController* mainMenu = menu->UIHUDMainMenu.Get();
    ASSERT_TRUE(mainMenu);
    EXPECT_TRUE(mainMenu->gameObject()->activeInHierarchy());
    const std::string& level = GetParam().level;
    SCOPED_TRACE(level + " on seed " + std::to_string(GetParam().seed));
    player = std::make_unique<testing::TrackReadingPlayer>(*game);
    game->GoToLevel(level);
    Play();
    SCOPED_TRACE("the hero " + player->Where());

    const auto summary = vorta_app::RunSummary::Read();
    ASSERT_EQ(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelCompleted))
        << summary.dump();
    EXPECT_EQ(summary["level"], level);
    EXPECT_NE(summary["hero_state"], VortaPlayerStateEnum::Die);
    EXPECT_NE(summary["hero_state"], VortaPlayerStateEnum::LoseLife);
    EXPECT_FALSE(game->VortaPlayerManager()->IsDied());
    EXPECT_GT(summary["coins_run"].get<double>(), 0.0);
    // The run ended where the level does: at its finish trigger.
    auto* finish = platform::World::Current().FindObjectOfType<LevelFinishedTriggerModuleObject>();
    ASSERT_TRUE(finish);
    EXPECT_NEAR(summary["meters"].get<double>(), finish->transform()->position().z, 1.0);
    // Level 10 teaches the transformation: the tap on the HUD's option turns the hero.
    EXPECT_EQ(player->TransformationAsked(), level == "LVL_0010");
    if (player->TransformationAsked()) {
        EXPECT_GE(transformations, 1);
    }

    // Every condition of the level is within such a run; the distance is met where it lies.
    MissionManager* missions = game->MissionManager();
    ASSERT_TRUE(missions);
    ASSERT_FALSE(missions->MissionControllers.empty());
    for (const auto& tracker : missions->MissionControllers) {
        SCOPED_TRACE(tracker->gameObject()->name());
        EXPECT_TRUE(tracker->IsCompleted()) << summary.dump();
        if (dynamic_cast<MetersMissionController*>(tracker.Get())) {
            EXPECT_NEAR(metresAtCompletion, tracker->MissionData->Quantity, 1.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AdventureLevels, LevelPlaythrough,
                         ::testing::ValuesIn(PackagedLevelRuns()),
                         [](const ::testing::TestParamInfo<LevelRun>& info) {
                             return info.param.level + "_Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace Vorta
