/*
 * Drives the chest reward screens and the daily challenge window as a player meets them, after a
 * run and from the menu, and checks what each shows and which pop-up or scene follows. One fixture
 * starts the game from a stored player and counts pop-ups and collected rewards through the
 * screens' events. A test first seeds the state the windows read: the chest reward list, the daily
 * challenge manager, the static pre-configured follow-up and the saved mark of the previous
 * pop-up. It then shows a window, taps or calls its buttons and steps the world's time so that
 * animations and scene loads can finish. Seeding has to come before the window is shown, and much
 * of that state lives in singletons, so cases sharing a test reset what they depend on.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/data/StoreData.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/ChestManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/PostRunChain.h"
#include "game/ui/menus/UIDailyChallengeController.h"
#include "game/ui/menus/UIDailyChallengeCountdownTimerController.h"
#include "game/ui/menus/UIDailyChallengeProgressController.h"
#include "game/ui/menus/UIHUDDailyChallengeController.h"
#include "game/ui/menus/UIStoreItemBuySuccess.h"
#include "game/ui/menus/UI_RewardScreenController.h"
#include "game/ui/menus/UI_RewardScreenDailyChallengeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

using platform::UiAutomation;
using PlexaRunnerEngine::PopUpManager;
using PlexaRunnerEngine::StoreItemData;
using PlexaRunnerEngine::UIManager;
using Item = std::shared_ptr<StoreItemData>;

// A scene index for LoadScene. It shares the value 2 with kMenuMode below, but the two are not
// interchangeable: the modes are compared with GameModeType.
constexpr int kSplash = 2;
constexpr int kMenuMode = 2;
constexpr int kGameplayMode = 3;
// The pop-up ids are cast to int because PopUpType, Show and GetUiManager work with plain ints,
// and a scoped enum does not convert by itself.
constexpr int kLevelCompleted = static_cast<int>(VortaPopUpType::LevelCompleted);
constexpr int kExperience = static_cast<int>(VortaPopUpType::LevelCompleteExperience);
constexpr int kReward = static_cast<int>(VortaPopUpType::Reward);
constexpr int kShopSuccess = static_cast<int>(VortaPopUpType::ShopSuccess);
constexpr int kDailyChallenge = static_cast<int>(VortaPopUpType::DailyChallenge);
constexpr int kDailyReward = static_cast<int>(VortaPopUpType::RewardDailyChallenge);
constexpr int kStore = static_cast<int>(VortaPopUpType::Store);
// Seconds past the chest screen's opening animation.
constexpr double kOpening = 1.2;

// A returning player in the menu the splash scene leads to, with the packaged pop-ups and the
// daily challenge switched on; every pop-up shown is counted by its id.
class RewardScreens : public ::testing::Test {
  public:
    // The player is stored before the splash scene loads so that the start-up finds it. The six
    // seconds let the splash lead on to the menu, and the manager pointers are taken only after
    // that.
    RewardScreens() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        // The config is copied, changed and put in place as a new object, so the change does not
        // reach anyone still holding the old one. Init comes after the swap and so runs with the
        // challenge switched on.
        auto config = std::make_shared<AppConfigData>(*VortaConfigManager::Instance()->AppConfig);
        config->dailyChallenge = true;
        VortaConfigManager::Instance()->AppConfig = config;
        daily = DailyChallengeManager::Instance();
        daily->Init(true);
        // A player past the screens' first-time tutorials (their own tests cover them), so
        // no overlay covers the buttons pressed here.
        for (const char* tutorial : {"DailyChallenge_Tutorial", "LevelCompleteExperience_Tutorial"})
            platform::Prefs::SetInt(tutorial, 1);
        // The events are static and outlast the fixture, while both callbacks capture this. The
        // tokens are kept so that the destructor can unsubscribe them.
        shownToken_ = PopUpManager::OnPopUpShowed.Subscribe([this](UIManager* window) {
            if (window) ++shown[window->PopUpType];
        });
        collectedToken_ =
            UI_RewardScreenController::OnRewardCollected.Subscribe([this] { ++collected; });
        // The follow-up pop-up and the retry flag are static as well. They are cleared here and
        // again in the destructor, so a value set by one test cannot steer the next.
        UI_RewardScreenController::PreConfigPopUp(UI_RewardScreenController::kNoPopUp, false);
        UIStoreItemBuySuccess::PreConfigPopUp(UIStoreItemBuySuccess::kNoPopUp);
    }
    // The body runs before the members are destroyed, so the world still exists while the
    // callbacks are removed and the static settings cleared.
    ~RewardScreens() override {
        PopUpManager::OnPopUpShowed.Unsubscribe(shownToken_);
        UI_RewardScreenController::OnRewardCollected.Unsubscribe(collectedToken_);
        UI_RewardScreenController::PreConfigPopUp(UI_RewardScreenController::kNoPopUp, false);
        UIStoreItemBuySuccess::PreConfigPopUp(UIStoreItemBuySuccess::kNoPopUp);
    }

    VortaPopUpManager& PopUps() { return *game->PopUpManager(); }
    VortaStoreManager& Store() { return *game->VortaStoreManager(); }
    ChestManager& Chests() { return *ChestManager::Instance(); }
    // Gives the type of the pop-up the manager reports, or -1 when there is none. Tests compare
    // with -1 to show that the queue is empty.
    int Top() {
        UIManager* top = PopUps().GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    // Null means either that no window is registered under this id or that the window lacks the
    // component, so callers assert on the result before using it.
    template <class Window>
    Window* Shown(int popUp) {
        UIManager* window = PopUps().GetUiManager(popUp);
        return window ? window->GetComponent<Window>() : nullptr;
    }

    // The reward list holds one entry per chest id, each with `item`.
    void Rewards(const std::vector<std::string>& chestIds, const Item& item) {
        // Replaces whatever list was there with a fresh one, so entries from an earlier case do
        // not add up. A null item still makes an entry for its chest, with an empty item list.
        Chests().RewardList.emplace();
        for (const std::string& id : chestIds)
            Chests().RewardList->push_back(
                {id, item ? std::vector<Item>{item} : std::vector<Item>{}});
    }
    // The player has reached the daily challenge's first level.
    void ReachTheChallenge() {
        // Records are appended without looking for existing ones, so a second call adds the same
        // ids again. An ASSERT here or in the helpers below leaves only the helper, not the test
        // that called it.
        auto& levels = game->VortaPlayerManager()->Player()->Levels;
        for (const char* id : {"LVL_0002", "LVL_0003", "LVL_0004"}) {
            auto record = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
            record->Id = id;
            levels->push_back(record);
        }
        ASSERT_TRUE(daily->IsRewardAvaialable());
    }
    // Claims prizes until `claimed` are claimed.
    void Claim(size_t claimed) {
        // Counts up to a total rather than adding to it: Claim(5) after Claim(1) claims four more,
        // and Claim(0) does nothing. Each turn collects one item and claims once; a refused claim
        // trips the ASSERT, which also ends the loop.
        while (daily->CollectedPrizes.size() < claimed) {
            daily->ItemCollected("TokkaGreen");
            ASSERT_TRUE(daily->Reward());
        }
    }
    // Four seconds cover the scene load. The mode check stops a failed load from showing up later
    // as a puzzling pop-up error.
    void PlayARun(const std::string& levelId) {
        game->GoToLevel(levelId);
        world.StepSeconds(4.0);
        ASSERT_EQ(game->CurrentGameMode()->GameModeType, kGameplayMode);
    }
    // Taps the chest and its item through the interface, as a finger does.
    void OpenAndCollect(const std::string& prefix) {
        // The prefix selects the screen, as in "DailyReward" for DailyRewardChestButton. The wait
        // between the taps is needed because the item button stays inactive until the opening has
        // ended.
        ASSERT_EQ(UiAutomation::TryClickButtonNamed(prefix + "ChestButton"), "");
        world.StepSeconds(kOpening);
        ASSERT_EQ(UiAutomation::TryClickButtonNamed(prefix + "ItemButton"), "");
    }

    // Declared first, so it is built before the constructor body loads a scene and is destroyed
    // after the other members.
    platform::testing::TestWorld world;
    // This pointer and the next are borrowed from the singletons. Tests go on using them after
    // loading levels, so they rely on the managers surviving a scene change.
    VortaGameManager* game = nullptr;
    DailyChallengeManager* daily = nullptr;
    // Keyed by pop-up id. Reading an id that was never shown yields 0, so a test can expect zero
    // without checking for the key.
    std::map<int, int> shown;
    int collected = 0;

  private:
    int shownToken_ = 0;
    int collectedToken_ = 0;
};

// Plays whole chest lists through one cached screen. With three chests the counter runs 3, 2, 1, 0
// while RewardIndex climbs from 0 to 3, and the collected event fires once, after the last item
// and not after each chest.
TEST_F(RewardScreens, EachChestOpensOnItsModelAndTheItemShowsOnceTheOpeningHasPlayed) {
    struct Case {
        std::string name;
        std::vector<std::string> chests;
        std::vector<int> models;
    };
    // The screen is cached: an id of no model keeps the one shown last.
    const Case cases[] = {
        {"three chests", {"Chest_LVL2", "Chest_LVL1", "Chest_LVL2"}, {1, 0, 1}},
        {"an unknown id after the daily chest",
         {"chest_dailyChallenge", "Chest_AttackItem"},
         {2, 2}},
    };
    const Item coins = Store().GetItem("coins_01");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rewards(c.chests, coins);
        // The count runs on across the cases, so each one compares with its own starting value.
        const int collectedBefore = collected;
        ASSERT_NE(PopUps().Show(kReward, false), nullptr);
        auto* screen = Shown<UI_RewardScreenController>(kReward);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->ChestCounter, static_cast<int>(c.chests.size()));
        for (size_t i = 0; i < c.models.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(screen->ActualChestIndex, c.models[i]);
            // Checks all the models, not only the expected one, because a model left on from the
            // previous chest would otherwise go unnoticed.
            for (size_t model = 0; model < screen->Chests.size(); ++model)
                EXPECT_EQ(screen->Chests[model]->activeSelf(), int(model) == c.models[i]) << model;
            EXPECT_FALSE(screen->ItemButton->activeSelf());
            EXPECT_FALSE(screen->Reward->activeSelf());
            ASSERT_EQ(UiAutomation::TryClickButtonNamed("RewardChestButton"), "");
            // The button locks on the first tap, so a second tap during the animation cannot open
            // another chest.
            EXPECT_FALSE(screen->ChestButton->interactable());
            // The opening is split into 0.5 and 0.7 seconds: the first step must still hide the
            // reward, and the second must reveal it.
            world.StepSeconds(0.5);
            EXPECT_FALSE(screen->Reward->activeSelf()) << "revealed before the opening ended";
            world.StepSeconds(kOpening - 0.5);
            EXPECT_TRUE(screen->Reward->activeSelf());
            EXPECT_TRUE(screen->ItemButton->activeSelf());
            EXPECT_TRUE(screen->OpenFX->gameObject()->activeSelf());
            EXPECT_EQ(screen->ChestCounter, static_cast<int>(c.models.size() - i - 1));
            EXPECT_EQ(screen->RewardIndex, static_cast<int>(i + 1));
            EXPECT_EQ(collected, collectedBefore);
            ASSERT_EQ(UiAutomation::TryClickButtonNamed("RewardItemButton"), "");
        }
        // From neither the next nor the retry button: back to the level complete window.
        EXPECT_EQ(collected, collectedBefore + 1);
        // The list must be emptied yet still exist, hence the two conditions.
        EXPECT_TRUE(Chests().RewardList && Chests().RewardList->empty());
        EXPECT_EQ(Top(), kLevelCompleted);
        EXPECT_EQ(platform::Prefs::GetString(PostRunChain::kPreviousPopUpKey), "");
        // Clears the level complete window left on top, so the next case starts without it.
        PopUps().DismissQueue();
    }
}

// OpenChest must give up early when the model has no animator: nothing is revealed and the counter
// stays at 1, so the chest is not used up.
TEST_F(RewardScreens, AChestModelWithoutAnimatorDoesNotOpen) {
    Rewards({"Chest_LVL1"}, Store().GetItem("coins_01"));
    PopUps().Show(kReward, false);
    auto* screen = Shown<UI_RewardScreenController>(kReward);
    ASSERT_NE(screen, nullptr);
    // Chests[0] is the model that Chest_LVL1 selects. The animator has to be gone at once, since
    // OpenChest runs on the next line with no step in between.
    platform::Object::DestroyImmediate(screen->Chests[0]->GetComponent<platform::Animator>());
    screen->OpenChest();
    world.StepSeconds(kOpening);
    EXPECT_FALSE(screen->ItemButton->activeSelf());
    EXPECT_FALSE(screen->Reward->activeSelf());
    EXPECT_EQ(screen->ChestCounter, 1);
}

// Calls SetItemCollectedInfo directly on one open screen and checks which number reaches each
// text. The format reads "Day" plus a number, so "Day 500" shows that the amount was used, while
// "Day 4" for item_Defense4 matches the digit ending its id and not its amount of 1.
TEST_F(RewardScreens, TheItemsTextsAndPictureFollowItsKind) {
    // Any packaged text with a placeholder shows what fills it.
    const std::string format = "DAILY_CHALLENGE_DAY";
    auto item = [&](std::string id, int type, int amount, std::string gameItem,
                    std::string description, std::string image) {
        auto made = std::make_shared<StoreItemData>();
        made->Id = std::move(id);
        made->Type = type;
        made->Amount = amount;
        // GameItemId is left unset for an empty argument, so the coin cases carry no game item at
        // all.
        if (!gameItem.empty()) made->GameItemId = std::move(gameItem);
        made->Name = format;
        made->Description = std::move(description);
        made->ImagePath = std::move(image);
        return made;
    };
    struct Case {
        std::string name;
        Item item;
        std::string itemName, description;
        // The sprite index, or -1 for the picture left as it was.
        int sprite;
    };
    // For the type 6 items the description's number depends on the game item: Defense1 gives 1 and
    // Attack1 gives 10. "Lost" names no game item, so that description ends up empty while the
    // name is still filled in.
    const Case cases[] = {
        {"coins show their amount", item("coins_x", 0, 500, "", "store_coins_01_desc", "0"),
         "Day 500", "A handful of coins to spend.", 0},
        {"a booster shows its amount", item("Shield", 5, 2, "Shield", "store_shield_desc", "4"),
         "Day 2", "Protects you from one hit.", 4},
        {"a defence item shows its quantity", item("item_Defense4", 6, 1, "Defense1", format, "11"),
         "Day 4", "Day 1", 11},
        {"another item shows its percentage", item("item_Attack3", 6, 1, "Attack1", format, "7"),
         "Day 3", "Day 10", 7},
        {"a collectible without its game item", item("item_Lost2", 6, 1, "Lost", format, "8"),
         "Day 2", "", 8},
        {"a picture index that is no number", item("coins_y", 0, 7, "", "store_coins_01_desc", "x"),
         "Day 7", "A handful of coins to spend.", -1},
        {"a picture index past the list", item("coins_z", 0, 9, "", "store_coins_01_desc", "99"),
         "Day 9", "A handful of coins to spend.", -1},
        {"an entry without an item", nullptr, "kept", "kept", -1},
    };
    PopUps().Show(kReward, false);
    auto* screen = Shown<UI_RewardScreenController>(kReward);
    ASSERT_NE(screen, nullptr);
    // The last sprite stands for "not touched". A case that has to prove the picture changed needs
    // an expected index other than the last.
    platform::Sprite* marker = screen->Sprites.back().Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rewards({"Chest_LVL1"}, c.item);
        // The new list has a single entry at position 0, and opening chests moves this index
        // forward, so it is put back for each case.
        screen->RewardIndex = 0;
        // Known values go in first, so the entry without an item can prove that the texts were
        // left alone and not blanked.
        screen->ItemName->SetText("kept");
        screen->ItemDescription->SetText("kept");
        screen->ItemImage->SetOverrideSprite(marker);
        screen->SetItemCollectedInfo();
        EXPECT_TRUE(screen->Reward->activeSelf());
        EXPECT_EQ(screen->ItemName->text(), c.itemName);
        EXPECT_EQ(screen->ItemDescription->text(), c.description);
        EXPECT_EQ(screen->ItemImage->overrideSprite(),
                  c.sprite < 0 ? marker : screen->Sprites[size_t(c.sprite)].Get());
    }
}

// Calls NextScreen with the chest unopened and checks where it leads. The saved mark tells the
// next button from the chest icon, the retry flag reloads the level, and a level with a finish
// action goes to the menu instead of showing a pop-up.
TEST_F(RewardScreens, TheScreensEndFollowsWhereItWasReachedFrom) {
    struct Case {
        std::string name;
        std::string level;
        bool fromNextButton, retry, challenge;
        // The pop-up on top at the end, or the mode the scene reloads in.
        int popUp, mode;
        std::string previousAfter;
    };
    const Case cases[] = {
        {"the chest icon", "LVL_0003", false, false, false, kLevelCompleted, kGameplayMode, ""},
        {"the retry button", "LVL_0003", false, true, false, -1, kGameplayMode, ""},
        {"the next button with the challenge", "LVL_0003", true, false, true, kDailyChallenge,
         kGameplayMode, PostRunChain::kLevelComplete},
        {"the next button without it", "LVL_0003", true, false, false, kExperience, kGameplayMode,
         PostRunChain::kLevelComplete},
        {"the next button on a level with a finish action", "LVL_0002", true, false, true, -1,
         kMenuMode, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayARun(c.level);
        if (c.challenge) ReachTheChallenge();
        // Set for every case and not only when true, because levels added by an earlier case may
        // still make the challenge available.
        daily->IsDailyChallengeEnable = c.challenge;
        if (c.fromNextButton) PostRunChain::SetFromLevelComplete();
        // Must come before Show. The retry flag is used up by NextScreen, which is why it is
        // expected to be false again below; left set, it would restart the level after a later
        // reward.
        UI_RewardScreenController::PreConfigPopUp(UI_RewardScreenController::kNoPopUp, c.retry);
        Rewards({"Chest_LVL1"}, Store().GetItem("coins_01"));
        // Cleared after the level has loaded, so the counts cover only what this reward screen
        // leads to.
        shown.clear();
        PopUps().Show(kReward, true);
        auto* screen = Shown<UI_RewardScreenController>(kReward);
        ASSERT_NE(screen, nullptr);
        screen->NextScreen();
        EXPECT_FALSE(UI_RewardScreenController::retryLevel);
        if (c.popUp >= 0) {
            EXPECT_EQ(Top(), c.popUp);
            EXPECT_EQ(shown[c.popUp], 1);
        }
        EXPECT_EQ(platform::Prefs::GetString(PostRunChain::kPreviousPopUpKey), c.previousAfter);
        EXPECT_TRUE(Chests().RewardList->empty());
        // Leaves time for a scene load. In the cases that end on a pop-up no load should happen,
        // and the mode must still be gameplay.
        world.StepSeconds(4.0);
        EXPECT_EQ(game->CurrentGameMode()->GameModeType, c.mode);
        if (c.popUp < 0 && c.mode == kGameplayMode) {
            EXPECT_EQ(game->GetCurrentLevelId(), c.level);
        }
    }
}

// The follow-up is a one-time setting: the first collection shows the experience window and resets
// nextPopUp, and the second, with nothing configured, only closes.
TEST_F(RewardScreens, TheDailyPrizeScreenShowsItsFollowUpOnce) {
    Rewards({"chest_dailyChallenge"}, Store().GetItem("coins_01"));
    UI_RewardScreenDailyChallengeController::PreConfigPopUp(kExperience);
    PopUps().Show(kDailyReward, false);
    OpenAndCollect("DailyReward");
    EXPECT_EQ(collected, 1);
    // The follow-up waits for the close animation.
    EXPECT_EQ(shown[kExperience], 0);
    world.StepSeconds(0.5);
    EXPECT_EQ(shown[kExperience], 1);
    EXPECT_EQ(Top(), kExperience);
    EXPECT_EQ(UI_RewardScreenController::nextPopUp, UI_RewardScreenController::kNoPopUp);

    Rewards({"chest_dailyChallenge"}, Store().GetItem("coins_01"));
    // The experience window from the first half is still in the queue at this point, so the final
    // -1 shows that the close removed it too.
    PopUps().Show(kDailyReward, false);
    OpenAndCollect("DailyReward");
    world.StepSeconds(0.5);
    EXPECT_EQ(shown[kExperience], 1);
    EXPECT_EQ(Top(), -1) << "a plain close clears the queue";
}

using DailyChallengeScreen = RewardScreens;

// Follows the whole loop from the menu: opening the window claims the first day's coins, closing
// it shows the purchase pop-up, and closing that brings the daily window back with nothing left to
// claim. The alias gives these tests a suite name of their own on the same fixture.
TEST_F(DailyChallengeScreen, InTheMenuOpeningClaimsTheDayAndTheCloseShowsThePrizeThenComesBack) {
    ReachTheChallenge();
    platform::Prefs::SetString(PostRunChain::kPreviousPopUpKey, PostRunChain::kLevelComplete);
    daily->ItemCollected("TokkaGreen");
    ASSERT_NE(PopUps().Show(kDailyChallenge, false), nullptr);
    auto* window = Shown<UIDailyChallengeController>(kDailyChallenge);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->hasConsumeReward);
    ASSERT_EQ(window->CollectedPrizes.size(), 1u);
    EXPECT_EQ(window->CollectedPrizes[0]->Id, "daily_coins");
    // The menu clears the chain's mark: the close button, not the next one.
    EXPECT_EQ(platform::Prefs::GetString(PostRunChain::kPreviousPopUpKey), "");
    EXPECT_TRUE(window->CloseButton->activeSelf());
    EXPECT_FALSE(window->NextButton->activeSelf());
    for (size_t day = 0; day < window->DaysText.size(); ++day)
        EXPECT_EQ(window->DaysText[day]->text(), "Day " + std::to_string(day + 1));
    // The claimed card appears after a second.
    EXPECT_FALSE(window->PrizesCardAnimators[0]->enabled());
    // Just over the one-second delay. Only the first card's animator may be running, since only
    // one day is claimed.
    world.StepSeconds(1.1);
    EXPECT_TRUE(window->PrizesCardAnimators[0]->enabled());
    EXPECT_FALSE(window->PrizesCardAnimators[1]->enabled());
    EXPECT_TRUE(window->Day5Imcomplete->activeSelf());
    EXPECT_FALSE(window->Day5Complete->activeSelf());

    ASSERT_EQ(UiAutomation::TryClickButtonNamed("DailyChallengeCloseButton"), "");
    EXPECT_EQ(Top(), kShopSuccess);
    ASSERT_EQ(UiAutomation::TryClickButtonNamed("ShopSuccessCloseButton"), "");
    EXPECT_EQ(Top(), kDailyChallenge);
    // The second showing is the return from the prize. The window is cached, so the same pointer
    // still serves for the check below.
    EXPECT_EQ(shown[kDailyChallenge], 2);
    EXPECT_FALSE(window->hasConsumeReward) << "claimed once";

    // Nothing claimed this time: a plain close, once its animation has played.
    ASSERT_EQ(UiAutomation::TryClickButtonNamed("DailyChallengeCloseButton"), "");
    world.StepSeconds(0.5);
    EXPECT_EQ(Top(), -1);
    EXPECT_EQ(shown[kShopSuccess], 1);
}

// With four days claimed, opening the window claims the fifth, whose prize is a chest. The close
// therefore leads to the daily prize screen instead of the purchase pop-up.
TEST_F(DailyChallengeScreen, InTheMenuAChestPrizeGoesThroughTheDailyPrizeScreenAndBack) {
    ReachTheChallenge();
    Claim(4);
    // Drops anything the four claims may have queued, so a single open and collect is enough to
    // empty the list.
    Chests().CleanRewardList();
    daily->ItemCollected("TokkaGreen");
    PopUps().Show(kDailyChallenge, false);
    auto* window = Shown<UIDailyChallengeController>(kDailyChallenge);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Day5Complete->activeSelf());
    ASSERT_EQ(UiAutomation::TryClickButtonNamed("DailyChallengeCloseButton"), "");
    EXPECT_EQ(Top(), kDailyReward);
    OpenAndCollect("DailyReward");
    world.StepSeconds(0.5);
    EXPECT_EQ(Top(), kDailyChallenge);
    EXPECT_TRUE(Chests().RewardList->empty());
}

// A claim that finds no prize to buy still reports an attempt.
TEST_F(DailyChallengeScreen, InTheMenuAClaimWithoutAPrizeClosesTheWindowWithTheQueue) {
    ReachTheChallenge();
    // An empty store means that the claim made on opening finds no item to hand over.
    Store().Data = std::make_shared<PlexaRunnerEngine::StoreData>();
    daily->ItemCollected("TokkaBlue");
    // Placed in the queue first, so the final -1 shows that the close cleared the store as well
    // and did not just uncover it.
    PopUps().Show(kStore, false);
    PopUps().Show(kDailyChallenge, false);
    auto* window = Shown<UIDailyChallengeController>(kDailyChallenge);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->hasConsumeReward);
    window->ClosePopUp(false);
    world.StepSeconds(0.5);
    EXPECT_EQ(Top(), -1);
    EXPECT_FALSE(PopUps().GetUiManager(kDailyChallenge)->gameObject()->activeSelf());
}

// Each case starts a level and opens the window as the step after level complete. A prize is shown
// first and the experience window follows; with nothing claimed the experience window comes at
// once, and a finish action skips both for the menu.
TEST_F(DailyChallengeScreen, AfterARunTheNextButtonGoesOnDownTheChain) {
    struct Case {
        std::string name;
        std::string level;
        size_t claimedBefore;
        bool dayComplete;
        // Shown by the next button, then what follows it.
        int prize;
        int modeAtEnd;
    };
    const Case cases[] = {
        {"a coin prize", "LVL_0003", 0, true, kShopSuccess, kGameplayMode},
        {"a chest prize", "LVL_0003", 4, true, kDailyReward, kGameplayMode},
        {"nothing claimed", "LVL_0003", 0, false, -1, kGameplayMode},
        {"a level with a finish action", "LVL_0002", 0, true, -1, kMenuMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayARun(c.level);
        ReachTheChallenge();
        // Claim only counts up to a total, so prizes left by the previous case would make it stop
        // early. The reset lets claimedBefore mean exactly what the table says.
        daily->Reset();
        Claim(c.claimedBefore);
        Chests().CleanRewardList();
        // Forgets the prize of the last helper claim or earlier case, so the window reacts only to
        // the claim made when it opens.
        daily->RewardedItem = nullptr;
        if (c.dayComplete) daily->ItemCollected("TokkaGreen");
        // Must precede the opening: this mark is what makes the window offer its next button in
        // place of the close button.
        PostRunChain::SetFromLevelComplete();
        shown.clear();
        game->GoToDailyChallenge();
        auto* window = Shown<UIDailyChallengeController>(kDailyChallenge);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->hasConsumeReward, c.dayComplete);
        EXPECT_FALSE(window->CloseButton->activeSelf());
        EXPECT_TRUE(window->NextButton->activeSelf());
        ASSERT_EQ(UiAutomation::TryClickButtonNamed("DailyChallengeNextButton"), "");
        EXPECT_EQ(platform::Prefs::GetString(PostRunChain::kPreviousPopUpKey), "");
        // A level with a finish action loads the menu scene, so only the final mode is checked for
        // it.
        if (c.modeAtEnd == kGameplayMode) {
            if (c.prize == kShopSuccess) {
                EXPECT_EQ(Top(), kShopSuccess);
                ASSERT_EQ(UiAutomation::TryClickButtonNamed("ShopSuccessCloseButton"), "");
            } else if (c.prize == kDailyReward) {
                EXPECT_EQ(Top(), kDailyReward);
                OpenAndCollect("DailyReward");
                world.StepSeconds(0.5);
            }
            EXPECT_EQ(Top(), kExperience);
            EXPECT_EQ(shown[kExperience], 1);
        }
        world.StepSeconds(4.0);
        EXPECT_EQ(game->CurrentGameMode()->GameModeType, c.modeAtEnd);
    }
}

// Five claims complete the challenge, which switches the window from the cards to the countdown.
// The test checks the text format first and then lets the time run out.
TEST_F(DailyChallengeScreen, TheCountdownReadsInItsWidestUnitAndRestartsTheChallengeAtItsEnd) {
    ReachTheChallenge();
    Claim(5);
    PopUps().Show(kDailyChallenge, false);
    auto* window = Shown<UIDailyChallengeController>(kDailyChallenge);
    ASSERT_TRUE(window && window->TimerController);
    UIDailyChallengeCountdownTimerController& timer = *window->TimerController;
    EXPECT_TRUE(timer.NextChallengeGO->activeSelf());
    EXPECT_FALSE(timer.CounterNextChallenge->text().empty());

    struct Case {
        double seconds;
        std::string text;
    };
    // The first value is 93784 seconds: 1 day, 2 hours, 3 minutes and 4 seconds. Days and hours
    // are dropped when zero but minutes stay, so 4 seconds reads "00:04". Fractions are cut, not
    // rounded, as 4.9 shows.
    const Case cases[] = {
        {((24.0 + 2) * 60 + 3) * 60 + 4, "01:02:03:04"},
        {(2.0 * 60 + 3) * 60 + 4, "02:03:04"},
        {3.0 * 60 + 4, "03:04"},
        {4.0, "00:04"},
        {4.9, "00:04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(timer.GetTimerText(c.seconds), c.text);
    }
    EXPECT_TRUE(daily->IsCompleted2()) << "no reset while time is left";

    // Half a second left: the next refresh ends the challenge and the cards return.
    daily->NextChallenge = platform::Clock::Now().AddSeconds(0.5);
    // One second is enough to pass the half second left and reach a refresh. Expiry clears the
    // claims, hides the countdown and turns off the card images and check marks of all days.
    world.StepSeconds(1.0);
    EXPECT_FALSE(daily->IsCompleted2());
    EXPECT_FALSE(timer.NextChallengeGO->activeSelf());
    EXPECT_EQ(timer.CounterNextChallenge->text(), "");
    EXPECT_TRUE(timer.CounterCards->activeSelf());
    for (size_t day = 0; day < window->PrizesCardImages.size(); ++day) {
        EXPECT_FALSE(window->PrizesCardImages[day]->enabled());
        EXPECT_FALSE(window->PrizesCardCheckersImages[day]->enabled());
    }
}

// The three cards belong to slots 0, 2 and 4, so the gaps at 1 and 3 show that a card goes to its
// own place and not to the next free one.
TEST_F(DailyChallengeScreen, TheCardsCollectedFillTheirOwnSlots) {
    ReachTheChallenge();
    for (const char* card : {"TokkaRed", "TokkaBlue", "TokkaOrange"}) daily->ItemCollected(card);
    PopUps().Show(kDailyChallenge, false);
    auto* window = Shown<UIDailyChallengeController>(kDailyChallenge);
    ASSERT_TRUE(window && window->ProgressController);
    UIDailyChallengeProgressController& progress = *window->ProgressController;
    // Compares sprite pointers slot by slot: a collected slot must show its own front picture, any
    // other its own back.
    auto expectFronts = [&](const std::vector<bool>& front) {
        for (size_t slot = 0; slot < front.size(); ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(progress.Cards[slot]->sprite(),
                      (front[slot] ? progress.FrontCards : progress.BackCards)[slot].Get());
        }
    };
    expectFronts({true, false, true, false, true});
    EXPECT_EQ(progress.CounterItems->text(), "3/5");
    EXPECT_TRUE(progress.CounterItems->gameObject()->activeSelf());

    // A damaged saved id fills no slot.
    daily->CollectedItems = {"NotACard"};
    // Refreshes the open window from the replaced list. All five slots must return to their backs,
    // which also shows that earlier fronts are cleared.
    progress.Init();
    expectFronts({false, false, false, false, false});
}

// Builds the widget by hand, with two child objects for it to switch between. The cases build on
// one another: the challenge becomes available in the second, and the claims rise from 0 to 1 to
// 5.
TEST_F(DailyChallengeScreen, ThePauseWindowWidgetShowsProgressOrCountdownOrNeither) {
    platform::GameObject* widget = world.Create("DailyChallengeWidget");
    auto* hud = widget->AddComponent<UIHUDDailyChallengeController>();
    hud->Countdown = world.Create("Countdown", widget);
    hud->Progress = world.Create("Progress", widget);
    hud->Countdown->AddComponent<UIDailyChallengeCountdownTimerController>();
    hud->Progress->AddComponent<UIDailyChallengeProgressController>();
    struct Case {
        std::string name;
        bool reached;
        size_t claimed;
        bool countdown, progress;
    };
    const Case cases[] = {
        {"not available", false, 0, false, false},
        {"under way", true, 1, false, true},
        {"complete", true, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The availability check keeps the third case from adding the level records again.
        if (c.reached && !daily->IsRewardAvaialable()) ReachTheChallenge();
        Claim(c.claimed);
        daily->ItemCollected("TokkaRed");
        hud->Init(true);
        EXPECT_TRUE(hud->IsActive);
        EXPECT_EQ(hud->Countdown->activeSelf(), c.countdown);
        EXPECT_EQ(hud->Progress->activeSelf(), c.progress);
    }
    // The loop reports TokkaRed three times and the claims collect TokkaGreen five times, yet a
    // single red is listed: claimed cards are gone and repeats do not add up.
    EXPECT_EQ(hud->Progress->GetComponent<UIDailyChallengeProgressController>()->CollectedItems,
              std::vector<std::string>{"TokkaRed"});
}

}  // namespace
}  // namespace Vorta
