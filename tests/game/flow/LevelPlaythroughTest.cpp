#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleConfig.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "app/InputScript.h"
#include "app/RunSummary.h"
#include "app/ScriptedInput.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/progression/MetersMissionController.h"
#include "game/progression/MissionManager.h"
#include "game/progression/TutorialGestureEnum.h"
#include "game/progression/TutorialManager.h"
#include "game/track/LevelFinishedTriggerModuleObject.h"
#include "game/ui/base/UIWindowController.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using Gesture = vorta_app::ScriptEvent::Kind;

constexpr int kSplash = 2;
constexpr int kGameplayScene = 3;
constexpr int kMenu = 2;
// Game seconds; the longest level takes under five minutes.
constexpr double kMenuWait = 30.0;
constexpr double kLongestRun = 600.0;

// One swipe of a player who reads the track: given when the hero is `metres` past the start
// of the module it belongs to.
struct Move {
    float metres;
    Gesture gesture;
};

// A competent player on each module of the Forest set. The hero enters every module in the
// middle lane and leaves it there, so the moves hold in whatever order a level deals its
// modules; each comes a few metres before its obstacle, where a swipe somewhat early or late
// still clears it.
const std::map<std::string, std::vector<Move>>& ForestMoves() {
    static const std::map<std::string, std::vector<Move>> moves = {
        {"M_Forest_Start_0001", {}},
        {"M_Forest_Start_0002", {}},
        // The start modules of the teaching levels: their tutorials are answered as they ask.
        {"M_Forest_Tutorial_0001", {}},
        {"M_Forest_Tutorial_0002", {}},
        {"M_Forest_Tutorial_0003", {}},
        {"M_Forest_Tutorial_0004", {}},
        {"M_Forest_Tutorial_0005", {}},
        {"M_Forest_Tutorial_0007", {}},
        {"M_Forest_Transition_0001", {}},
        {"M_Forest_End_0001", {}},
        // The middle lane's trigger at 35 opens the branch's first path.
        {"M_Forest_Branch_0001", {}},
        // Its rock and thorns are on the side lanes.
        {"M_Forest_Generic_0101", {}},
        // Over the log at 20.
        {"M_Forest_Generic_0102", {{12.f, Gesture::SwipeUp}}},
        // Round the stump at 20 by the left lane and its coins, back before the thorns there.
        {"M_Forest_Generic_0103", {{10.f, Gesture::SwipeLeft}, {36.f, Gesture::SwipeRight}}},
        // Up the ramp at 30, then the right lane's coins, back before its branch at 75.
        {"M_Forest_Generic_0104", {{38.f, Gesture::SwipeRight}, {52.f, Gesture::SwipeLeft}}},
        // By the right lane's coins past the rock at 30, back before the stump at 90, then
        // over the thorns at 105.
        {"M_Forest_Generic_0105",
         {{18.f, Gesture::SwipeRight}, {52.f, Gesture::SwipeLeft}, {97.f, Gesture::SwipeUp}}},
        // Under the branch at 15.
        {"M_Forest_Generic_0106", {{8.f, Gesture::SwipeDown}}},
        // Between the thorns of the side lanes, over the log at 30.
        {"M_Forest_Generic_0107", {{22.f, Gesture::SwipeUp}}},
        // Rocks on the left and middle lanes at 25: by the right lane's coins, back before its
        // branch at 45.
        {"M_Forest_Generic_0108", {{3.f, Gesture::SwipeRight}, {29.f, Gesture::SwipeLeft}}},
        // Its stump and log are on the side lanes.
        {"M_Forest_Generic_0122", {}},
        // Down the middle lane's corridor between its run walls.
        {"M_Forest_Generic_0130", {}},
        // By the right lane's coins past the rock at 50, back before the branch at 70.
        {"M_Forest_Generic_0125", {{22.f, Gesture::SwipeRight}, {56.f, Gesture::SwipeLeft}}},
    };
    return moves;
}

// A returning player's game from the cold start to the menu in scene 3; the level is then
// started as a restart does, scene 3 reloaded into the gameplay mode, and played with the
// gestures `vorta` delivers, each keyed to the hero's metres along the track it sees.
class LevelPlaythrough : public ::testing::TestWithParam<std::string> {
  protected:
    LevelPlaythrough() {
        testing::StoreReturningPlayer();
        // A player acts once the loading screen has gone.
        const int token = VortaLoadingManager::OnLoadingScreenFinished.Subscribe(
            [this](int scene, int) { inScene3 = scene == kGameplayScene; });
        platform::SceneManager::LoadScene(kSplash);
        const double end = platform::Time::unscaledTime() + kMenuWait;
        while (platform::Time::unscaledTime() < end && !inScene3) world.StepFrames(1);
        VortaLoadingManager::OnLoadingScreenFinished.Unsubscribe(token);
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

    // Frames at the game's rate until the run has ended, giving each move as the hero
    // reaches it.
    void Play() {
        const double end = platform::Time::unscaledTime() + kLongestRun;
        while (platform::Time::unscaledTime() < end && !RunOver()) {
            PlanNewModules();
            GiveDueMoves();
            AnswerTutorial();
            world.StepFrames(1);
        }
    }
    // The moves of each module placed since the last frame, at their metres along the track.
    void PlanNewModules() {
        PlexaRunnerEngine::ModuleGenerator* generator = game->ModuleGenerator();
        if (!generator || !generator->ActiveModules) return;
        for (const auto& module : *generator->ActiveModules) {
            if (!module || !planned.insert(module->GetInstanceID()).second) continue;
            const std::string id = module->Data ? module->Data->Id : std::string();
            const auto moves = ForestMoves().find(id);
            if (moves == ForestMoves().end()) {
                ADD_FAILURE() << "no moves for the module \"" << id << "\"";
                continue;
            }
            for (const Move& move : moves->second)
                pending.emplace(module->GetMinZ() + move.metres, move.gesture);
        }
    }
    void GiveDueMoves() {
        PlexaRunnerEngine::PlayerController* hero = game->VortaPlayerManager()->PlayerController();
        if (!hero) return;
        const float metres = hero->transform()->position().z;
        for (auto move = pending.begin(); move != pending.end() && move->first <= metres;
             move = pending.erase(move))
            vorta_app::ScriptedInput::Deliver({.kind = move->second});
    }

    // The gesture each tutorial step asks for, given once the player has read it; a continue
    // step is tapped through, a transformation step answered on the HUD's centre option.
    void AnswerTutorial() {
        TutorialManager* tutorials = TutorialManager::Instance();
        GameTutorialEvent* window = tutorials ? tutorials->ActualTutorial.Get() : nullptr;
        const double now = platform::Time::unscaledTime();
        if (!window || !window->gameObject()->activeInHierarchy() || !window->TutorialInstance ||
            window->ActualStep >= int(window->TutorialInstance->Steps.size())) {
            answerAt = -1.0;
            return;
        }
        if (answerAt < 0.0) answerAt = now + kReadingTime;
        if (now < answerAt) return;
        static constexpr Gesture kAnswers[] = {Gesture::SwipeRight, Gesture::SwipeLeft,
                                               Gesture::SwipeUp, Gesture::SwipeDown};
        const int asked = window->TutorialInstance->Steps[size_t(window->ActualStep)]->GestureId;
        if (asked >= int(TutorialGestureEnum::Transformation)) {
            transformationAsked = true;
            vorta_app::ScriptedInput::Deliver({.kind = Gesture::Click, .name = kCentreOption});
        } else {
            vorta_app::ScriptedInput::Deliver(
                {.kind = asked >= 0 && asked <= 3 ? kAnswers[asked] : Gesture::Tap});
        }
        answerAt = now + kReadingTime;
    }

    static constexpr double kReadingTime = 0.5;
    static constexpr const char* kCentreOption = "TransformOptionCenter";
    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    double answerAt = -1.0;
    bool inScene3 = false;
    std::set<int> planned;
    std::multimap<float, Gesture> pending;
    platform::Event<MissionController*>::Token completedToken = 0;
    float metresAtCompletion = -1.f;
    platform::Event<PlexaRunnerEngine::GameCharacter*>::Token transformedToken = 0;
    int transformations = 0;
    bool transformationAsked = false;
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
    game->GoToLevel(GetParam());
    Play();

    const auto summary = vorta_app::RunSummary::Read();
    ASSERT_EQ(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelCompleted))
        << summary.dump();
    EXPECT_EQ(summary["level"], GetParam());
    EXPECT_NE(summary["hero_state"], VortaPlayerStateEnum::Die);
    EXPECT_NE(summary["hero_state"], VortaPlayerStateEnum::LoseLife);
    EXPECT_FALSE(game->VortaPlayerManager()->IsDied());
    EXPECT_GT(summary["coins_run"].get<double>(), 0.0);
    // The run ended where the level does: at its finish trigger.
    auto* finish = platform::World::Current().FindObjectOfType<LevelFinishedTriggerModuleObject>();
    ASSERT_TRUE(finish);
    EXPECT_NEAR(summary["meters"].get<double>(), finish->transform()->position().z, 1.0);
    // Level 10 teaches the transformation: the tap on the HUD's option turns the hero.
    EXPECT_EQ(transformationAsked, GetParam() == "LVL_0010");
    if (transformationAsked) {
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

INSTANTIATE_TEST_SUITE_P(ForestLevels, LevelPlaythrough,
                         ::testing::Values("LVL_0001", "LVL_0002", "LVL_0003", "LVL_0004",
                                           "LVL_0005", "LVL_0006", "LVL_0007", "LVL_0008",
                                           "LVL_0009", "LVL_0010"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace Vorta
