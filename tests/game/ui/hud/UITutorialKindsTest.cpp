/*
 * These tests play the packaged UI tutorials step by step and check which events they raise, which
 * pop-ups they open and when they go away. Some tests make a tutorial straight from its template,
 * while others let a screen ask the tutorial manager, which also involves the player's unlocked
 * levels and a stored preference for each tutorial. Buttons are pressed by a name built from the
 * current step, so a tutorial has to advance for the next press to reach the next button. A
 * second, smaller fixture skips the game's start-up and feeds the manager bad registry rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/services/VortaLanguageManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/GameUiTestTypes.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UITutorial.h"
#include "game/ui/hud/UITutorialBooster.h"
#include "game/ui/hud/UITutorialLevelCompleteExperience.h"
#include "game/ui/hud/UITutorialManager.h"
#include "game/ui/hud/UITutorialTeamConfiguration.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeInfo.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta::testing {

// A pager that notes what is still queued when the map section is asked for.
class RecordingMenuController : public UIHUDMenuController {
    PLATFORM_TYPE(RecordingMenuController, UIHUDMenuController)

  public:
    // The queue is sampled before the base method runs, so the note shows what the caller left
    // behind. The base is still called because the test also checks the section and the visibility
    // it sets.
    void OpenMap() override {
        auto* popUps = VortaPopUpManager::Instance();
        queuedAtOpenMap = popUps && popUps->GetPreviousPopUp();
        ++mapOpenings;
        UIHUDMenuController::OpenMap();
    }
    // Starting at true means the flag can only read false if OpenMap really ran and found nothing
    // queued.
    bool queuedAtOpenMap = true;
    int mapOpenings = 0;
};

}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::RecordingMenuController, "Tests.RecordingMenuController") {}

namespace Vorta::testing {
namespace {

constexpr int kSplash = 2;

using platform::Prefs;
using Ids = std::vector<std::string>;

// A returning player's game, from the cold start to the menu of scene 3 with its packaged
// tutorial registry.
class UITutorialKindsTest : public ::testing::Test {
  protected:
    // The start-up is stepped through to the menu and no level is entered, so each test begins
    // with the menu mode current.
    UITutorialKindsTest() {
        StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
    }

    // A started copy of a packaged template.
    UITutorial* Make(const std::string& path) {
        // The copy is initialised directly, without the manager's check of level and preference,
        // so a test can run any tutorial at once. The result is null when the template cannot be
        // loaded, and callers assert on it.
        auto* original = platform::Resources::Load<UITutorial>(
            std::string(UITutorialManager::DEFAULT_UI_TUTORIALS_PATH) + path);
        if (!original) return nullptr;
        UITutorial* tutorial = platform::Object::Instantiate(original);
        tutorial->Init(true);
        return tutorial;
    }
    // The player presses the current step's control, through the hit test.
    static bool Press(const UITutorial& tutorial, const std::string& prefix) {
        // The name follows ActualStep: the booster tutorial at step 0 gives
        // "TutorialBoosterStep0Button".
        return platform::UiAutomation::ClickButtonNamed(
            prefix + "Step" + std::to_string(tutorial.ActualStep) + "Button");
    }
    // The player's highest unlocked level becomes `level`.
    void UnlockUpTo(int level) {
        // A level counts as unlocked when the one before it has a result, so results are written
        // for the levels below the given one. UnlockUpTo(3) stores levels 1 and 2, and
        // UnlockUpTo(1) leaves the list empty.
        VortaPlayerManager* players = game->VortaPlayerManager();
        auto player = players->Player();
        // A fresh list replaces earlier results, so a call can lower the player's progress as well
        // as raise it.
        player->Levels.emplace();
        for (int number = 1; number < level; ++number) {
            auto result = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
            result->Id = game->VortaLevelManager()->GetLevelIdFromNumber(number);
            player->Levels->push_back(result);
        }
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
};

TEST_F(UITutorialKindsTest, TheBoosterTutorialPausesASecondAfterItStartsAndPicksTheCoinMagnet) {
    int starts = 0, opens = 0, runs = 0;
    Ids picked;
    std::vector<bool> pauses;
    const int t1 = UITutorialBooster::OnBoosterTutorialStart.Subscribe([&] { ++starts; });
    const int t2 = UITutorialBooster::OnOpenBoosterTutorial.Subscribe([&] { ++opens; });
    const int t3 = UITutorialBooster::OnSelectBoosterTutorial.Subscribe(
        [&](std::string id) { picked.push_back(id); });
    const int t4 = UITutorialBooster::OnSelectRunTutorial.Subscribe([&] { ++runs; });
    // Every pause change is kept, so comparing with a list of one true also rules out a second
    // pause or a resume in between.
    const int t5 = VortaGameManager::OnGamePause.Subscribe([&](bool p) { pauses.push_back(p); });

    // A Ref turns false once its object is destroyed, which a raw pointer cannot show, and the end
    // of the test relies on that.
    platform::Ref<UITutorial> tutorial = Make("UI_Booster");
    ASSERT_TRUE(tutorial);
    // The first check comes at 0.9 seconds and the second at 1.1, which brackets the one-second
    // delay from both sides.
    world.StepSeconds(0.9);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(pauses.empty());
    world.StepSeconds(0.2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(pauses, std::vector<bool>{true});

    // The values are running totals, so an event raised twice or at the wrong step fails at that
    // step. Step 0 opens the boosters, step 4 picks the magnet and step 5 starts the run; the
    // steps between add nothing.
    struct Expected {
        int opens;
        Ids picked;
        int runs;
    };
    // What has been raised once the step of that index has been pressed.
    const Expected afterStep[] = {{1, {}, 0},
                                  {1, {}, 0},
                                  {1, {}, 0},
                                  {1, {}, 0},
                                  {1, {"CoinMagnet"}, 0},
                                  {1, {"CoinMagnet"}, 1}};
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(tutorial);
        ASSERT_EQ(tutorial->ActualStep, step);
        ASSERT_TRUE(Press(*tutorial, "TutorialBooster"));
        EXPECT_EQ(opens, afterStep[step].opens);
        EXPECT_EQ(picked, afterStep[step].picked);
        EXPECT_EQ(runs, afterStep[step].runs);
    }
    world.StepFrames(1);
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(starts, 1);

    // The events are static and outlive the test, while the handlers refer to its local variables,
    // so they are removed before those go.
    UITutorialBooster::OnBoosterTutorialStart.Unsubscribe(t1);
    UITutorialBooster::OnOpenBoosterTutorial.Unsubscribe(t2);
    UITutorialBooster::OnSelectBoosterTutorial.Unsubscribe(t3);
    UITutorialBooster::OnSelectRunTutorial.Unsubscribe(t4);
    VortaGameManager::OnGamePause.Unsubscribe(t5);
}

TEST_F(UITutorialKindsTest, TheTeamConfigurationLeavesEveryPopUpBeforeItOpensTheMap) {
    // A main menu whose pager is closed.
    auto* mainMenu = world.Create("TutorialMenu")->AddComponent<UIHUDMenu>();
    auto* pager = world.Create("TutorialPager")->AddComponent<RecordingMenuController>();
    mainMenu->MenuController = pager;
    // The menu mode now points to the test's own menu, so the tutorial's last action reaches the
    // recording pager.
    game->CurrentMenuGameMode()->UIHUDMainMenu = mainMenu;

    VortaPopUpManager* popUps = game->PopUpManager();
    // Two pop-ups are queued on purpose: closing just the top one would leave the first, and the
    // pager would note it.
    platform::Ref<PlexaRunnerEngine::UIManager> first =
        popUps->Show(static_cast<int>(VortaPopUpType::ImproveShiftcore), false);
    platform::Ref<PlexaRunnerEngine::UIManager> second =
        popUps->Show(static_cast<int>(VortaPopUpType::ImproveAlien), false);
    ASSERT_TRUE(first && second);

    Ids aliens, items;
    const int t1 = UITutorialTeamConfiguration::OnSelectAlienTutorial.Subscribe(
        [&](std::string id) { aliens.push_back(id); });
    const int t2 = UITutorialTeamConfiguration::OnSelectItemTutorial.Subscribe(
        [&](std::string id) { items.push_back(id); });
    platform::Ref<UITutorial> tutorial = Make("UI_Menu_TeamSelection");
    ASSERT_TRUE(tutorial);
    // The first five presses make the selections and must leave the map and the queue alone; the
    // sixth closes the pop-ups and opens the map.
    for (int step = 0; step < 5; ++step) ASSERT_TRUE(Press(*tutorial, "TutorialTeamSelection"));
    EXPECT_EQ(aliens, Ids{"Crystallor"});
    EXPECT_EQ(items, Ids{"Attack1"});
    EXPECT_EQ(pager->mapOpenings, 0);
    EXPECT_EQ(popUps->GetPreviousPopUp(), second.Get());

    ASSERT_TRUE(Press(*tutorial, "TutorialTeamSelection"));
    EXPECT_EQ(pager->mapOpenings, 1);
    EXPECT_FALSE(pager->queuedAtOpenMap);
    EXPECT_EQ(pager->StartingSection, MenuSection::Map);
    EXPECT_TRUE(pager->IsShowed);
    // The windows go with their container at the end of the frame; nothing new was shown.
    EXPECT_TRUE(first && second);
    EXPECT_EQ(popUps->GetPreviousPopUp(), nullptr);
    world.StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(tutorial);
    // The queue is checked again after the windows are destroyed, in case their going brought
    // another one up.
    EXPECT_EQ(popUps->GetPreviousPopUp(), nullptr);

    UITutorialTeamConfiguration::OnSelectAlienTutorial.Unsubscribe(t1);
    UITutorialTeamConfiguration::OnSelectItemTutorial.Unsubscribe(t2);
}

// Each case sets the experience of three aliens and the device, then checks the picture, the text
// and the pop-up that the action opens. Aliens come before the device and the first ready slot
// wins, so with slots 1 and 2 both ready the result is slot 1, "Pyrokin". With nothing ready there
// is no picture or text, yet the action still opens the device's pop-up. A ready slot without a
// picture keeps its text and its alien.
TEST_F(UITutorialKindsTest, TheExperienceTutorialPointsAtTheFirstReadyAlienElseTheDevice) {
    const Ids team{"Crystallor", "Pyrokin", "Quadrox"};
    struct Case {
        const char* name;
        std::vector<bool> aliensReady;
        bool deviceReady;
        // Images for the first slots only.
        int alienImages;
        // Index of the image shown: 0-2 a slot's, 3 the device's, -1 none.
        int shown;
        const char* textKey;
        // The pop-up the action opens, and the alien it is for.
        VortaPopUpType opened;
        const char* selected;
    };
    const Case cases[] = {
        {"second alien and device",
         {false, true, true},
         true,
         3,
         1,
         UITutorialLevelCompleteExperience::UPGRADE_ALIEN_KEY,
         VortaPopUpType::ImproveAlien,
         "Pyrokin"},
        {"device only",
         {false, false, false},
         true,
         3,
         3,
         UITutorialLevelCompleteExperience::UPGRADE_SHIFTCORE_KEY,
         VortaPopUpType::ImproveShiftcore,
         ""},
        {"nothing ready",
         {false, false, false},
         false,
         3,
         -1,
         "",
         VortaPopUpType::ImproveShiftcore,
         ""},
        {"ready slot without an image",
         {false, false, true},
         true,
         2,
         -1,
         UITutorialLevelCompleteExperience::UPGRADE_ALIEN_KEY,
         VortaPopUpType::ImproveAlien,
         "Quadrox"},
    };
    VortaPlayerManager* players = game->VortaPlayerManager();
    VortaLanguageManager* languages = VortaLanguageManager::Instance();
    VortaGameplayGameMode* gameplay = game->CurrentGameplayGameMode();
    ASSERT_TRUE(game->TransformationManager() && gameplay);
    game->TransformationManager()->CharactersTeam = team;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Readiness is set through experience alone: 1e6 makes an upgrade available and 0 does
        // not.
        for (std::size_t slot = 0; slot < team.size(); ++slot)
            players->GetPlayerCharacter(team[slot])->Exp = c.aliensReady[slot] ? 1e6f : 0.f;
        players->GetPlayerShiftcoreData()->Exp = c.deviceReady ? 1e6f : 0.f;
        // The game is shared by all cases. Without this reset the "Pyrokin" of the first case
        // could still be there in the second, which expects no alien.
        gameplay->CharacterIdSelected.clear();
        // An empty queue makes sure that the pop-up found on top later was opened by this case.
        game->PopUpManager()->ClearQueue();

        auto* original = platform::Resources::Load<UITutorialLevelCompleteExperience>(
            "UITutorials/UI_LevelCompleteExperience");
        ASSERT_TRUE(original);
        auto* tutorial = platform::Object::Instantiate(original);
        // The list is cut on the copy and before Init, so the template keeps its images and the
        // tutorial starts with the short list. In the last case 2 images remain and slot 2 has
        // none.
        tutorial->AlienUpgradeImages.resize(static_cast<std::size_t>(c.alienImages));
        tutorial->Init(true);
        std::vector<platform::GameObject*> images;
        for (const auto& image : tutorial->AlienUpgradeImages) images.push_back(image.Get());
        // Padding to three entries keeps the device's image at index 3 even when slots lack one,
        // which is what the expected index counts on. The null entries are skipped in the checks.
        images.resize(3, nullptr);
        images.push_back(tutorial->ShiftcoreUpgradeImage.Get());
        for (int i = 0; i < 4; ++i) {
            if (platform::GameObject* image = images[static_cast<std::size_t>(i)]) {
                EXPECT_EQ(image->activeSelf(), i == c.shown) << i;
            }
        }
        const std::string text = *c.textKey ? languages->GetTextValue(c.textKey) : "";
        // A key without a translation would otherwise go unnoticed, since an empty expected text
        // would match an empty label.
        EXPECT_FALSE(*c.textKey && text.empty());
        EXPECT_EQ(tutorial->TutorialText->text(), text);

        ASSERT_TRUE(Press(*tutorial, "TutorialExperience"));
        for (platform::GameObject* image : images) {
            if (image) {
                EXPECT_FALSE(image->activeSelf());
            }
        }
        EXPECT_EQ(gameplay->CharacterIdSelected, c.selected);
        PlexaRunnerEngine::UIManager* top = game->PopUpManager()->GetPreviousPopUp();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->PopUpType, static_cast<int>(c.opened));
        // One frame lets whatever this case destroyed disappear before the next copy is made.
        world.StepFrames(1);
    }
}

// Each packaged row, with the kind of tutorial it makes. A player inside its level window
// gets it from the first screen that asks and never again.
TEST_F(UITutorialKindsTest, EachPackagedTutorialRunsOncePerDataFolder) {
    struct Row {
        const char* id;
        const char* kind;
    };
    const Row rows[] = {
        {"Open_TeamSelection", "Vorta.UITutorialOpenTeamSection"},
        {"Team_Section_Tutorial", "Vorta.UITutorialTeamSection"},
        {"Team_Configuration", "Vorta.UITutorialTeamConfiguration"},
        {"Map_Section_Tutorial", "Vorta.UITutorialMap"},
        {"Booster_Tutorial", "Vorta.UITutorialBooster"},
        {"DailyChallenge_Tutorial", "Vorta.UITutorialDailyChallenge"},
        {"ImproveAlien_Tutorial", "Vorta.UITutorialImproveAlien"},
        {"ImproveShiftcore_Tutorial", "Vorta.UITutorialImproveShiftcore"},
        {"LevelCompleteExperience_Tutorial", "Vorta.UITutorialLevelCompleteExperience"},
    };
    UITutorialManager* tutorials = UITutorialManager::Instance();
    // The table must cover the whole registry, so adding or removing a packaged row fails here
    // until the table follows.
    ASSERT_EQ(tutorials->Tutorials.size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const UITutorialData* data = tutorials->GetTutorialById(row.id);
        ASSERT_TRUE(data);
        // Whatever the menu offered this player on the way in is offered afresh.
        Prefs::DeleteKey(row.id);
        // The extra 1 turns the minimum level into a finished one: a minimum of 2 calls
        // UnlockUpTo(3), which stores results for levels 1 and 2.
        UnlockUpTo(data->MinLevelToShow + 1);
        auto* screen = world.Create("Screen")->AddComponent<CountingController>();
        screen->UITutorialsID = row.id;
        screen->Init(false);
        UITutorial* shown = tutorials->ActualTutorial.Get();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetType().Name(), row.kind);
        EXPECT_TRUE(shown->InCourse);
        EXPECT_FALSE(shown->TutorialsSteps.empty());
        // The preference is written as soon as the tutorial is shown, without waiting for it to be
        // finished.
        EXPECT_EQ(Prefs::GetInt(row.id), 1);

        auto* again = world.Create("Again")->AddComponent<CountingController>();
        again->UITutorialsID = row.id;
        again->Init(false);
        // The second screen names the same tutorial, and the manager must still hold the very same
        // object, so no new one was made.
        EXPECT_EQ(tutorials->ActualTutorial.Get(), shown);
    }
}

// The screens that name a tutorial offer it when they are first shown.
TEST_F(UITutorialKindsTest, TheDailyChallengeScreenOffersItsTutorialWhenFirstShown) {
    Prefs::DeleteKey("DailyChallenge_Tutorial");
    UnlockUpTo(2);
    // No frame is stepped after this call, so the tutorial has to be offered while the pop-up is
    // being shown.
    game->PopUpManager()->Show(static_cast<int>(VortaPopUpType::DailyChallenge), false);
    UITutorial* shown = UITutorialManager::Instance()->ActualTutorial.Get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetType().Name(), "Vorta.UITutorialDailyChallenge");
    EXPECT_EQ(Prefs::GetInt("DailyChallenge_Tutorial"), 1);
}

// A step's action in the daily challenge tutorial moves it on like its button; after the
// last step it plays out, hides and goes.
TEST_F(UITutorialKindsTest, TheDailyChallengeTutorialsActionMovesItOn) {
    // The tutorial ends in stages. Right after the last action it is still in course; 0.8 seconds
    // later it is hidden but its object still exists, and after another 1.1 seconds the object is
    // gone.
    platform::Ref<UITutorial> tutorial = Make("UI_DailyChallenge");
    ASSERT_TRUE(tutorial && tutorial->InCourse);
    const int steps = static_cast<int>(tutorial->TutorialsSteps.size());
    ASSERT_GT(steps, 1);
    // The copy starts at step 0, so with three steps two calls reach steps 1 and 2, and the call
    // after the loop acts on the last one.
    for (int step = 1; step < steps; ++step) {
        tutorial->TutorialAction();
        EXPECT_EQ(tutorial->ActualStep, step);
    }
    tutorial->TutorialAction();
    EXPECT_TRUE(tutorial->InCourse);
    world.StepSeconds(0.8);
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(tutorial->InCourse);
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    world.StepSeconds(1.1);
    EXPECT_FALSE(tutorial);
}

TEST_F(UITutorialKindsTest, TheMapTutorialWaitsUntilItsLevelIsUnlocked) {
    UITutorialManager* tutorials = UITutorialManager::Instance();
    const UITutorialData* map = tutorials->GetTutorialById("Map_Section_Tutorial");
    ASSERT_TRUE(map);
    UnlockUpTo(2);
    // The same row is checked on both sides of its limit: a result for level 1 alone is too
    // little, and results for 1 and 2 are enough.
    EXPECT_FALSE(tutorials->CheckTutorial(*map));
    UnlockUpTo(3);
    EXPECT_TRUE(tutorials->CheckTutorial(*map));

    // Its action opens the level info of that level in place of the pop-up shown.
    VortaPopUpManager* popUps = game->PopUpManager();
    platform::Ref<PlexaRunnerEngine::UIManager> before =
        popUps->Show(static_cast<int>(VortaPopUpType::ImproveAlien), false);
    ASSERT_TRUE(before);
    platform::Ref<UITutorial> tutorial = Make("UI_Menu_Map");
    ASSERT_TRUE(Press(*tutorial, "TutorialMap"));
    ASSERT_TRUE(Press(*tutorial, "TutorialMap"));
    EXPECT_EQ(game->CurrentGameplayGameMode()->LevelIdToInit, "LVL_0003");
    PlexaRunnerEngine::UIManager* top = popUps->GetPreviousPopUp();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->PopUpType, static_cast<int>(VortaPopUpType::LevelInfo));
    // The old pop-up is looked at before the next frame, while its object can still be reached and
    // is merely inactive.
    EXPECT_FALSE(before->gameObject()->activeSelf());
    world.StepFrames(1);
    EXPECT_FALSE(tutorial);
}

// The menu walkthrough as the player clicks through it: the menu offers its first tutorial
// once the third level is unlocked (not to a player who has only the first level behind
// him), and each tutorial's action opens the screen whose own tutorial follows, down to the
// level info of that level.
TEST_F(UITutorialKindsTest, TheMenuWalkthroughLeadsToTheThirdLevelsInfo) {
    UITutorialManager* tutorials = UITutorialManager::Instance();
    // The mode holds its menu as a more general type, so the cast is needed to reach
    // MenuController and gives null if another kind of menu is there.
    auto* mainMenu = dynamic_cast<UIHUDMenu*>(game->CurrentMenuGameMode()->UIHUDMainMenu.Get());
    ASSERT_TRUE(mainMenu && mainMenu->MenuController);
    EXPECT_FALSE(tutorials->ActualTutorial);
    // What the menu's initialisation asks for.
    UnlockUpTo(3);
    // The menu was initialised before the levels were unlocked, so its check is run again by hand.
    // It is the only one the test asks for; the later tutorials must come from the screens that
    // open.
    mainMenu->MenuController->CheckForTutorials();
    struct Stage {
        const char* prefix;
        int steps;
    };
    const Stage stages[] = {{"TutorialOpenTeam", 2},
                            {"TutorialTeamSection", 2},
                            {"TutorialTeamSelection", 6},
                            {"TutorialMap", 2}};
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.prefix);
        // The current tutorial is fetched anew for each stage, because the last press of the stage
        // before opened the screen that offers the next one. The old Ref must be empty by then.
        platform::Ref<UITutorial> tutorial = tutorials->ActualTutorial.Get();
        ASSERT_TRUE(tutorial && tutorial->InCourse);
        for (int step = 0; step < stage.steps; ++step)
            ASSERT_TRUE(Press(*tutorial, stage.prefix)) << step;
        world.StepFrames(1);
        EXPECT_FALSE(tutorial);
    }
    PlexaRunnerEngine::UIManager* top = game->PopUpManager()->GetPreviousPopUp();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->PopUpType, static_cast<int>(VortaPopUpType::LevelInfo));
    EXPECT_EQ(game->CurrentGameplayGameMode()->LevelIdToInit, "LVL_0003");
    // The last three were offered by screens opened on the way, so their preferences show that
    // those went through the manager too.
    for (const char* id : {"Open_TeamSelection", "Team_Section_Tutorial", "Team_Configuration",
                           "Map_Section_Tutorial"})
        EXPECT_EQ(Prefs::GetInt(id), 1) << id;
}

// The registry's bad input, over a world of the test's own.
class UITutorialRegistryTest : public ::testing::Test {
  protected:
    // No scene is loaded and no player is stored, so the manager works only on the rows a test
    // gives it.
    UITutorialRegistryTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "ui") {}

    platform::testing::TestWorld world;
};

TEST_F(UITutorialRegistryTest, AnEmptyRegistrySaysSo) {
    UITutorialManager* tutorials = UITutorialManager::Instance();
    // The list is emptied before Init runs again, because the message is expected from Init.
    tutorials->UITutorialList.clear();
    tutorials->Init(true);
    EXPECT_TRUE(world.log().Contains("[UITutorialManager] UITutorial List is null or empty."));
    EXPECT_EQ(tutorials->InstantiateTutorial("UI_Menu_Settings"), nullptr);
}

TEST_F(UITutorialRegistryTest, ARowWithoutATemplateWarnsAndStoresNoPreference) {
    struct Case {
        const char* path;
        const char* warning;
    };
    // The two warnings differ only in the case of one letter, which tells an empty path from a
    // path that leads to no template.
    const Case cases[] = {
        {"", "[UITutorialManager] This UITutorial does not exist: Broken"},
        {"Missing", "[UITutorialManager] This UItutorial does not exist: Broken"},
    };
    UITutorialManager* tutorials = UITutorialManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Init must follow the assignment so that the manager takes up the new row. The log is
        // cleared after that, so a warning found later comes from the screen asking for its
        // tutorial.
        tutorials->UITutorialList = {{"Broken", 0, "", 0, 1000, c.path}};
        tutorials->Init(true);
        world.log().Clear();
        auto* screen = world.Create("Screen")->AddComponent<CountingController>();
        screen->UITutorialsID = "Broken";
        screen->Init(false);
        EXPECT_TRUE(world.log().Contains(c.warning));
        // The preference must stay at 0, because a stored 1 would mark the tutorial as already
        // shown although nothing appeared.
        EXPECT_EQ(Prefs::GetInt("Broken"), 0);
        EXPECT_FALSE(tutorials->ActualTutorial);
    }
}

}  // namespace
}  // namespace Vorta::testing
