#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/VortaConfigManager.h"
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

}  // namespace
}  // namespace Vorta
