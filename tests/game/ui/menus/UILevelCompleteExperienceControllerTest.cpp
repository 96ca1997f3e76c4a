/*
 * Plays a run to the experience screen and checks what it grants, how it counts the score down and
 * where its buttons lead. Each case builds its own ExperienceRun, which boots the game, starts the
 * third level and listens for the score bar's report. Show then ends the run with chosen numbers
 * and opens the screen. Grants reach the saved player as the screen opens, while the bar, the
 * numbers and the orbs follow over simulated time, so the tests read the saved values at once and
 * step the world for the rest. A value needed for comparison has to be taken before the call that
 * changes it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "game/flow/AppConfigData.h"
#include "game/flow/MenuSection.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UIAlienAvatar.h"
#include "game/ui/menus/UIExperienceController.h"
#include "game/ui/menus/UIExperienceElement.h"
#include "game/ui/menus/UIHUDTeamMember.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIImproveAlienController.h"
#include "game/ui/menus/UIImproveShiftcoreController.h"
#include "game/ui/menus/UILevelCompleteExperienceController.h"
#include "game/ui/menus/UILevelCompleteExperienceElementController.h"
#include "game/ui/menus/UIShiftcoreAvatar.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

constexpr int kSplash = 2;
constexpr int kExperience = static_cast<int>(VortaPopUpType::LevelCompleteExperience);
constexpr int kLevelInfo = static_cast<int>(VortaPopUpType::LevelInfo);
constexpr int kUpgradeComplete = static_cast<int>(VortaPopUpType::UpgradeItemComplete);
constexpr const char* kLevel = "LVL_0003";
// The aliens that Show credits. Crystallor comes first, and the upgrade test relies on the first
// portrait being that alien.
const std::vector<std::string> kTeam{"Crystallor", "Pyrokin", "Quadrox"};

// The packaged game of a returning player at the end of a run of the third level, whose chain
// reaches the experience screen with the run's score and credits of the test's choosing.
class ExperienceRun {
  public:
    // The save is stored before the splash scene loads, and the manager pointers are taken after
    // the boot. The subscription comes last, once the level is running.
    ExperienceRun() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        players = game->VortaPlayerManager();
        game->GoToLevel(kLevel);
        world.StepSeconds(4.0);
        addedToken_ = UIExperienceController::OnExperienceAdded.Subscribe(
            [this](float amount) { added.push_back(amount); });
    }
    ~ExperienceRun() {
        // The event and the config manager are reached through statics that can outlast this run,
        // and the handler holds this object's address. Detaching the one and restoring the other
        // keeps a case from affecting the next.
        UIExperienceController::OnExperienceAdded.Unsubscribe(addedToken_);
        VortaConfigManager::Instance()->AppConfig = savedConfig_;
    }

    // The run ends with `runScore`, every team alien credited `alienCredit` and the hero
    // `heroCredit`, and the chain shows the experience screen.
    UILevelCompleteExperienceController* Show(float runScore, float alienCredit, float heroCredit) {
        // The level ends first, then the score and credits are set, and only then is the
        // experience screen opened to turn them into rewards. Clearing Scores drops whatever the
        // run itself credited, so the numbers passed in are the ones that count.
        game->LevelCompleted(std::nullopt);
        world.StepFrames(1);
        game->ScoreManager()->UpdateScore(runScore);
        ExperienceManager* credits = game->ExperienceManager();
        credits->Scores.clear();
        for (const std::string& id : kTeam) credits->Scores[id] = alienCredit;
        credits->Scores[ExperienceManager::HERO_ID] = heroCredit;
        // Read directly before the screen opens, because the coins are already on the saved player
        // when this method returns.
        hardCoinsBefore = players->VortaPlayer()->HardCoins;
        game->GoToExperienceScreen();
        world.StepFrames(1);
        return Screen();
    }
    // Gives null when no pop-up is open, when another one is on top or when the controller is of
    // another class, so callers assert on the result.
    UILevelCompleteExperienceController* Screen() {
        auto* top = dynamic_cast<UIWindowManager*>(game->PopUpManager()->GetPreviousPopUp());
        if (!top || top->PopUpType != kExperience) return nullptr;
        return dynamic_cast<UILevelCompleteExperienceController*>(top->MainController.Get());
    }
    int Top() {
        PlexaRunnerEngine::UIManager* top = game->PopUpManager()->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    // Until the score bar starts to drain, for `seconds` at most.
    void StepUntilDraining(UILevelCompleteExperienceController* screen, double seconds) {
        // Each frame counts as 0.025 seconds, so a limit of 20 seconds is 800 frames. Running out
        // of time is not reported here; callers check AddExperience afterwards.
        for (double t = 0; t < seconds && !screen->ExperienceController->AddExperience; t += 0.025)
            world.StepFrames(1);
    }
    // Hands out the game's own character data, so tests set up a level or experience by writing
    // through the pointer before Show.
    std::shared_ptr<PlexaRunnerEngine::PlayerCharacterLevelData> Alien(const std::string& id) {
        return players->GetPlayerCharacter(id);
    }
    std::shared_ptr<PlayerShiftcoreData> Device() { return players->GetPlayerShiftcoreData(); }
    // Keeps the current config for the destructor, then swaps in a fresh one in which nothing but
    // topLevel has been set. An empty optional stands for a game without a top level.
    void SetTopLevel(std::optional<std::string> level) {
        savedConfig_ = VortaConfigManager::Instance()->AppConfig;
        auto config = std::make_shared<AppConfigData>();
        config->topLevel = std::move(level);
        VortaConfigManager::Instance()->AppConfig = config;
    }
    // The scene switch asked for since the screen showed: (section, level); none when not.
    std::optional<std::pair<int, std::string>> SwitchSince(
        const std::shared_ptr<GameModeInitialData>& before) {
        // Compares the data objects by identity, so a new request counts even if it asks for the
        // same section and level as the last.
        const auto& data = game->LoadingManager()->GameModeInitialData;
        if (!data || data == before) return std::nullopt;
        return std::make_pair(data->SectionToOpen, data->LevelToInit);
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    VortaPlayerManager* players = nullptr;
    double hardCoinsBefore = 0.0;
    // One entry per report from the score bar: the size shows how often it finished counting, the
    // value how many points it counted.
    std::vector<float> added;

  private:
    int addedToken_ = 0;
    // This initialiser runs before the constructor body loads a scene, when there may be no config
    // manager yet, hence the null check.
    std::shared_ptr<AppConfigData> savedConfig_ =
        VortaConfigManager::Instance() ? VortaConfigManager::Instance()->AppConfig : nullptr;
};

TEST(ExperienceScreen, TheRunsScoreBecomesExperienceHardCoinsACountAndOneOrbAPoint) {
    struct Case {
        const char* name;
        float runScore, alienCredit, heroCredit;
        int hardCoins;
        const char* alienRow;
        const char* heroRow;
        float alienGain, deviceGain;
        // The device's shown gain, and the points the bar counts (and orbs that fly).
        float deviceShown;
        int points;
        double drainSeconds;
    };
    // A hundred of score make one point, so 5000 gives 50. Small amounts are not lost: a score of
    // 50, half a point, counts as 1, and a credit of 0.5 is granted as 1 experience and reads "+ 1
    // Experience". With no credit for the hero the device gains 0, yet its shown gain is 100.
    const Case cases[] = {
        {"5000", 5000, 5000, 5000, 50, "+ 50 Experience", "+ 50 Experience", 5000, 5000, 5000, 50,
         10.0},
        {"50", 50, 50, 50, 1, "+ 1 Experience", "+ 1 Experience", 50, 50, 50, 1, 0.1},
        {"no score", 0, 0, 0, 0, "+ 0 Experience", "+ 0 Experience", 0, 0, 100, 0, 0.0},
        {"half a point", 0, 0.5f, 0, 0, "+ 1 Experience", "+ 0 Experience", 1, 0, 100, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExperienceRun run;
        auto Alien = [&run](const std::string& id) { return run.Alien(id); };
        auto Device = [&run] { return run.Device(); };
        auto& players = run.players;
        auto& added = run.added;
        auto& world = run.world;
        const double& hardCoinsBefore = run.hardCoinsBefore;
        // Both amounts are read before Show, which already grants the experience by the time it
        // returns.
        const float alienBefore = Alien("Crystallor")->Exp;
        const float deviceBefore = Device()->Exp;
        UILevelCompleteExperienceController* screen =
            run.Show(c.runScore, c.alienCredit, c.heroCredit);
        ASSERT_TRUE(screen);
        UIExperienceController* widget = screen->ExperienceController.Get();
        UIHardCoinsController* coins = screen->HardCoinsController.Get();
        ASSERT_TRUE(widget && coins);
        const float shownCoinsBefore = coins->currentCoins;
        EXPECT_DOUBLE_EQ(players->VortaPlayer()->HardCoins - hardCoinsBefore, c.hardCoins);
        // The saved total has gone up by now, but the counter on screen still shows the old
        // amount; it catches up as the orbs arrive.
        EXPECT_FLOAT_EQ(float(shownCoinsBefore), float(hardCoinsBefore)) << "shown after grant";
        EXPECT_FLOAT_EQ(Alien("Crystallor")->Exp - alienBefore, c.alienGain);
        EXPECT_FLOAT_EQ(Device()->Exp - deviceBefore, c.deviceGain);
        // Three rows for the team's aliens, then a fourth for the hero, so the index tells which
        // credit a row shows.
        ASSERT_EQ(widget->ExperienceElements.size(), 4u);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(widget->ExperienceElements[size_t(row)]->ElementValue->text(), c.alienRow);
        EXPECT_EQ(widget->ExperienceElements[3]->ElementValue->text(), c.heroRow);

        run.StepUntilDraining(screen, 20.0);
        ASSERT_TRUE(widget->AddExperience) << "the score bar never started";
        EXPECT_FLOAT_EQ(screen->ShiftcoreExp, c.deviceShown);
        double drained = 0.0;
        // Measures the draining in frames until the bar reports. The 30-second limit keeps a bar
        // that never reports from looping forever; the size check after it then fails.
        while (added.empty() && drained < 30.0) {
            world.StepFrames(1);
            drained += 0.025;
        }
        ASSERT_EQ(added.size(), 1u);
        EXPECT_FLOAT_EQ(added[0], float(c.points));
        // The last point is counted as the bar empties; the report comes a frame later.
        EXPECT_NEAR(drained, c.drainSeconds + 0.025, 0.06);
        EXPECT_EQ(screen->ExperienceController->Result->text(), "+" + std::to_string(c.points));
        EXPECT_FLOAT_EQ(screen->ExperienceController->ExperienceBar->fillAmount(), 0.f);

        world.StepSeconds(3.0);
        EXPECT_FLOAT_EQ(coins->currentCoins - shownCoinsBefore, float(c.points)) << "orbs";
        // The orbs raise the shown number alone. A saved total that moved here would mean the
        // coins were granted a second time, on arrival.
        EXPECT_DOUBLE_EQ(players->VortaPlayer()->HardCoins - hardCoinsBefore, c.hardCoins)
            << "granted once";
        EXPECT_EQ(added.size(), 1u);
    }
}

// Where the next and upgrade buttons lead from the screen of a run worth nothing (nothing ready).
TEST(ExperienceScreen,
     NextGoesToTheNextLevelsInfoOrBeyondTheTopToTheMapAndUpgradeWithNothingReadyToo) {
    struct Case {
        const char* name;
        std::optional<std::string> topLevel;
        const char* button;
        bool toMap;
    };
    // The run is on LVL_0003, so the next level is LVL_0004. With LVL_0030 as the top it is still
    // within reach, but with LVL_0003 as the top it lies beyond and the button falls back to the
    // map. The map button goes there without regard to a top level.
    const Case cases[] = {
        {"next, no top level", std::nullopt, "LevelCompleteExperienceNextButton", false},
        {"next, a top above", std::string("LVL_0030"), "LevelCompleteExperienceNextButton", false},
        {"next, the top reached", std::string(kLevel), "LevelCompleteExperienceNextButton", true},
        {"upgrade, nothing ready", std::nullopt, "LevelCompleteExperienceUpgradeButton", false},
        {"upgrade beyond the top", std::string(kLevel), "LevelCompleteExperienceUpgradeButton",
         true},
        {"map", std::nullopt, "LevelCompleteExperienceMapButton", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExperienceRun run;
        // Must come before Show, so the screen already opens under the case's top level.
        run.SetTopLevel(c.topLevel);
        ASSERT_TRUE(run.Show(0, 0, 0));
        run.world.StepSeconds(2.0);
        // Taken right before the click, so any switch found afterwards was asked for by the
        // button.
        const auto before = run.game->LoadingManager()->GameModeInitialData;
        ASSERT_TRUE(platform::UiAutomation::ClickButtonNamed(c.button));
        run.world.StepFrames(2);
        const auto change = run.SwitchSince(before);
        if (c.toMap) {
            ASSERT_TRUE(change);
            EXPECT_EQ(change->first, static_cast<int>(MenuSection::Map));
        } else {
            // The level info opens as a pop-up without a scene switch, yet the current level has
            // already moved on to the next one.
            EXPECT_FALSE(change);
            EXPECT_EQ(run.Top(), kLevelInfo);
            EXPECT_EQ(run.game->GetCurrentLevelId(), "LVL_0004");
        }
    }
}

// A pop-in that does not come leaves nothing half-played: an alien at its highest level counts as
// no gain, and without the device's pop-in the score bar starts where the sequence ends.
TEST(ExperienceScreen, TheSequenceGoesOnPastAnAlienOrADeviceAtItsHighestLevel) {
    struct Case {
        const char* name;
        bool alienAtTop, deviceAtTop;
    };
    for (const Case& c : {Case{"an alien", true, false}, Case{"the device", false, true},
                          Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        ExperienceRun run;
        // The level is raised before the screen opens, so its sequence meets an alien that cannot
        // rise any further.
        if (c.alienAtTop)
            run.Alien("Crystallor")->Level =
                run.game->VortaCharacterManager()->GetMaxCharacterLevel("Crystallor");
        if (c.deviceAtTop)
            run.Device()->Level = run.game->ShiftcoreManager()->GetMaxShiftcoreLevel();
        UILevelCompleteExperienceController* screen = run.Show(5000, 5000, 5000);
        ASSERT_TRUE(screen);
        run.StepUntilDraining(screen, 20.0);
        EXPECT_TRUE(screen->ExperienceController->AddExperience) << "the score bar never started";
        // The 50 points take about 10 seconds to drain, so 12 more seconds are enough for the
        // report to arrive.
        run.world.StepSeconds(12.0);
        ASSERT_EQ(run.added.size(), 1u);
        EXPECT_FLOAT_EQ(run.added[0], 50.f);
        // An entry stays in place for each of the three aliens, even for the one at its highest
        // level.
        EXPECT_EQ(screen->AliensExp, (std::vector<float>{5000, 5000, 5000}));
    }
}

// Upgrade levels up what is ready and lists only what went up. At its highest level a portrait
// keeps its mark as it was: an alien that reached the top elsewhere may still read ready, goes
// nowhere and is not listed.
TEST(ExperienceScreen, UpgradeListsOnlyTheCharactersWhoseLevelWentUp) {
    struct Case {
        const char* name;
        bool secondReady;
        std::vector<std::string> listed;
    };
    for (const Case& c : {Case{"another alien ready", true, {"Pyrokin"}},
                          Case{"only the alien at its top", false, {}}}) {
        SCOPED_TRACE(c.name);
        ExperienceRun run;
        const int top = run.game->VortaCharacterManager()->GetMaxCharacterLevel("Crystallor");
        // Crystallor gets plenty of experience but no level left to gain. Pyrokin gets the same
        // amount with room to rise, and so is the one that can really be upgraded.
        run.Alien("Crystallor")->Level = top;
        run.Alien("Crystallor")->Exp = 100000;
        if (c.secondReady) run.Alien("Pyrokin")->Exp = 100000;
        const int secondLevel = run.Alien("Pyrokin")->Level;
        UILevelCompleteExperienceController* screen = run.Show(0, 0, 0);
        ASSERT_TRUE(screen);
        run.world.StepSeconds(4.0);
        // Puts the portrait into the leftover ready state by hand. It is done after four seconds
        // of the screen's sequence and just before the click, so the button meets the mark as set
        // here.
        screen->AlienAvatars[0]->ReadyToUpgrade = true;
        // The list is static, so names from an earlier run would otherwise still be in it when it
        // is compared below.
        UIUpgradeItemCompleteController::CharactersToUpgradeList.clear();
        ASSERT_TRUE(
            platform::UiAutomation::ClickButtonNamed("LevelCompleteExperienceUpgradeButton"));
        run.world.StepFrames(2);
        EXPECT_EQ(run.Alien("Crystallor")->Level, top);
        // One press raises Pyrokin by a single level, however much experience has piled up.
        EXPECT_EQ(run.Alien("Pyrokin")->Level, secondLevel + (c.secondReady ? 1 : 0));
        // With nobody levelled up there is nothing to list, so the button skips the upgrade window
        // and opens the next level's info.
        if (c.listed.empty()) {
            EXPECT_EQ(run.Top(), kLevelInfo) << "as next";
        } else {
            EXPECT_EQ(run.Top(), kUpgradeComplete);
            EXPECT_EQ(UIUpgradeItemCompleteController::CharactersToUpgradeList, c.listed);
        }
    }
}

// Closing an upgrade screen opened from here redraws the team, the device and the title from the
// saved state and credits nothing a second time.
TEST(ExperienceScreen, AnUpgradeScreensClosingRedrawsTheScreenAndGrantsNothingAgain) {
    struct Case {
        const char* name;
        // Points to the closing event of one of the two upgrade screens. Raising it stands in for
        // opening and closing that screen.
        platform::Event<>* closed;
    };
    for (const Case& c :
         {Case{"alien", &UIImproveAlienController::OnImproveAlienClosed},
          Case{"device", &UIImproveShiftcoreController::OnImproveShiftcoreClosed}}) {
        SCOPED_TRACE(c.name);
        ExperienceRun run;
        UILevelCompleteExperienceController* screen = run.Show(5000, 5000, 5000);
        ASSERT_TRUE(screen);
        // Long enough for the sequence, the count and the orbs to finish, so a change seen after
        // the event comes from the redraw and not from the first showing.
        run.world.StepSeconds(25.0);
        const double hardCoins = run.players->VortaPlayer()->HardCoins;
        const float alienExp = run.Alien("Crystallor")->Exp;
        const float deviceExp = run.Device()->Exp;
        const int deviceLevel = run.Device()->Level;
        // The title, team and device level are changed behind the screen's back. Each would keep
        // its old look without a redraw: the title empty, Crystallor in the first slot and the
        // device one level lower.
        screen->Title->SetText("");
        run.players->SetTeam({"Dashrex", "Pyrokin", "Quadrox"});
        run.Device()->Level = deviceLevel + 1;
        c.closed->Raise();
        run.world.StepSeconds(2.0);
        // Coins and experience are compared with their values after the first grant, so a redraw
        // that ran the grant again would show as a difference.
        EXPECT_DOUBLE_EQ(run.players->VortaPlayer()->HardCoins, hardCoins);
        EXPECT_FLOAT_EQ(run.Alien("Crystallor")->Exp, alienExp);
        EXPECT_FLOAT_EQ(run.Device()->Exp, deviceExp);
        EXPECT_FALSE(screen->Title->text().empty());
        EXPECT_EQ(screen->Team[0]->CharacterDataId, "Dashrex");
        EXPECT_EQ(screen->ShiftcoreAvatar->Level->text(), std::to_string(deviceLevel + 1));
        EXPECT_EQ(run.added.size(), 1u) << "no second count";
    }
}

// A later showing of the same window instance draws the bars at once and leaves the score bar
// full: no pop-in, no count, no orbs.
TEST(ExperienceScreen, ASecondShowingOfTheSameWindowDrawsTheBarsAtOnce) {
    ExperienceRun run;
    UILevelCompleteExperienceController* first = run.Show(5000, 5000, 5000);
    ASSERT_TRUE(first);
    run.world.StepSeconds(25.0);
    ASSERT_EQ(run.added.size(), 1u);
    // Shows the pop-up again while the game keeps the same window, which the pointer comparison
    // below confirms. The first showing's state is thus still in the controller.
    run.game->PopUpManager()->Show(kExperience, true);
    run.world.StepFrames(1);
    UILevelCompleteExperienceController* second = run.Screen();
    ASSERT_EQ(second, first);
    EXPECT_FALSE(second->FirstLaunch);
    for (const auto& avatar : second->AlienAvatars) {
        EXPECT_FALSE(avatar->StartToFill);
        EXPECT_FALSE(avatar->ExperienceController->gameObject()->activeSelf());
    }
    // Longer than the roughly 10 seconds that 50 points take to drain, so a second count would
    // have been reported by now.
    run.world.StepSeconds(15.0);
    EXPECT_EQ(run.added.size(), 1u);
    // The first showing ends with this bar at 0, so a fill of 1 shows that it was drawn afresh and
    // not left as the count had emptied it.
    EXPECT_FLOAT_EQ(second->ExperienceController->ExperienceBar->fillAmount(), 1.f);
    EXPECT_FALSE(second->ShiftcoreAvatar->ExperienceController->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vorta
