/*
 * Builds real counter widgets and a hit-point bar in a test world, changes the data they read, and
 * compares the text or fill amounts they end up with. The widgets are refreshed by a direct call,
 * by an event the test raises or by stepping frames, and each test picks the route it wants to
 * prove. The Counters fixture shares one player record and one score manager across a whole test,
 * so table cases run in order and see what earlier cases left behind. The bar and the live score
 * counter need no profile and run in a bare world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/flow/VortaScoreManager.h"
#include "game/ui/base/HUDInstancer.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/hud/UIHUDCoinsController.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UIHUDHitPointsController.h"
#include "game/ui/hud/UIHUDScoreboardController.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/hud/UIScoreController.h"
#include "game/ui/hud/UIScoreLiveController.h"
#include "game/ui/hud/UIScoreMultiplierController.h"
#include "game/ui/menus/UIStoreItemDetailsController.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::PopUpManager;
using PlexaRunnerEngine::UIManager;

// A profile with its player record, the game manager and a run's score manager.
class Counters : public ::testing::Test {
  public:
    Counters() {
        players = scene.Players();
        // The result is dropped because the call is made for its effect: the game manager should
        // be up before the score manager initialises.
        VortaGameManager::Instance();
        score = scene.world.Create("Score")->AddComponent<VortaScoreManager>();
        score->Init(true);
    }
    // The body of a destructor runs before the members are destroyed, so the score manager is
    // switched off while the scene's world still exists.
    ~Counters() override { score->gameObject()->SetActive(false); }

    // A widget of type W on its own object, with a text of its own in `field`.
    template <class W>
    W* Widget(platform::Ref<platform::Text> W::*field) {
        platform::GameObject* object = scene.world.Create(typeid(W).name());
        W* widget = object->AddComponent<W>();
        // The pointer to member lets one helper fill differently named text fields. The text is
        // attached after the widget was added, so callers refresh the widget afterwards, by Init
        // or by a frame, before they read it.
        widget->*field = object->AddComponent<platform::Text>();
        return widget;
    }

    // Declared first and so destroyed last; the two raw pointers below are borrowed from it.
    testing::ProfileScene scene;
    VortaPlayerManager* players = nullptr;
    VortaScoreManager* score = nullptr;
};

// The cases share one fixture, so their order matters. The combo case puts the base multiplier
// back to 1 after the case before it set 1.5, and the two cases that remove the player record come
// last because earlier arrange steps dereference it.
TEST_F(Counters, EachCounterWritesItsNumberInItsOwnForm) {
    struct Case {
        std::string name;
        std::function<void(Counters&)> arrange;
        // Creates the widget after the data is arranged, refreshes it, and returns the text to
        // compare.
        std::function<platform::Text*(Counters&)> widget;
        std::string expected;
    };
    auto coins = [](Counters& t) {
        auto* w = t.Widget<UICoinsController>(&UICoinsController::CoinsText);
        w->Init(true);
        return w->CoinsText.Get();
    };
    auto scoreText = [](Counters& t) {
        auto* w = t.Widget<UIScoreController>(&UIScoreController::ScoreText);
        w->Init(true);
        return w->ScoreText.Get();
    };
    auto multiplier = [](Counters& t) {
        auto* w =
            t.Widget<UIScoreMultiplierController>(&UIScoreMultiplierController::MultiplierText);
        // This widget gets no Init call; running one frame is what makes it write its percentage.
        t.scene.world.StepFrames(1);
        return w->MultiplierText.Get();
    };
    auto lives = [](Counters& t) {
        auto* w = t.Widget<UILivesController>(&UILivesController::LivesText);
        w->Init(true);
        w->UpdateValue();
        return w->LivesText.Get();
    };
    const std::vector<Case> cases = {
        {"coins drop the fraction", [](Counters& t) { t.players->Player()->SoftCoins = 1234.7; },
         coins, "1234"},
        {"negative score", [](Counters& t) { t.score->UpdateScore(-50.f); }, scoreText, "0"},
        {"score", [](Counters& t) { t.score->UpdateScore(315.9f); }, scoreText, "315"},
        {"multiplier", [](Counters& t) { t.score->BaseScoreMultiplier = 1.5f; }, multiplier,
         "150%"},
        {"combo multiplier",
         [](Counters& t) {
             t.score->BaseScoreMultiplier = 1.f;
             t.score->AdditionalScoreMultiplier = 0.1f;
         },
         multiplier, "110%"},
        {"lives", [](Counters& t) { t.players->Player()->Lives = 3.f; }, lives, "x 3"},
        {"no lives", [](Counters& t) { t.players->Player()->Lives = 0.f; }, lives, "x 0"},
        {"no player record has no coins", [](Counters& t) { t.players->SetPlayer(nullptr); }, coins,
         "0"},
        {"no player record has no lives", [](Counters& t) { t.players->SetPlayer(nullptr); }, lives,
         "x 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        EXPECT_EQ(c.widget(*this)->text(), c.expected);
    }
}

TEST_F(Counters, CountersRefreshOnTheEventsTheyHear) {
    // The purse is set before Init so that the first text is "10", a known value for the filter
    // check further down.
    players->Player()->SoftCoins = 10.0;
    auto* coins = Widget<UICoinsController>(&UICoinsController::CoinsText);
    coins->Init(true);
    auto* runCoins = Widget<UIHUDCoinsController>(&UIHUDCoinsController::CoinsText);
    runCoins->Init(true);
    players->Player()->Lives = 1.f;
    auto* lives = Widget<UILivesController>(&UILivesController::LivesText);
    lives->Init(true);

    // Only the shop's success pop-up refreshes the player's coins.
    auto* popUp = scene.world.Create("PopUp")->AddComponent<UIManager>();
    players->Player()->SoftCoins = 75.0;
    // The purse already holds 75 here, so a text still at "10" shows that the dismissal was heard
    // for the wrong pop-up type and ignored, not that there was nothing new to show.
    popUp->PopUpType = static_cast<int>(VortaPopUpType::Pause);
    PopUpManager::OnPopUpDismissed.Raise(popUp);
    EXPECT_EQ(coins->CoinsText->text(), "10");
    popUp->PopUpType = static_cast<int>(VortaPopUpType::ShopSuccess);
    PopUpManager::OnPopUpDismissed.Raise(popUp);
    EXPECT_EQ(coins->CoinsText->text(), "75");

    // The text is read without stepping a frame, so the run's counter must follow the score
    // manager's change at once.
    score->UpdateCoins(42.f);
    EXPECT_EQ(runCoins->CoinsText->text(), "42");
    // An inactive widget stops following the run: the manager moves on to 43 while the text stays
    // at 42.
    runCoins->gameObject()->SetActive(false);
    score->UpdateCoins(43.f);
    EXPECT_EQ(runCoins->CoinsText->text(), "42");

    // Each of the two events gets a new number of lives, so the text proves that this event, and
    // not the one before it, caused the refresh.
    players->Player()->Lives = 5.f;
    VortaMenuGameMode::OnLivesRestored.Raise();
    EXPECT_EQ(lives->LivesText->text(), "x 5");
    players->Player()->Lives = 8.f;
    UIStoreItemDetailsController::OnBuyFinished.Raise();
    EXPECT_EQ(lives->LivesText->text(), "x 8");
}

// The packaged HUD's scoreboard follows the run: its coin line counts the coins the run's
// score manager holds, not the player's purse.
TEST_F(Counters, ThePackagedScoreboardShowsTheRunsCoins) {
    // The purse and the run hold different amounts, 500 and 7, so a line reading the wrong source
    // cannot pass.
    players->Player()->SoftCoins = 500.0;
    UIHUDGameplay* hud = HUDInstancer::InstantiateHUD();
    // The links are checked from the outside in, because the next line dereferences them.
    ASSERT_TRUE(hud && hud->ScoreboardController && hud->ScoreboardController->Coins);
    UICoinsController* runCoins = hud->ScoreboardController->Coins.Get();
    runCoins->Init(true);
    score->UpdateCoins(7.f);
    scene.world.StepFrames(1);
    ASSERT_TRUE(runCoins->CoinsText);
    EXPECT_EQ(runCoins->CoinsText->text(), "7");
}

TEST_F(Counters, CountDownReachesZeroAtAHundredPointsASecondAndStops) {
    score->UpdateScore(250.f);
    auto* counter = Widget<UIScoreController>(&UIScoreController::ScoreText);
    counter->Init(true);
    counter->StartToDecreaseScore();
    // At 100 points a second, 250 points leave about 50 after two seconds. The bounds of 35 and 65
    // absorb the rounding of time to whole frames.
    scene.world.StepSeconds(2.0);
    const int left = std::stoi(counter->ScoreText->text());
    EXPECT_GT(left, 35);
    EXPECT_LT(left, 65);
    EXPECT_TRUE(counter->DecreaseScore);
    // In total 2.7 seconds would take 270 points, more than the 250 there are, so the count must
    // stop at zero and clear its flag instead of going negative.
    scene.world.StepSeconds(0.7);
    EXPECT_EQ(counter->ScoreText->text(), "0");
    EXPECT_FALSE(counter->DecreaseScore);
    // The run's score itself is left alone.
    EXPECT_FLOAT_EQ(score->Score(), 250.f);
}

TEST(UIScoreLiveController, PlaysAddScoreOnlyWhenItsTextChanges) {
    platform::testing::TestWorld world(std::filesystem::path(VORTA_TEST_DATA) / "ui");
    auto* score = world.Create("Score")->AddComponent<PlexaRunnerEngine::ScoreManager>();
    platform::GameObject* object = world.Create("Live");
    auto* animator = object->AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(
        platform::Resources::Load<platform::AnimatorController>("Animators/ScoreCounter"));
    auto* counter = object->AddComponent<UIScoreLiveController>();
    counter->ScoreText = object->AddComponent<platform::Text>();
    counter->ScoreAnimator = animator;
    counter->ScoreManager = score;
    // Two frames leave room for the counter to write its text and for the animator to act on the
    // trigger before the state is read.
    world.StepFrames(2);
    auto shown = [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Added"); };
    // Each trigger flips the test animator between its two states.
    ASSERT_TRUE(shown()) << "the first text written is a change";
    // The state works as a parity bit. The first text put it in "Added", "10" flips it out, 10.7
    // still reads "10" and leaves it there, and 11 flips it back. A needless trigger at 10.7 would
    // show as "Added".
    score->UpdateScore(10.2f);
    world.StepFrames(2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(counter->ScoreText->text(), "10");
    score->UpdateScore(10.7f);
    world.StepFrames(2);
    EXPECT_FALSE(shown()) << "same text, no trigger";
    score->UpdateScore(11.f);
    world.StepFrames(2);
    EXPECT_TRUE(shown());
    EXPECT_EQ(counter->ScoreText->text(), "11");
    score->gameObject()->SetActive(false);
}

// A hit-point bar whose fills are 0.2 per hit point up to five.
class HitPointBar : public ::testing::Test {
  protected:
    HitPointBar() {
        platform::GameObject* object = world.Create("HitPoints");
        bar = object->AddComponent<UIHUDHitPointsController>();
        bar->FillImage = world.Create("Inner", object)->AddComponent<platform::Image>();
        bar->FillImageItem = world.Create("Outer", object)->AddComponent<platform::Image>();
        // Entry n - 1 is the fill for n hit points, so 3 points read 0.6.
        bar->HitPointsPerc = {0.2f, 0.4f, 0.6f, 0.8f, 1.f};
        bar->MaxHitPoints = 5.f;
    }

    platform::testing::TestWorld world;
    UIHUDHitPointsController* bar = nullptr;
};

// The table fits this reading: the outer fill is the entry for the current points, held between 1
// and 5, and the inner one is the entry for the smaller of the current points and the first
// divided value minus the second, held the same way. With 4 points and {3, 1} the inner layer
// takes 2 points, 0.4, and the outer takes 4, 0.8. Zero and negative points still show the first
// entry, and an empty division leaves the inner layer at that entry.
TEST_F(HitPointBar, InnerLayerShowsTheCharactersOwnShareAndTheOuterTheItemsExtra) {
    struct Case {
        float hitPoints;
        std::vector<float> divided;
        float inner;
        float outer;
    };
    const std::vector<Case> cases = {
        {4.f, {3.f, 1.f}, 0.4f, 0.8f},
        {3.f, {3.f, 1.f}, 0.4f, 0.6f},
        {2.f, {3.f, 1.f}, 0.4f, 0.4f},
        {1.f, {3.f, 1.f}, 0.2f, 0.2f},
        {0.f, {3.f, 1.f}, 0.2f, 0.2f},
        {-2.f, {3.f, 1.f}, 0.2f, 0.2f},
        {9.f, {3.f, 1.f}, 0.4f, 1.f},
        {3.f, {3.f, 0.f}, 0.6f, 0.6f},
        // A defence no higher than its item, or past the list, stays within it.
        {3.f, {1.f, 1.f}, 0.2f, 0.6f},
        {2.f, {9.f, 0.f}, 0.4f, 0.4f},
        {2.f, {}, 0.2f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hitPoints << " hit points");
        bar->CurrentHitPoints = c.hitPoints;
        bar->DividedHitPoints = c.divided;
        bar->UpdateHitPointsCounter();
        EXPECT_FLOAT_EQ(bar->FillImage->fillAmount(), c.inner);
        EXPECT_FLOAT_EQ(bar->FillImageItem->fillAmount(), c.outer);
    }
}

TEST_F(HitPointBar, FollowsHitPointLossesAndLeavesAnEmptyListAlone) {
    bar->DividedHitPoints = {3.f, 1.f};
    // The event carries the points that remain, not the points lost: 4 gives the fourth entry,
    // 0.8.
    PlexaRunnerEngine::PlayerController::OnHitPointLost.Raise(4);
    EXPECT_FLOAT_EQ(bar->FillImageItem->fillAmount(), 0.8f);
    PlexaRunnerEngine::PlayerController::OnHitPointLost.Raise(1);
    EXPECT_FLOAT_EQ(bar->FillImageItem->fillAmount(), 0.2f);

    // With no entries to look up, both fills keep their last value of 0.2; three points would
    // otherwise have moved the outer one to 0.6.
    bar->HitPointsPerc.clear();
    PlexaRunnerEngine::PlayerController::OnHitPointLost.Raise(3);
    EXPECT_FLOAT_EQ(bar->FillImage->fillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(bar->FillImageItem->fillAmount(), 0.2f);
}

}  // namespace
}  // namespace Vorta
