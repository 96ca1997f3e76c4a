#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/TapToRunController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/TutorialListData.h"
#include "game/progression/TutorialManager.h"
#include "game/track/AlphaCameraFollowTest.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vectors.h"
#include "platform/render/Camera.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::PopUpManager;
using PlexaRunnerEngine::UIManager;

constexpr int kSplash = 2;
constexpr int kGameplayScene = 3;
constexpr int kMenu = 2;
constexpr int kGameplay = 3;

// The packaged game from the splash to the menu of a player who has finished the first level;
// runs are started from there through the game manager and its loading manager.
class VortaGameplayGameModeTest : public ::testing::Test {
  protected:
    VortaGameplayGameModeTest() {
        testing::StoreReturningPlayer();
        shownToken = PopUpManager::OnPopUpShowed.Subscribe(
            [this](UIManager* popUp) { shown.push_back(popUp ? popUp->PopUpType : -1); });
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
    }
    ~VortaGameplayGameModeTest() override { PopUpManager::OnPopUpShowed.Unsubscribe(shownToken); }

    int CurrentKind() {
        return game->CurrentGameMode() ? game->CurrentGameMode()->GameModeType : -1;
    }
    PlexaRunnerEngine::PlayerController* Hero() {
        return game->VortaPlayerManager()->PlayerController();
    }
    int Top() {
        UIManager* top = game->PopUpManager()->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    // Once the level stands the running hero is put back at the track's start, on a floor of
    // packaged tiles, so a test's objects meet him at a known place.
    void StartRun(const std::string& levelId) {
        const int token = PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Subscribe(
            [this](std::shared_ptr<PlexaRunnerEngine::LevelData>) {
                Hero()->transform()->SetPosition({7.5f, 1.08f, 0.f});
                for (float z = -1.f; z < 120.f; z += 1.f) Put("MO_Forest_Floor", z);
            });
        game->GoToLevel(levelId);
        world.StepSeconds(4.0);
        PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Unsubscribe(token);
    }
    // A packaged track object `ahead` metres in front of the hero, on its lane.
    void Put(const std::string& id, float ahead) {
        platform::GameObject* object = platform::Object::Instantiate(
            platform::Resources::LoadTemplate("ModuleObjects/Forest/" + id));
        const platform::Vector3 hero = Hero()->transform()->position();
        object->transform()->SetPosition({7.5f, 0.f, hero.z + ahead});
    }
    // An empty tutorial set: the track's tutorial triggers find no record and do nothing.
    static void SkipTutorials() {
        TutorialManager* tutorials = TutorialManager::Instance();
        tutorials->Tutorials = std::make_shared<TutorialListData>();
        tutorials->IsInitialized = true;
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    std::vector<int> shown;
    int shownToken = 0;
};

TEST_F(VortaGameplayGameModeTest,
       ARunFromTheLoadingManagerRunsTheLevelAndItsFinishPaysAndOpensTheResult) {
    ASSERT_EQ(CurrentKind(), kMenu);
    // The level's tutorials would stop the hero before the placed finish.
    SkipTutorials();
    StartRun("LVL_0001");
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), kGameplayScene);
    ASSERT_EQ(CurrentKind(), kGameplay);
    EXPECT_EQ(game->GetCurrentLevelId(), "LVL_0001");
    PlexaRunnerEngine::ModuleGenerator* generator = game->ModuleGenerator();
    ASSERT_TRUE(generator && generator->CurrentLevelData);
    EXPECT_EQ(generator->CurrentLevelData->Id, "LVL_0001");
    EXPECT_EQ(game->VortaPlayerManager()->GetLastPlayedLevel(), "LVL_0001");
    ASSERT_TRUE(Hero() && Hero()->CurrentState());
    EXPECT_EQ(Hero()->CurrentState()->Id, VortaPlayerStateEnum::Run);
    EXPECT_TRUE(game->TapToRunController()->TapToRunEnabled);
    // The run's start action took the gestures away.
    EXPECT_FALSE(Hero()->Data.ListenEvents);
    auto* camera = platform::World::Current().FindObjectOfType<AlphaCameraFollowTest>();
    ASSERT_TRUE(camera && camera->FollowTarget);
    // The camera follows a while after the hero has started running.
    EXPECT_FALSE(camera->FollowTarget->enabled());
    world.StepSeconds(2.0);
    EXPECT_TRUE(camera->FollowTarget->enabled());

    const float coinsBefore = game->VortaPlayerManager()->Player()->SoftCoins;
    Put("MO_Forest_CoinLine", 10.f);
    Put("MO_Forest_Coin", 30.f);
    Put("MO_Forest_Trigger_Finish", 45.f);
    world.StepSeconds(6.0);
    // The placed line and coin, besides whatever the level's own coin lines gave.
    const float runCoins = game->ScoreManager()->Coins();
    EXPECT_GE(runCoins, 6.f);
    EXPECT_EQ(Top(), static_cast<int>(VortaPopUpType::LevelCompleted));
    EXPECT_TRUE(game->IsPaused);
    EXPECT_TRUE(game->IsGameFinished);
    EXPECT_FLOAT_EQ(game->VortaPlayerManager()->Player()->SoftCoins, coinsBefore + runCoins);
}

// The follow is switched on only after the run start has restored the camera's goals, so the
// goals it then eases to must still be those the scene gives it.
TEST_F(VortaGameplayGameModeTest, OnceTheCameraFollowsItStandsBehindAndAboveTheRunningHero) {
    // The gameplay scene's camera goals; the human form adds no offset of its own.
    const platform::Vector3 authoredOffset{0.f, 3.5f, -7.f};
    const platform::Vector3 authoredAngles{15.f, 0.f, 0.f};
    constexpr float kAuthoredFOV = 60.f;
    // The level's first tutorial would stop the hero.
    SkipTutorials();
    StartRun("LVL_0001");
    auto* camera = platform::Camera::main();
    ASSERT_TRUE(camera && Hero());
    // Two seconds to switch on, one more to settle behind the moving hero.
    world.StepSeconds(3.0);
    ASSERT_TRUE(camera->GetComponent<PlexaRunnerEngine::FollowTarget>()->enabled());
    const platform::Vector3 offset =
        camera->transform()->position() - Hero()->transform()->position();
    EXPECT_NEAR(offset.x, authoredOffset.x, 0.1f);
    EXPECT_NEAR(offset.y, authoredOffset.y, 0.5f);
    // The easing trails a hero who runs away from it.
    EXPECT_NEAR(offset.z, authoredOffset.z, 1.5f);
    EXPECT_LT(platform::Angle(camera->transform()->rotation(), platform::Euler(authoredAngles)),
              1.f);
    EXPECT_NEAR(camera->fieldOfView(), kAuthoredFOV, 0.5f);
}

// The run resets the device before the level's own start, which may set it otherwise.
TEST_F(VortaGameplayGameModeTest, ARunStartsWithTheDeviceOnAndLevelTwoAsItsAlien) {
    StartRun("LVL_0002");
    ASSERT_EQ(CurrentKind(), kGameplay);
    auto* hero = dynamic_cast<VortaPlayerController*>(Hero());
    ASSERT_TRUE(hero && hero->TransformationManager);
    TransformationManager* device = hero->TransformationManager.Get();
    EXPECT_TRUE(device->IsEnable);
    EXPECT_TRUE(device->IsTransfromed);
    EXPECT_EQ(device->CharactersTeam,
              (std::vector<std::string>{"Aquaryx", "Quadrox", "Crystallor"}));
    ASSERT_TRUE(hero->CurrentCharacter);
    EXPECT_EQ(hero->CurrentCharacter->Id, "Aquaryx");

    game->GoToLevel("LVL_0003");
    world.StepSeconds(4.0);
    hero = dynamic_cast<VortaPlayerController*>(Hero());
    ASSERT_TRUE(hero && hero->TransformationManager && hero->CurrentCharacter);
    EXPECT_FALSE(hero->TransformationManager->IsTransfromed);
    EXPECT_EQ(hero->CurrentCharacter->Id, "Vorta");
}

// The level's start loads the team's models; the run's end, here back to the menu in the same
// scene with the hero still there, unloads every one.
TEST_F(VortaGameplayGameModeTest, TheAlienModelsLoadedForARunAreUnloadedWhenItEnds) {
    StartRun("LVL_0003");
    ASSERT_EQ(CurrentKind(), kGameplay);
    auto* hero = dynamic_cast<VortaPlayerController*>(Hero());
    ASSERT_TRUE(hero && hero->TransformationManager);
    const platform::Ref<TransformationManager> device = hero->TransformationManager;
    ASSERT_EQ(device->CharactersTeam.size(), 3u);
    for (const std::string& id : device->CharactersTeam) {
        auto model = device->LoadedCharacters.find(id);
        EXPECT_TRUE(model != device->LoadedCharacters.end() && model->second) << id;
    }
    ASSERT_TRUE(device->CharactersContainer);
    EXPECT_GE(device->CharactersContainer->transform()->childCount(), 3);

    game->ChangeGameMode(kMenu, nullptr);
    world.StepFrames(1);
    EXPECT_EQ(CurrentKind(), kMenu);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->LoadedCharacters.empty());
    EXPECT_EQ(device->CharactersContainer->transform()->childCount(), 0);
}

TEST_F(VortaGameplayGameModeTest,
       TheRunPausesWithTheApplicationUnderThePausePopUpAndResumesWhenItCloses) {
    StartRun("LVL_0003");
    ASSERT_EQ(CurrentKind(), kGameplay);
    world.Pause();
    world.StepFrames(1);
    EXPECT_TRUE(game->IsPaused);
    EXPECT_EQ(Top(), static_cast<int>(VortaPopUpType::Pause));
    // Coming back leaves the pause pop-up in charge.
    world.Resume();
    world.StepFrames(1);
    EXPECT_TRUE(game->IsPaused);

    game->PopUpManager()->DismissPopUp(game->PopUpManager()->GetPreviousPopUp(), true);
    world.StepFrames(1);
    EXPECT_FALSE(game->IsPaused);
    const float z = Hero()->transform()->position().z;
    world.StepSeconds(1.0);
    EXPECT_GT(Hero()->transform()->position().z, z + 5.f);
}

TEST_F(VortaGameplayGameModeTest, RestartReplaysTheLevelAndQuitReturnsToTheMenu) {
    StartRun("LVL_0003");
    game->RestartLevel();
    world.StepSeconds(4.0);
    ASSERT_EQ(CurrentKind(), kGameplay);
    EXPECT_EQ(game->GetCurrentLevelId(), "LVL_0003");
    EXPECT_EQ(game->ModuleGenerator()->CurrentLevelData->Id, "LVL_0003");

    game->QuitLevel();
    world.StepSeconds(4.0);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), kGameplayScene);
    EXPECT_EQ(CurrentKind(), kMenu);
    EXPECT_FALSE(game->IsPaused);
}

TEST_F(VortaGameplayGameModeTest, TwoTapsFromTheMenuStartOneRun) {
    ASSERT_EQ(CurrentKind(), kMenu);
    int gameplayStarts = 0;
    const int token = PlexaRunnerEngine::GameMode::OnGameModeStarted.Subscribe(
        [&](PlexaRunnerEngine::GameMode* mode) {
            gameplayStarts += mode->GameModeType == kGameplay;
        });
    game->TapToRun(nullptr);
    game->TapToRun(nullptr);
    PlexaRunnerEngine::GameMode::OnGameModeStarted.Unsubscribe(token);
    EXPECT_EQ(gameplayStarts, 1);
    EXPECT_EQ(CurrentKind(), kGameplay);
    // The next level to play of a player who has finished the first one.
    EXPECT_EQ(game->GetCurrentLevelId(), "LVL_0002");
}

// The menu mode shares scene 3 with the run: the configuration and store reports of a run
// must not start the menu, and a menu start applies its hand-over once though the store
// reports again after the configuration refresh.
TEST_F(VortaGameplayGameModeTest, TheMenuActsOnlyWhileCurrentAndOpensItsHandOverPopUpOnce) {
    game->RestartGameWithParameters(-1, static_cast<int>(VortaPopUpType::Reward));
    shown.clear();
    world.StepSeconds(6.0);
    ASSERT_EQ(CurrentKind(), kMenu);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), static_cast<int>(VortaPopUpType::Reward)), 1);

    StartRun("LVL_0003");
    ASSERT_EQ(CurrentKind(), kGameplay);
    int menuStarts = 0;
    const int token = PlexaRunnerEngine::GameMode::OnGameModeStarted.Subscribe(
        [&](PlexaRunnerEngine::GameMode* mode) { menuStarts += mode->GameModeType == kMenu; });
    PlexaRunnerEngine::ConfigManager::OnConfigLoadFinished.Raise(true);
    world.StepSeconds(2.0);
    PlexaRunnerEngine::GameMode::OnGameModeStarted.Unsubscribe(token);
    EXPECT_EQ(menuStarts, 0);
    EXPECT_EQ(CurrentKind(), kGameplay);
}

TEST_F(VortaGameplayGameModeTest, ADeathWithLivesLeftContinuesOnARespawnModuleForOneLife) {
    StartRun("LVL_0003");
    ASSERT_EQ(CurrentKind(), kGameplay);
    const float lives = game->VortaPlayerManager()->Player()->Lives;
    ASSERT_GT(lives, 0.f);
    int continues = 0;
    const int token = UI_ContinueGameController::OnContinueGame.Subscribe([&] { ++continues; });
    Hero()->ChangeState(VortaPlayerStateEnum::Die);
    world.StepSeconds(4.0);
    ASSERT_EQ(Top(), static_cast<int>(VortaPopUpType::Continue));
    EXPECT_TRUE(game->IsPaused);
    auto* screen = platform::World::Current().FindObjectOfType<UI_ContinueGameController>();
    ASSERT_TRUE(screen && screen->LivesText);
    EXPECT_EQ(screen->LivesText->text(), "x " + std::to_string(int(lives)));

    // The level's own points would win over the respawn module's when they lie ahead; this
    // run goes on from the respawn module alone.
    for (platform::GameObject* point : platform::World::Current().FindByTag("RespawnPoint", false))
        point->SetTag("Untagged");

    // A second tap and the give-up button while the continue is under way do nothing.
    screen->ContinueLevel();
    screen->ContinueLevel();
    screen->Retry();
    EXPECT_FLOAT_EQ(game->VortaPlayerManager()->Player()->Lives, lives - 1.f);
    EXPECT_EQ(screen->LivesText->text(), "x " + std::to_string(int(lives) - 1));
    world.StepSeconds(0.9);
    EXPECT_TRUE(game->IsPaused);
    EXPECT_EQ(continues, 0);

    world.StepSeconds(0.2);
    UI_ContinueGameController::OnContinueGame.Unsubscribe(token);
    EXPECT_FALSE(game->IsPaused);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(Top(), -1);
    // Half a second later the hero stands on the point of the respawn module built under the
    // run's first module.
    std::vector<platform::Vector3> respawns;
    const int respawnToken = VortaPlayerController::OnPlayerRespawned.Subscribe(
        [&] { respawns.push_back(Hero()->transform()->position()); });
    world.StepSeconds(0.6);
    VortaPlayerController::OnPlayerRespawned.Unsubscribe(respawnToken);
    ASSERT_EQ(respawns.size(), 1u);
    platform::GameObject* point = platform::GameObject::FindWithTag("RespawnPoint");
    ASSERT_TRUE(point);
    EXPECT_EQ(point->transform()->position(), respawns.front());
    const std::string module = point->transform()->parent()->gameObject()->name();
    EXPECT_EQ(module.rfind("Generated Respawn Module M_Forest_Respawn_", 0), 0u) << module;
    ASSERT_TRUE(Hero()->CurrentState());
    EXPECT_EQ(Hero()->CurrentState()->Id, VortaPlayerStateEnum::Run);
    const float z = Hero()->transform()->position().z;
    world.StepSeconds(1.0);
    EXPECT_GT(Hero()->transform()->position().z, z + 5.f);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), kGameplayScene);
    EXPECT_EQ(game->GetCurrentLevelId(), "LVL_0003");

    // The next death offers the continue again; giving up replaces it with the level failed.
    Hero()->ChangeState(VortaPlayerStateEnum::Die);
    world.StepSeconds(4.0);
    ASSERT_EQ(Top(), static_cast<int>(VortaPopUpType::Continue));
    screen = platform::World::Current().FindObjectOfType<UI_ContinueGameController>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->ContinuePulse);
    screen->Retry();
    world.StepFrames(1);
    EXPECT_EQ(Top(), static_cast<int>(VortaPopUpType::LevelFailed));
    EXPECT_FLOAT_EQ(game->VortaPlayerManager()->Player()->Lives, lives - 1.f);
}

TEST_F(VortaGameplayGameModeTest, AContinueOnTheLevelsOwnPointRunsOn) {
    // Points on the level's modules lie ahead of a dead hero and win; each must stand him on
    // the floor, not half inside it.
    // The level's tutorial would stop the hero on his way.
    SkipTutorials();
    StartRun("LVL_0003");
    ASSERT_EQ(CurrentKind(), kGameplay);
    world.StepSeconds(2.0);
    Hero()->ChangeState(VortaPlayerStateEnum::Die);
    world.StepSeconds(4.0);
    ASSERT_EQ(Top(), static_cast<int>(VortaPopUpType::Continue));
    auto* screen = platform::World::Current().FindObjectOfType<UI_ContinueGameController>();
    ASSERT_TRUE(screen);
    screen->ContinueLevel();
    world.StepSeconds(1.8);
    ASSERT_FALSE(game->IsPaused);
    ASSERT_TRUE(Hero()->CurrentState());
    EXPECT_EQ(Hero()->CurrentState()->Id, VortaPlayerStateEnum::Run);
    const float z = Hero()->transform()->position().z;
    world.StepSeconds(1.0);
    EXPECT_GT(Hero()->transform()->position().z, z + 5.f);
}

}  // namespace
}  // namespace Vorta
