/*
 * Tests the daily challenge from its saved state to its cards on the track. The early tests write
 * preferences and check how Init reads, resets or repairs them. The DailyCards fixture then sets
 * up store, player, chests, a run and a controllable clock, so that cards can be shown, collected
 * and exchanged for prizes. Runs, collected cards and passed cards mostly reach the manager
 * through static events, which is why tests raise those events themselves. The last test reads
 * packaged level and module data to see where cards and chests may stand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/Collectible.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/ChestDataController.h"
#include "game/progression/ChestListData.h"
#include "game/progression/ChestManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/track/DailyChallengeCollectible.h"
#include "game/track/DailyChallengeCollectibleType.h"
#include "game/track/GameChest.h"
#include "game/track/VortaModuleObjectFilterChest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Clock.h"

namespace Vorta {
namespace {

using platform::Prefs;

// Holds a bare world without store or player, for tests that need only the switch and the saved
// preferences.
class DailyChallengeManagerTest : public ::testing::Test {
  protected:
    void Configure(bool enabled) {
        auto app = std::make_shared<AppConfigData>();
        app->dailyChallenge = enabled;
        VortaConfigManager::Instance()->AppConfig = app;
    }

    platform::testing::TestWorld world;
};

TEST_F(DailyChallengeManagerTest, TheSavedChallengeIsReadOnlyWhileTheConfigurationEnablesIt) {
    // The saved values must be in place before Init, which reads them. Five hours ahead keeps the
    // challenge from being overdue, so nothing is reset.
    Prefs::SetInt("dc_currentDay", 2);
    Prefs::SetString("dc_items", "TokkaBlue,TokkaRed");
    Prefs::SetString("dc_nextChallenge", platform::Clock::Now().AddHours(5).ToString());
    DailyChallengeManager* challenge = DailyChallengeManager::Instance();

    Configure(false);
    challenge->Init(true);
    // A complete saved state does not matter while the switch is off, even with a forced reload.
    EXPECT_FALSE(challenge->IsInitialized);

    Configure(true);
    // Init(false) is enough to load here, because the refused call above did not count as an
    // initialisation.
    challenge->Init(false);
    ASSERT_TRUE(challenge->IsInitialized);
    EXPECT_EQ(challenge->CurrentDay, 2);
    EXPECT_EQ(challenge->CollectedItems, (std::vector<std::string>{"TokkaBlue", "TokkaRed"}));
    EXPECT_TRUE(challenge->CollectedPrizes.empty());
    EXPECT_EQ(challenge->TotalItems.size(), 5u);
}

TEST_F(DailyChallengeManagerTest, AChallengeLeftTooLongStartsAgainFromToday) {
    Configure(true);
    Prefs::SetInt("dc_currentDay", 3);
    Prefs::SetString("dc_prizes", "Prize_1");
    // Three days overdue is more than the one day a challenge is kept after it falls due, so day,
    // prizes and due time all start over.
    Prefs::SetString("dc_nextChallenge", platform::Clock::Now().AddDays(-3).ToString());
    DailyChallengeManager* challenge = DailyChallengeManager::Instance();
    challenge->Init(true);

    EXPECT_EQ(challenge->CurrentDay, 0);
    EXPECT_EQ(Prefs::GetInt("dc_currentDay", -1), 0);
    EXPECT_TRUE(challenge->CollectedPrizes.empty());
    // The key itself is removed, not left with an empty text.
    EXPECT_FALSE(Prefs::HasKey("dc_prizes"));
    // The new due time is the coming midnight, whatever the hour: the date drops the time of day
    // and one day is added.
    const platform::DateTime tomorrow = platform::Clock::Now().Date().AddDays(1);
    EXPECT_EQ(challenge->NextChallenge.Ticks(), tomorrow.Ticks());
    EXPECT_EQ(Prefs::GetString("dc_nextChallenge"), tomorrow.ToString());
}

TEST_F(DailyChallengeManagerTest, ANextChallengeSavedUnderAFarFutureClockIsDueFromTodayAgain) {
    Configure(true);
    Prefs::SetInt("dc_currentDay", 2);
    Prefs::SetString("dc_nextChallenge", "12/31/9999 00:00:00");
    // Makes sure the text can be read as a date, so that the outcome below is due to its distance
    // and not to the handling of unreadable text.
    ASSERT_TRUE(platform::DateTime::TryParse("12/31/9999 00:00:00"));
    DailyChallengeManager* challenge = DailyChallengeManager::Instance();
    challenge->Init(true);

    const platform::DateTime tomorrow = platform::Clock::Now().Date().AddDays(1);
    EXPECT_EQ(challenge->NextChallenge.Ticks(), tomorrow.Ticks());
    EXPECT_EQ(Prefs::GetString("dc_nextChallenge"), tomorrow.ToString());
    // Only the due time is replaced. Unlike an overdue challenge, this one keeps its day.
    EXPECT_EQ(challenge->CurrentDay, 2);
}

// A claimed prize is bought for free through the store; the challenge keeps what came back.
TEST(DailyChallengeRewards, TheRewardedItemIsTheLastStoreItemBoughtSinceInitOrReset) {
    testing::ProfileScene scene;
    ASSERT_TRUE(scene.Players());
    auto app = std::make_shared<AppConfigData>();
    app->dailyChallenge = true;
    VortaConfigManager::Instance()->AppConfig = app;
    VortaStoreManager* store = VortaStoreManager::Instance();
    store->Init(false);
    DailyChallengeManager* challenge = DailyChallengeManager::Instance();
    challenge->Init(true);
    ASSERT_FALSE(challenge->RewardedItem);

    store->BuyItem("daily_coins", true);
    ASSERT_TRUE(challenge->RewardedItem);
    EXPECT_EQ(challenge->RewardedItem->Id, "daily_coins");
    // A refused purchase, or one without an item, rewards nothing.
    VortaStoreManager::OnFinishedBuy.Raise("Shield", false);
    VortaStoreManager::OnFinishedBuy.Raise("", true);
    EXPECT_EQ(challenge->RewardedItem->Id, "daily_coins");

    challenge->Init(true);
    EXPECT_FALSE(challenge->RewardedItem);
    // A new purchase fills the item again, so that the check after Reset shows that Reset clears
    // it as well.
    store->BuyItem("daily_lives", true);
    challenge->Reset();
    EXPECT_FALSE(challenge->RewardedItem);
}

// The five cards in the order in which the manager lists and saves them when a day is filled at
// once.
constexpr const char* kAllCards = "TokkaBlue,TokkaGreen,TokkaOrange,TokkaPurple,TokkaRed";

// The challenge over the packaged store, player and chests, switched on, on a clock the test
// sets, in a run of a level the test names.
class DailyCards : public ::testing::Test {
  protected:
    // The run is made the current game mode before a test starts a level on it. The clock is set
    // last, so the tests begin at 15:00, nine hours before the first due time.
    DailyCards() {
        scene.world.Create("Chests", scene.data->gameObject())
            ->AddComponent<ChestDataController>()
            ->ControllerType = static_cast<int>(VortaDataControllerType::Chests);
        players = scene.Players();
        store = VortaStoreManager::Instance();
        store->Init(false);
        Configure(true);
        run = scene.world.Create("Run")->AddComponent<VortaGameplayGameMode>();
        run->GameModeType = 3;
        run->DataManager = scene.data;
        PlexaRunnerEngine::GameManager::Instance()->SetCurrentGameMode(run);
        daily = DailyChallengeManager::Instance();
        platform::Random::InitState(11);
        At(platform::DateTime(2026, 3, 10, 15));
    }
    // The clock is set through static calls and is not part of the scene, so its start is put back
    // here for what runs afterwards.
    ~DailyCards() override { platform::Clock::SetStart(platform::DateTime(2026, 1, 1)); }

    void Configure(bool enabled) {
        auto app = std::make_shared<AppConfigData>();
        app->dailyChallenge = enabled;
        VortaConfigManager::Instance()->AppConfig = app;
    }
    // Now is `time`, whatever the world's clock has run.
    void At(platform::DateTime time) {
        platform::Clock::SetStart(time);
        platform::Clock::SetStart(time - (platform::Clock::Now() - time));
    }
    // The player's records end with `levelId`; none for an empty id.
    void LastPlayed(const std::string& levelId) {
        auto& levels = players->Player()->Levels;
        // Earlier records are dropped first, so an empty id leaves the player with an empty list
        // and not with the previous one.
        levels.emplace();
        if (levelId.empty()) return;
        auto record = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
        record->Id = levelId;
        levels->push_back(record);
    }
    // A new run of `levelId`.
    void Playing(const std::string& levelId) {
        // The level has to be set before the event, so that whoever handles the start already
        // finds the new one.
        run->LevelIdToInit = levelId;
        PlexaRunnerEngine::GameMode::OnGameModeStarted.Raise(run);
    }
    // The cards `count` card objects show, None left out.
    std::vector<std::string> Spawned(int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            const int card = daily->SpawnItem();
            if (card != static_cast<int>(DailyChallengeCollectibleType::None))
                shown.push_back(DailyChallengeCollectibleTypeName(card));
        }
        return shown;
    }

    testing::ProfileScene scene;
    VortaPlayerManager* players = nullptr;
    VortaStoreManager* store = nullptr;
    VortaGameplayGameMode* run = nullptr;
    DailyChallengeManager* daily = nullptr;
};

TEST_F(DailyCards, TheChallengeIsDueAtTheMidnightAfterItStartsAndResetsADayAfterThat) {
    daily->Init(true);
    // Started at 15:00 on the tenth, the challenge falls due at the next midnight, the start of
    // the eleventh.
    const platform::DateTime due(2026, 3, 11);
    EXPECT_EQ(daily->NextChallenge, due);
    EXPECT_EQ(daily->GetNextDailyChallenge(), due);
    EXPECT_TRUE(daily->HasNextChallengeTime());
    EXPECT_EQ(Prefs::GetString("dc_nextChallenge"), due.ToString());
    daily->ItemCollected("TokkaRed");
    // The day is written past the manager, so the next Init shows whether the saved value is read.
    Prefs::SetInt("dc_currentDay", 2);

    // This is 23 hours after the due time and still within the day that follows it. Day, cards and
    // due time must all stay.
    At(platform::DateTime(2026, 3, 11, 23));
    daily->Init(true);
    EXPECT_EQ(daily->CurrentDay, 2);
    EXPECT_EQ(daily->CollectedItems, std::vector<std::string>{"TokkaRed"});
    EXPECT_EQ(daily->NextChallenge, due);

    // Now the due time is 24 and a half hours back, half an hour too many, and everything starts
    // again with the midnight that ends the twelfth.
    At(platform::DateTime(2026, 3, 12, 0, 30));
    daily->Init(true);
    EXPECT_EQ(daily->CurrentDay, 0);
    EXPECT_TRUE(daily->CollectedItems.empty());
    EXPECT_FALSE(Prefs::HasKey("dc_items"));
    EXPECT_EQ(daily->NextChallenge, platform::DateTime(2026, 3, 13));

    // A stored time that does not read starts a period from today.
    Prefs::SetString("dc_nextChallenge", "the day after");
    daily->Init(true);
    EXPECT_EQ(daily->NextChallenge, platform::DateTime(2026, 3, 13));
    EXPECT_EQ(Prefs::GetString("dc_nextChallenge"), platform::DateTime(2026, 3, 13).ToString());
}

TEST_F(DailyCards, CardsShowOnlyOnALevelNewToThePlayerFromTheFourthOn) {
    struct Case {
        const char* last;
        const char* playing;
        size_t cards;
    };
    // LVL_0004 after LVL_0003 is new and far enough, so the five cards show. The others fail in
    // turn: a level behind the player's last, level 3 for a new player, level 3 after level 2, a
    // level played again, and a run without a level.
    const Case cases[] = {
        {"LVL_0003", "LVL_0004", 5}, {"LVL_0010", "LVL_0002", 0}, {"", "LVL_0003", 0},
        {"LVL_0002", "LVL_0003", 0}, {"LVL_0006", "LVL_0006", 0}, {"LVL_0003", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.last) + " then " + c.playing);
        LastPlayed(c.last);
        Playing(c.playing);
        const auto before = platform::Random::GetState();
        // Seven requests for five different cards show that the supply ends and does not start
        // repeating.
        std::vector<std::string> shown = Spawned(7);
        EXPECT_EQ(shown.size(), c.cards);
        // Equal names must stand side by side, because unique only compares neighbours.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end()) << "a card twice";
        // A run without cards leaves the random sequence of the track alone.
        if (c.cards == 0) {
            EXPECT_EQ(platform::Random::GetState(), before);
        }
    }
}

TEST_F(DailyCards, APassedCardShowsAgainAndTheLastCardLeftIsThePick) {
    // Five cards are required, so the three saved ones do not complete the day and cards go on
    // showing. Init is not called, yet the saved cards count as collected in the run below, which
    // leaves two to draw.
    daily->MinCollectedToReward = 5;
    Prefs::SetString("dc_items", "TokkaBlue,TokkaGreen,TokkaOrange");
    LastPlayed("LVL_0004");
    Playing("LVL_0005");
    const std::vector<std::string> first = Spawned(1);
    ASSERT_EQ(first.size(), 1u);
    DailyChallengeCollectible::OnDailyChallengeItemOutOfRange.Raise(first.front());
    // Reporting the same card twice must free it only once. Otherwise the three requests further
    // down could return it again next to the other card.
    DailyChallengeCollectible::OnDailyChallengeItemOutOfRange.Raise(first.front());
    EXPECT_EQ(Spawned(1), first);
    const std::vector<std::string> rest = Spawned(3);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_NE(rest.front(), first.front());
    EXPECT_EQ(Spawned(1), std::vector<std::string>{}) << "every card is shown";

    // Collected twice, recorded once; a card collected is not shown again in a new run.
    std::vector<std::string> recorded;
    const int token = DailyChallengeManager::OnItemCollected.Subscribe(
        [&](std::string id) { recorded.push_back(id); });
    daily->ItemCollected(rest.front());
    daily->ItemCollected(rest.front());
    daily->ItemCollected("");
    DailyChallengeManager::OnItemCollected.Unsubscribe(token);
    // The repeated card raises the event a second time, the empty id raises nothing. Listeners
    // therefore have to expect the same id more than once.
    EXPECT_EQ(recorded.size(), 2u);
    EXPECT_EQ(std::count(daily->CollectedItems.begin(), daily->CollectedItems.end(), rest.front()),
              1);
    // A new card goes to the end of the saved list, so the text keeps the order of collecting and
    // not that of the names.
    EXPECT_EQ(Prefs::GetString("dc_items"), "TokkaBlue,TokkaGreen,TokkaOrange," + rest.front());
    // A card the hero passed after collecting it stays collected.
    DailyChallengeCollectible::OnDailyChallengeItemOutOfRange.Raise(rest.front());
    Playing("LVL_0005");
    // Four of five cards are collected, and the single one left is the one drawn first. Five
    // requests return just that card.
    EXPECT_EQ(Spawned(5), first);
    EXPECT_FALSE(daily->canClaimReward);

    // Only the listed cards count when a list is given.
    daily->ValidItems = {"TokkaBlue"};
    // All five cards are held after this call, yet the day cannot be claimed while the list leaves
    // this card out. Once the card is listed, collecting it again is what makes the day claimable.
    daily->ItemCollected(first.front());
    EXPECT_FALSE(daily->canClaimReward);
    daily->ValidItems = first;
    daily->ItemCollected(first.front());
    EXPECT_TRUE(daily->canClaimReward);
}

TEST_F(DailyCards, AChallengeCollectibleFillsTheDay) {
    daily->Init(true);
    PlexaRunnerEngine::Collectible* coin =
        scene.world.Create("Coin")->AddComponent<PlexaRunnerEngine::Collectible>();
    // Type 1 must leave the day untouched. Type 3 below adds all five cards in one go and makes
    // the day claimable.
    coin->CollectibleType = 1;
    PlexaRunnerEngine::ScoreManager::OnCollectibleCollected.Raise(coin);
    EXPECT_TRUE(daily->CollectedItems.empty());
    auto* challenge =
        scene.world.Create("Challenge")->AddComponent<PlexaRunnerEngine::Collectible>();
    challenge->CollectibleType = 3;
    PlexaRunnerEngine::ScoreManager::OnCollectibleCollected.Raise(challenge);
    EXPECT_EQ(daily->CollectedItems, daily->TotalItems);
    EXPECT_EQ(Prefs::GetString("dc_items"), kAllCards);
    EXPECT_TRUE(daily->canClaimReward);
    EXPECT_TRUE(daily->IsCompleted());
}

// Five days, one card each, claim the five prizes of the store in order; the last one is a
// chest, whose draw reaches the reward screens.
TEST_F(DailyCards, FivePrizesCompleteTheChallengeUntilItsReset) {
    daily->Init(true);
    EXPECT_FALSE(daily->Reward()) << "no card yet";
    const float coins = players->Player()->SoftCoins;
    std::vector<std::string> claimed;
    for (int day = 0; day < 5; ++day) {
        SCOPED_TRACE(day);
        // The claims fall at 15:00, 17:00 and so on up to 23:00. All five lie before the midnight
        // at which the challenge is due.
        At(platform::DateTime(2026, 3, 10, 15) + platform::TimeSpan::FromHours(2 * day));
        const std::string current = daily->GetCurrentPrizeId();
        EXPECT_EQ(daily->GetNextPrizeId(), current);
        // The same card serves each day, because a claim empties the collected cards. One card is
        // enough to complete a day here.
        daily->ItemCollected("TokkaGreen");
        ASSERT_TRUE(daily->IsDayComplete());
        ASSERT_TRUE(daily->Reward());
        ASSERT_TRUE(daily->RewardedItem);
        claimed.push_back(daily->RewardedItem->Id);
        if (day == 0) {
            EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, coins + 500.f);
        }
        EXPECT_TRUE(daily->CollectedItems.empty());
        EXPECT_FALSE(Prefs::HasKey("dc_items"));
        // The day wraps round: after the fifth claim (4 + 1) % 5 gives 0. Day 0 therefore also
        // occurs on a finished challenge, and the prizes collected tell the two apart.
        EXPECT_EQ(daily->CurrentDay, (day + 1) % 5);
        EXPECT_EQ(Prefs::GetInt("dc_currentDay", -1), (day + 1) % 5);
        // The format joins a 24-hour clock with the day half, so 17:00 is saved as 17:00:00 PM.
        // Reading it back must give the same moment.
        EXPECT_EQ(Prefs::GetString("dc_last"),
                  platform::Clock::Now().ToString("MM/dd/yyyy HH:mm:ss tt"));
        EXPECT_EQ(daily->LoadLastRewardTime(), platform::Clock::Now());
    }
    EXPECT_EQ(claimed, (std::vector<std::string>{"daily_coins", "daily_lives", "daily_shield",
                                                 "daily_hardcoins", "daily_chest"}));
    EXPECT_EQ(daily->Prizes, claimed);
    EXPECT_EQ(Prefs::GetString("dc_prizes"),
              "daily_coins,daily_lives,daily_shield,daily_hardcoins,daily_chest");
    ChestManager* chests = ChestManager::Instance();
    ASSERT_TRUE(chests->RewardList);
    // Of the five prizes only the last is a chest, so the reward list has a single entry.
    ASSERT_EQ(chests->RewardList->size(), 1u);
    EXPECT_EQ(chests->RewardList->front().ChestId, "chest_dailyChallenge");
    ASSERT_TRUE(daily->RewardedChestItem);
    // Both sides must hold the very same item object, not merely an equal id.
    EXPECT_EQ(daily->RewardedChestItem, chests->RewardList->front().Items.front());

    // Complete: no more cards or claims; the store's details show the first prize and reopen
    // nothing before the countdown ends.
    EXPECT_TRUE(daily->IsCompleted2());
    LastPlayed("LVL_0004");
    Playing("LVL_0005");
    EXPECT_TRUE(Spawned(5).empty());
    daily->ItemCollected("TokkaGreen");
    // The result is not checked here. That the claim had no effect shows in the number of prizes,
    // which stays at five.
    daily->Reward();
    EXPECT_EQ(daily->CollectedPrizes.size(), 5u);
    EXPECT_EQ(daily->GetNextPrizeId(), "daily_coins");
    ASSERT_TRUE(daily->GetRewardItemData());
    EXPECT_EQ(daily->GetRewardItemData()->Id, "daily_coins");
    EXPECT_EQ(daily->CollectedPrizes.size(), 5u);
    EXPECT_EQ(Prefs::GetString("dc_prizes"),
              "daily_coins,daily_lives,daily_shield,daily_hardcoins,daily_chest");
    EXPECT_TRUE(daily->IsCompleted2());

    daily->Reset();
    EXPECT_FALSE(daily->IsCompleted2());
    EXPECT_FALSE(Prefs::HasKey("dc_prizes"));
    // Cards show again in the run already under way; no new level has to start after the reset.
    EXPECT_EQ(Spawned(1).size(), 1u);
}

TEST_F(DailyCards, WithoutDailyPrizesInTheStoreNothingIsClaimed) {
    daily->Init(true);
    // Replaces the store's contents after Init, so the prizes are missing at the moment of the
    // claim.
    store->Data = std::make_shared<PlexaRunnerEngine::StoreData>();
    daily->ItemCollected("TokkaBlue");
    // True is returned although no prize was given, so the result alone does not prove a claim.
    // Day, prizes, claim time and the collected card are all left as they were, and the log says
    // why.
    EXPECT_TRUE(daily->Reward());
    EXPECT_EQ(daily->CurrentDay, 0);
    EXPECT_TRUE(daily->CollectedPrizes.empty());
    EXPECT_FALSE(daily->HasLastRewardTime());
    EXPECT_EQ(daily->CollectedItems, std::vector<std::string>{"TokkaBlue"});
    EXPECT_TRUE(scene.world.log().Contains("[DailyChallengeManager] Unable to get the prize id"));
    EXPECT_EQ(daily->GetNextPrizeId(), "");
    EXPECT_FALSE(daily->GetRewardItemData());
}

TEST_F(DailyCards, SwitchedOffTheChallengeShowsNoCardsAndOffersNothing) {
    LastPlayed("LVL_0004");
    // The run starts while the challenge is still switched on, on a level that would show cards.
    // Switching it off must take effect in a run already started.
    Playing("LVL_0005");
    Configure(false);
    daily->Init(true);
    EXPECT_TRUE(Spawned(5).empty());
    EXPECT_FALSE(daily->IsRewardAvaialable());
    daily->ItemCollected("TokkaBlue");
    EXPECT_FALSE(daily->Reward());

    Configure(true);
    daily->Init(true);
    EXPECT_TRUE(daily->IsRewardAvaialable());
    // The run is still on LVL_0005. With LVL_0004 as the player's last record a reward was on
    // offer, with LVL_0003 it is not, so the offer depends on that record too.
    LastPlayed("LVL_0003");
    EXPECT_FALSE(daily->IsRewardAvaialable());
}

// What the challenge saves reads back after the preferences are written and opened again.
TEST_F(DailyCards, TheSavedChallengeSurvivesARestart) {
    daily->Init(true);
    daily->ItemCollected("TokkaPurple");
    // The claim moves the day to 1, stores a prize and clears the first card. Together with the
    // card collected next, each saved value then differs from a fresh start.
    ASSERT_TRUE(daily->Reward());
    daily->ItemCollected("TokkaOrange");
    // Closing and opening makes the preferences come from the world's data folder again. The
    // manager object lives on, so the forced Init is needed to replace what it holds in memory.
    Prefs::Close();
    Prefs::Open(scene.world.dataFolder());
    daily->Init(true);
    EXPECT_EQ(daily->CurrentDay, 1);
    EXPECT_EQ(daily->CollectedItems, std::vector<std::string>{"TokkaOrange"});
    EXPECT_EQ(daily->CollectedPrizes, std::vector<std::string>{"daily_coins"});
    EXPECT_EQ(daily->NextChallenge, platform::DateTime(2026, 3, 11));
    EXPECT_EQ(daily->LoadLastRewardTime(), platform::DateTime(2026, 3, 10, 15));

    // A last claim time that does not read counts as none: now, saved.
    Prefs::SetString("dc_last", "03/10/2026 15:00:00 AM");
    At(platform::DateTime(2026, 3, 10, 16));
    EXPECT_EQ(daily->LoadLastRewardTime(), platform::DateTime(2026, 3, 10, 16));
    EXPECT_EQ(Prefs::GetString("dc_last"), "03/10/2026 16:00:00 PM");
}

// The packaged card on the track: it shows the card it is given in that card's colour, reports
// once that the hero ran past it, and a collected one is recorded and goes two seconds later.
TEST_F(DailyCards, TheCardObjectShowsItsCardAndIsRecordedWhenCollected) {
    LastPlayed("LVL_0003");
    Playing("LVL_0004");
    auto* hero = scene.world.Create("Hero")->AddComponent<PlexaRunnerEngine::PlayerController>();
    // With the controller disabled, the hero stands where the test puts it.
    hero->SetEnabled(false);
    players->SetPlayerController(hero);
    auto* body = hero->gameObject()->AddComponent<platform::BoxCollider>();
    std::vector<std::string> passed;
    int off = 0;
    const int passedToken = DailyChallengeCollectible::OnDailyChallengeItemOutOfRange.Subscribe(
        [&](std::string id) { passed.push_back(id); });
    const int offToken = DailyChallengeCollectible::OnDailyChallengeOff.Subscribe([&] { ++off; });
    // Puts a new card object at the given distance along the track and runs one frame before
    // returning it, by which time it has asked the manager for its card. The pointer is valid only
    // as long as the object exists.
    auto place = [&](float z) {
        platform::GameObject* object = platform::Object::Instantiate(
            platform::Resources::LoadTemplate("ModuleObjects/Collectibles/MO_DailyChallengeCard"));
        object->transform()->SetPosition({10.5f, 0.f, z});
        scene.world.StepFrames(1);
        return object->GetComponent<DailyChallengeCollectible>();
    };

    DailyChallengeCollectible* card = place(20.f);
    ASSERT_TRUE(card && card->isActive);
    EXPECT_EQ(daily->SpawnedItems, std::vector<std::string>{card->GetId()});
    // The order must follow the numbers of the card types, because the card's type is used as the
    // index below.
    const platform::Material* colours[] = {card->CardBlue.Get(), card->CardGreen.Get(),
                                           card->CardOrange.Get(), card->CardPurple.Get(),
                                           card->CardRed.Get()};
    ASSERT_TRUE(card->RenderCard);
    EXPECT_EQ(card->RenderCard->sharedMaterial(), colours[card->Type]);
    // The card lies at 20. At 29 the hero is 9 past it and nothing is reported; at 31 he is 11
    // past it and the card counts as passed.
    hero->transform()->SetPosition({10.5f, 1.f, 29.f});
    scene.world.StepFrames(1);
    EXPECT_TRUE(passed.empty());
    hero->transform()->SetPosition({10.5f, 1.f, 31.f});
    // Three frames run with the hero beyond the card, yet only one report may arrive.
    scene.world.StepFrames(3);
    EXPECT_EQ(passed, std::vector<std::string>{card->GetId()});

    DailyChallengeCollectible* again = place(40.f);
    ASSERT_TRUE(again->isActive);
    // Being passed returned the card to the supply, so the new object shows the same one again.
    EXPECT_EQ(again->GetId(), card->GetId());
    // The object is about to be destroyed, so it is watched through a reference that turns false
    // when it goes. The plain pointer must not be used after that.
    platform::Ref<platform::GameObject> collected = again->gameObject();
    again->Collide(body);
    EXPECT_EQ(daily->CollectedItems, std::vector<std::string>{card->GetId()});
    EXPECT_FALSE(again->RenderCard->gameObject()->activeSelf());
    EXPECT_FALSE(again->isActive);
    // The two steps enclose the two seconds: at 1.9 the object is still there, at 2.1 it is gone.
    scene.world.StepSeconds(1.9);
    EXPECT_TRUE(collected);
    scene.world.StepSeconds(0.2);
    EXPECT_FALSE(collected);

    // The day has its card: the next one shows none and cannot be collected.
    DailyChallengeCollectible* none = place(60.f);
    EXPECT_FALSE(none->isActive);
    EXPECT_FALSE(none->RenderCard->gameObject()->activeSelf());
    // Only the object that found no card raises this event; the two that showed one did not.
    EXPECT_EQ(off, 1);
    none->Collide(body);
    EXPECT_EQ(daily->CollectedItems.size(), 1u);
    // Both handlers refer to local variables, so they have to be removed before the test returns.
    DailyChallengeCollectible::OnDailyChallengeItemOutOfRange.Unsubscribe(passedToken);
    DailyChallengeCollectible::OnDailyChallengeOff.Unsubscribe(offToken);
}

// Cards stand only on modules of levels from the fourth on, so the first levels' runs draw
// nothing for them, and every environment's levels meet both; the track chest waits hidden for
// its gate.
TEST(DailyCardTrack, CardsAndTheTrackChestStandOnModulesOfLaterLevelsOfEveryEnvironment) {
    platform::testing::TestWorld world;
    const auto levels =
        nlohmann::json::parse(*platform::Resources::LoadText("GameData/levelsdata"));
    // Holds the lowest level number that uses each module. The number is what follows the four
    // characters of the prefix, so LVL_0012 counts as 12.
    std::map<std::string, int> firstLevel;
    std::set<std::string> envs;
    for (const auto& level : levels["levels"]["levels"]) {
        const int number = std::stoi(level["id"].get<std::string>().substr(4));
        envs.insert(level["lvl_setting"]["env"].get<std::string>());
        // A region without fixed modules counts as one with an empty list.
        for (const auto& region : level["lvl_setting"]["regions"])
            for (const auto& module : region.value("fixed_modules", nlohmann::json::array())) {
                // An existing entry is not overwritten by emplace, so a repeated module has to be
                // lowered by hand. This keeps the result independent of the order of the levels in
                // the data.
                auto [at, added] = firstLevel.emplace(module.get<std::string>(), number);
                if (!added) at->second = std::min(at->second, number);
            }
    }
    std::map<std::string, std::string> paths;
    const auto modules =
        nlohmann::json::parse(*platform::Resources::LoadText("GameData/modulesdata"));
    for (const auto& module : modules["modules"]["modules"])
        paths[module["id"].get<std::string>()] = module["path"].get<std::string>();
    std::map<std::string, int> cards;
    std::map<std::string, int> chests;
    for (const auto& [module, first] : firstLevel) {
        SCOPED_TRACE(module);
        ASSERT_TRUE(paths.count(module));
        const platform::GameObject* root =
            platform::Resources::LoadTemplate("Modules/" + paths[module]);
        ASSERT_TRUE(root);
        for (const auto* filter :
             root->GetComponentsInChildren<PlexaRunnerEngine::ModuleObjectFilter>(true)) {
            const auto& ids = filter->FixedModuleObjectList;
            const bool card = std::count(ids.begin(), ids.end(), "MO_DailyChallengeCard") > 0;
            const bool chest = std::count(ids.begin(), ids.end(), "MO_GameChest") > 0;
            if (!card && !chest) continue;
            // The environment is the first folder of the module's path, and it must match the name
            // used in the level settings for the counts below to meet.
            const std::string env = paths[module].substr(0, paths[module].find('/'));
            // Each flag adds 0 or 1, so the counts are of filters and not of modules.
            cards[env] += card;
            chests[env] += chest;
            // The lowest level decides. A module used in levels 2 and 9 has 2 here and fails if it
            // carries a card or a chest.
            EXPECT_GE(first, 4);
            if (chest) {
                auto* chestFilter = dynamic_cast<const VortaModuleObjectFilterChest*>(filter);
                ASSERT_TRUE(chestFilter);
                EXPECT_FALSE(chestFilter->VisibleChest);
            }
        }
    }
    // The names come from the levels, so an environment whose modules carry none of these reads as
    // 0 and fails, not left out.
    for (const std::string& env : envs) {
        SCOPED_TRACE(env);
        EXPECT_GT(cards[env], 0);
        EXPECT_GT(chests[env], 0);
    }
    const platform::GameObject* chest =
        platform::Resources::LoadTemplate("ModuleObjects/Collectibles/MO_GameChest");
    ASSERT_TRUE(chest && chest->GetComponent<GameChest>());
    EXPECT_EQ(chest->GetComponent<GameChest>()->CollectibleType, 4);
    const auto catalogue =
        ChestListData().Deserialize(*platform::Resources::LoadText("GameData/chestsdata"));
    ASSERT_TRUE(catalogue);
    // The chest object names its contents by id, so the packaged catalogue must have a record
    // under that id.
    EXPECT_TRUE(catalogue->Chests.Find(chest->GetComponent<GameChest>()->Id));
}

}  // namespace
}  // namespace Vorta
