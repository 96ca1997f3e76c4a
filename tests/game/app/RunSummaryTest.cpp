/*
 * Checks the JSON summary of a run, first in a world with no game in it and then with a run in
 * progress. The summary takes no arguments and finds the live managers, hero and stored player
 * record by itself, so the fixture has to register or store each of them before it is read. The
 * values differ between owners that could be confused, such as the player's 4 lives and the hero's
 * 2. The fixture's objects also listen to class-level events, so they are switched off before the
 * scene is torn down.
 */
#include "app/RunSummary.h"

#include <gtest/gtest.h>

#include <vector>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/storage/Prefs.h"

namespace vorta_app {
namespace {

using nlohmann::json;
using Vorta::VortaPopUpType;

// The empty values are not alike: counters and the mode fall back to 0 and texts to an empty
// string, while what belongs to the hero is null, so that no hero can be told from a hero at 0
// metres or with 0 lives.
TEST(RunSummary, AWorldWithoutTheGameGivesTheEmptyValues) {
    platform::testing::TestWorld world;
    world.StepFrames(3);
    const auto summary = RunSummary::Read();
    EXPECT_EQ(summary["game_mode"], 0);
    EXPECT_EQ(summary["level"], "");
    EXPECT_TRUE(summary["hero_state"].is_null());
    EXPECT_TRUE(summary["meters"].is_null());
    EXPECT_EQ(summary["coins_run"], 0);
    EXPECT_EQ(summary["score"], 0);
    EXPECT_EQ(summary["lives"], 0);
    EXPECT_TRUE(summary["hero_lives"].is_null());
    EXPECT_EQ(summary["popups"], json::array());
    EXPECT_EQ(summary["frames"], 3);
    EXPECT_EQ(summary["player"], "");
    EXPECT_EQ(RunSummary::TopPopUp(), std::nullopt);
}

// A run in progress: the player record stored, a gameplay mode on its level with the run's score
// manager, the hero on his way and two pop-ups open over a third that was destroyed.
class RunInProgress : public ::testing::Test {
  protected:
    RunInProgress() {
        players = scene.Players();
        players->Player()->Lives = 4.f;
        // Saved, not just set in memory, because the summary's player field is compared with the
        // stored text.
        players->SavePlayer();

        score = scene.world.Create("Score")->AddComponent<PlexaRunnerEngine::ScoreManager>();
        auto* run = scene.world.Create("Run")->AddComponent<Vorta::VortaGameplayGameMode>();
        run->GameModeType = 3;
        run->LevelIdToInit = "LVL_0004";
        run->ScoreManager = score;
        PlexaRunnerEngine::GameManager::Instance()->SetCurrentGameMode(run);
        // After the mode's start, which zeroes the run's counters.
        score->CollectCoins(12.f, 1.f);
        score->AddScore(350.f, 1.f);

        platform::GameObject* body = scene.world.Create("Hero");
        // The distance run is read from the hero's z, here 42.5.
        body->transform()->SetPosition({0.f, 0.f, 42.5f});
        body->AddComponent<platform::CharacterController>();
        hero = body->AddComponent<PlexaRunnerEngine::PlayerController>();
        hero->Data.Lives = 2;
        auto* running =
            scene.world.Create("Run state")->AddComponent<PlexaRunnerEngine::RunPlayerState>();
        running->Id = 1;
        // Put straight into the list, without a state change, so hero_state has an id to read and
        // the state itself need not run.
        hero->ActiveStates.push_back(running);

        popUps = scene.world.Create("PopUps")->AddComponent<PlexaRunnerEngine::PopUpManager>();
        popUps->Init();
        for (VortaPopUpType type :
             {VortaPopUpType::Pause, VortaPopUpType::LevelCompleted, VortaPopUpType::Settings})
            popUps->AddToQueue(Window(type));
    }
    // Switched off before the scene goes, so that they let go of the class-level events.
    ~RunInProgress() override {
        hero->gameObject()->SetActive(false);
        score->gameObject()->SetActive(false);
        for (auto& window : windows)
            if (window) window->gameObject()->SetActive(false);
    }

    PlexaRunnerEngine::UIManager* Window(VortaPopUpType type) {
        auto* window = scene.world.Create("Window")->AddComponent<PlexaRunnerEngine::UIManager>();
        window->PopUpType = static_cast<int>(type);
        // Kept as a Ref because a test may destroy a window before the destructor goes through
        // them; a destroyed one then tests false and is passed over.
        windows.push_back(window);
        return window;
    }

    Vorta::testing::ProfileScene scene;
    Vorta::VortaPlayerManager* players = nullptr;
    PlexaRunnerEngine::ScoreManager* score = nullptr;
    PlexaRunnerEngine::PlayerController* hero = nullptr;
    PlexaRunnerEngine::PopUpManager* popUps = nullptr;
    std::vector<platform::Ref<PlexaRunnerEngine::UIManager>> windows;
};

TEST_F(RunInProgress, EachFieldIsReadFromItsOwner) {
    // Settings was queued last and so is at the back. With it gone, the summary lists the other
    // two in queue order and LevelCompleted becomes the top one.
    platform::Object::DestroyImmediate(popUps->PopUpQueue().back()->gameObject());
    const auto summary = RunSummary::Read();
    EXPECT_EQ(summary["game_mode"], 3);
    EXPECT_EQ(summary["level"], "LVL_0004");
    EXPECT_EQ(summary["hero_state"], 1);
    EXPECT_EQ(summary["meters"], 42.5);
    EXPECT_EQ(summary["coins_run"], 12);
    EXPECT_EQ(summary["score"], 350);
    EXPECT_EQ(summary["lives"], 4);
    EXPECT_EQ(summary["hero_lives"], 2);
    EXPECT_EQ(summary["popups"], json::array({"Pause", "LevelCompleted"}));
    EXPECT_EQ(RunSummary::TopPopUp(), static_cast<int>(VortaPopUpType::LevelCompleted));
    const std::string stored =
        platform::Prefs::GetString(Vorta::testing::ProfileScene::PLAYER_PREF);
    // Without this check the comparison below would also hold if nothing had been stored and both
    // texts were empty.
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(summary["player"], stored);
}

}  // namespace
}  // namespace vorta_app
