#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/ProfileScene.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Clock.h"

namespace Vorta {
namespace {

using platform::Prefs;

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
    Prefs::SetInt("dc_currentDay", 2);
    Prefs::SetString("dc_items", "TokkaBlue,TokkaRed");
    Prefs::SetString("dc_nextChallenge", platform::Clock::Now().AddHours(5).ToString());
    DailyChallengeManager* challenge = DailyChallengeManager::Instance();

    Configure(false);
    challenge->Init(true);
    EXPECT_FALSE(challenge->IsInitialized);

    Configure(true);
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
    Prefs::SetString("dc_nextChallenge", platform::Clock::Now().AddDays(-3).ToString());
    DailyChallengeManager* challenge = DailyChallengeManager::Instance();
    challenge->Init(true);

    EXPECT_EQ(challenge->CurrentDay, 0);
    EXPECT_EQ(Prefs::GetInt("dc_currentDay", -1), 0);
    EXPECT_TRUE(challenge->CollectedPrizes.empty());
    EXPECT_FALSE(Prefs::HasKey("dc_prizes"));
    const platform::DateTime tomorrow = platform::Clock::Now().Date().AddDays(1);
    EXPECT_EQ(challenge->NextChallenge.Ticks(), tomorrow.Ticks());
    EXPECT_EQ(Prefs::GetString("dc_nextChallenge"), tomorrow.ToString());
}

TEST_F(DailyChallengeManagerTest, ANextChallengeSavedUnderAFarFutureClockIsDueFromTodayAgain) {
    Configure(true);
    Prefs::SetInt("dc_currentDay", 2);
    Prefs::SetString("dc_nextChallenge", "12/31/9999 00:00:00");
    ASSERT_TRUE(platform::DateTime::TryParse("12/31/9999 00:00:00"));
    DailyChallengeManager* challenge = DailyChallengeManager::Instance();
    challenge->Init(true);

    const platform::DateTime tomorrow = platform::Clock::Now().Date().AddDays(1);
    EXPECT_EQ(challenge->NextChallenge.Ticks(), tomorrow.Ticks());
    EXPECT_EQ(Prefs::GetString("dc_nextChallenge"), tomorrow.ToString());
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
    store->BuyItem("daily_lives", true);
    challenge->Reset();
    EXPECT_FALSE(challenge->RewardedItem);
}

}  // namespace
}  // namespace Vorta
