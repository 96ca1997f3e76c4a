/*
 * Loads the packaged main menu in a test world and checks how its section pager, tabs, pop-ups,
 * store and map pages affect one another. The fixture readies the managers, registers the pop-up
 * templates and lets the menu mode build the menu, from which the tests take the pager and its
 * tabs. Tests then drive these by direct calls, raised events or named button clicks, and read
 * back page bodies, tab state, the pop-up queue and the player's balances. The world moves only
 * when a test steps it, so anything that needs a frame or a delay is checked after a step. Asking
 * the pager for the section already shown closes it, and many tests use that to return to a closed
 * pager.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/GameModeInitialData.h"
#include "game/flow/MenuSection.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/TapToRunController.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/EventsManager.h"
#include "game/progression/Map.h"
#include "game/progression/MapBase.h"
#include "game/progression/MapManager.h"
#include "game/progression/MapPlayerIndicator.h"
#include "game/services/VortaLanguageManager.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/hud/UITutorial.h"
#include "game/ui/hud/UITutorialManager.h"
#include "game/ui/menus/UIHUDEventsController.h"
#include "game/ui/menus/UIHUDLevelDetailsController.h"
#include "game/ui/menus/UIHUDMapController.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "game/ui/menus/UIHUDMenuButtonController.h"
#include "game/ui/menus/UIHUDMenuButtonsController.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "game/ui/menus/UIHUDMenuScoreboardController.h"
#include "game/ui/menus/UIHUDTeamSectionController.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIKadeSkinAvatar.h"
#include "game/ui/menus/UIStoreCategoryController.h"
#include "game/ui/menus/UIStoreController.h"
#include "game/ui/menus/UIStoreItem.h"
#include "game/ui/menus/UIStoreItemBuySuccess.h"
#include "game/ui/menus/UIStoreItemDetailsController.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

// Pop-up types travel as plain ints in Show and in UIManager's PopUpType, so the enum values are
// cast once here.
constexpr int kLevelInfo = static_cast<int>(VortaPopUpType::LevelInfo);
constexpr int kMapSelection = static_cast<int>(VortaPopUpType::MapSelection);
constexpr int kExitGame = static_cast<int>(VortaPopUpType::ExitGame);

// A missing body counts as hidden, so a false result alone does not prove that the page exists.
// Only the body's own active flag is read, whatever its parents' state.
bool BodyShown(const platform::Ref<platform::RectTransform>& body) {
    return body && body->gameObject()->activeSelf();
}

// The packaged main menu of the menu mode, over the profile's player, with the pop-ups it
// opens.
class MainMenu : public ::testing::Test {
  protected:
    // The managers and the pop-up table are set up before the menu mode is created, so that the
    // menu is built against this data. Tests that change the data later have to run Init again or
    // make the menu again.
    MainMenu() {
        scene.Players();
        game = VortaGameManager::Instance();
        VortaStoreManager::Instance()->Init(true);
        VortaLanguageManager::Instance()->Init(true);
        VortaLevelManager::Instance()->Init(true);
        MapManager* maps = MapManager::Instance();
        // The second field is the first level of a chapter: map "0" covers levels 1 to 30 and map
        // "1" begins at level 31.
        maps->MapList = {MapData{"0", 1, "Map_0", SpriteAtlas::Map, false},
                         MapData{"1", 31, "Map_1", SpriteAtlas::Map, false}};
        maps->Init(true);
        popUps = scene.world.Create("PopUps")->AddComponent<VortaPopUpManager>();
        // Map selection has no template in this table, so the test that needs it hands the pager a
        // bare UIManager of that type.
        popUps->PopUpsData = {{VortaPopUpType::LevelInfo, "/UI_LevelInfo", {}},
                              {VortaPopUpType::ExitGame, "/UI_ExitGame", {}},
                              {VortaPopUpType::StoreItemInfo, "/UI_StoreItemInfo", {}},
                              {VortaPopUpType::ShopSuccess, "/UI_ShopSuccess", {}}};
        popUps->Init(true);
        mode = scene.world.Create("Menu")->AddComponent<VortaMenuGameMode>();
        mode->ShowMainMenu(false);
        // A part that fails to load becomes null here instead of being dereferenced. Googletest's
        // ASSERT macros cannot be used in a constructor, so each test asserts the pointers it
        // needs first.
        menu = dynamic_cast<UIHUDMenu*>(mode->UIHUDMainMenu.Get());
        pager = menu ? menu->MenuController.Get() : nullptr;
        tabs = pager ? pager->ButtonsController.Get() : nullptr;
        scene.world.StepFrames(1);
    }

    // Returns -1 when no pop-up is queued, which the tests compare with directly.
    int Top() {
        PlexaRunnerEngine::UIManager* top = popUps->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    // The main-menu window's animator after a frame: "Close" while the pager covers it.
    bool MainMenuClosing() {
        // Calling this helper moves the world on by one frame, so the order of calls around it
        // matters: the animator takes up a requested state only when the world is stepped.
        scene.world.StepFrames(1);
        platform::Animator* animator = menu->Animator.Get();
        // Without an animator the answer is false, the same as for a menu in view.
        if (!animator) return false;
        const auto state = animator->GetCurrentAnimatorStateInfo(0);
        // Both the running animation and its end state count, so the answer holds however long ago
        // the closing began.
        return state.IsName("Close") || state.IsName("Closed");
    }
    // The index is the page's index: 0 for the store, 1 for the map and 2 for the team. There is
    // no bounds check, so callers assert the tabs first.
    bool TabLit(int index) { return tabs->MenuButtons[static_cast<std::size_t>(index)]->IsActive; }
    // The pager's Map and Team tutorials and the team-selection walkthrough, open on every level.
    UITutorialManager* RegisterSectionTutorials() {
        // These ids have to equal the keys of the table below. They are also the preference keys
        // under which a tutorial is recorded as seen.
        pager->MapTutorialID = "Map_Section_Tutorial";
        pager->TeamTutorialID = "Team_Section_Tutorial";
        auto* tutorials = UITutorialManager::Instance();
        if (!tutorials) return nullptr;
        const std::string walkthrough = UIHUDMenuController::OPEN_TEAM_SELECTION_TUTORIAL;
        // Assigning the whole map drops any other tutorial, so one that appears in these tests
        // must be one of these three.
        tutorials->Tutorials = {
            {"Map_Section_Tutorial", {"Map_Section_Tutorial", 0, "", -2, 120, "UI_Menu_Map"}},
            {"Team_Section_Tutorial",
             {"Team_Section_Tutorial", 1, "", -2, 120, "UI_Menu_TeamSection"}},
            {walkthrough, {walkthrough, 2, "", -2, 120, "UI_Menu_OpenTeam"}}};
        return tutorials;
    }

    // Declared first and so destroyed last, which keeps the world alive while the other members
    // go. The pointers below own nothing; after a test destroys the menu, the last three must not
    // be used.
    testing::ProfileScene scene;
    VortaGameManager* game = nullptr;
    VortaPopUpManager* popUps = nullptr;
    VortaMenuGameMode* mode = nullptr;
    UIHUDMenu* menu = nullptr;
    UIHUDMenuController* pager = nullptr;
    UIHUDMenuButtonsController* tabs = nullptr;
};

TEST_F(MainMenu, TheTemplateWiresEveryPartAndItsOpeningStopsTapToRun) {
    ASSERT_TRUE(menu && pager && tabs);
    EXPECT_TRUE(menu->ScoreboardController && menu->EventsController && menu->LevelDetails);
    EXPECT_TRUE(pager->StoreController && pager->MapController && pager->TeamSectionController);
    // Fatal on a mismatch, because the loop below indexes the first three entries.
    ASSERT_EQ(tabs->MenuButtons.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // A button's position in the list equals its page index, which TabLit relies on when it
        // indexes by page.
        EXPECT_EQ(tabs->MenuButtons[static_cast<std::size_t>(page)]->PageIndex, page);
    }
    EXPECT_EQ(pager->MapController->ParentController.Get(), pager);
    EXPECT_FALSE(pager->IsShowed);
    EXPECT_EQ(menu->LevelDetails->LevelId, "LVL_0001");
    // Blanked first, so that the text read below can only have been written by this Init. It turns
    // the id "LVL_0001" into "Level 1", without the leading zeros.
    menu->LevelDetails->Title->SetText("");
    menu->LevelDetails->Init(true);
    EXPECT_EQ(menu->LevelDetails->Title->text(), "Level 1");
    EXPECT_FALSE(menu->DailyChallengeButton->gameObject()->activeSelf());
    EXPECT_TRUE(pager->TeamSectionController->KadeAvatar);

    // The menu opening over a run's mode stops the tap that would start the run.
    auto* run = scene.world.Create("Run")->AddComponent<VortaGameplayGameMode>();
    // Armed before the menu's Init, so that the false read afterwards shows a change and not a
    // starting value.
    run->TapToRunEnabled = true;
    game->SetCurrentGameMode(run);
    menu->Init(true);
    EXPECT_FALSE(run->TapToRunEnabled);
    // The menu mode becomes current again, so the game manager is not left on the temporary run
    // mode.
    game->SetCurrentGameMode(mode);
}

// Tab taps 0.25 s apart: another section turns pages (the new one initialised and in, the
// others out) with the tab lit; the section shown closes the pager and the menu comes back.
TEST_F(MainMenu, SectionsSwitchPagesWhileOpenAndTheShownOneClosesThePager) {
    ASSERT_TRUE(pager && tabs);
    UIStoreController* store = pager->StoreController.Get();
    UIHUDMapController* map = pager->MapController.Get();
    UIHUDTeamSectionController* team = pager->TeamSectionController.Get();
    int closes = 0;
    // The event is static and the handler captures locals by reference, so it must be unsubscribed
    // before this test returns. Comparing the sender leaves out any other pager.
    const int token = UIHUDMenuController::OnMenuClosed.Subscribe(
        [&](UIHUDMenuController* closed) { closes += closed == pager; });

    // Two taps with no time between them. Had the second one counted, it would have asked for the
    // section already shown and closed the pager, so IsShowed below proves that it was dropped.
    tabs->OpenTeam();
    tabs->OpenTeam();  // within the guard: ignored
    EXPECT_TRUE(pager->IsShowed);
    EXPECT_TRUE(MainMenuClosing());
    EXPECT_TRUE(BodyShown(team->BodyContainer));
    EXPECT_FALSE(BodyShown(map->BodyContainer) || BodyShown(store->BodyContainer));
    EXPECT_TRUE(TabLit(2) && !TabLit(0) && !TabLit(1));

    // A quarter of a second is enough for the tabs to accept the next tap.
    scene.world.StepSeconds(0.25);
    tabs->OpenStore();
    // StartingSection follows the section now shown, not just the first one opened, and goes back
    // to None on closing.
    EXPECT_EQ(pager->StartingSection, MenuSection::Store);
    EXPECT_TRUE(BodyShown(store->BodyContainer));
    EXPECT_FALSE(BodyShown(team->BodyContainer) || BodyShown(map->BodyContainer));
    EXPECT_TRUE(TabLit(0) && !TabLit(2));
    // Turning from one section to another must not be announced as a close.
    EXPECT_EQ(closes, 0);

    scene.world.StepSeconds(0.25);
    // The store is already shown, so this accepted tap closes the pager and raises the event once.
    tabs->OpenStore();
    UIHUDMenuController::OnMenuClosed.Unsubscribe(token);
    EXPECT_FALSE(pager->IsShowed);
    EXPECT_EQ(pager->StartingSection, MenuSection::None);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(MainMenuClosing());
    EXPECT_FALSE(TabLit(0) || TabLit(1) || TabLit(2));
}

// A swipe turns pages only while the pager is open and no pop-up is queued; the swipe
// sound plays only for another page, and the tabs follow the page reached.
TEST_F(MainMenu, SwipesTurnPagesOnlyWithoutAQueuedPopUpAndTheSamePageIsSilent) {
    ASSERT_TRUE(pager && tabs);
    platform::ScrollSnap* scroll = pager->Scroll.Get();
    ASSERT_TRUE(scroll);
    // Without a clip the silent cases below would pass for the wrong reason.
    ASSERT_TRUE(pager->SwipeSectionClip);
    // A sound manager of the test's own, whose effects source counts the one-shot sounds played
    // through it.
    platform::GameObject* speaker = scene.world.Create("Sounds");
    auto* sounds = speaker->AddComponent<VortaSoundManager>();
    sounds->FXSource = speaker->AddComponent<platform::AudioSource>();

    pager->OpenSection(MenuSection::Map);
    scene.world.StepFrames(2);
    // Page 1 is the map, which is already shown, so reaching it again plays nothing.
    pager->HandleOnPageChanged(1);
    EXPECT_EQ(sounds->FXSource->oneShotCount(), 0);

    // With the exit pop-up queued, a move to page 2 has to be ignored and the section stays on the
    // map. The queue is then emptied so that the next swipe can count.
    popUps->Show(kExitGame, false);
    pager->HandleOnPageChanged(2);
    EXPECT_EQ(pager->StartingSection, MenuSection::Map);
    popUps->DismissQueue();

    // This goes through the scroll instead of the handler, so it also checks that the scroll
    // reports its page changes to the pager.
    scroll->GoToScreen(2, false);
    EXPECT_EQ(pager->StartingSection, MenuSection::Team);
    EXPECT_TRUE(BodyShown(pager->TeamSectionController->BodyContainer));
    EXPECT_FALSE(BodyShown(pager->MapController->BodyContainer));
    // One sound over the whole test: neither the repeated page nor the blocked swipe added to the
    // count.
    EXPECT_EQ(sounds->FXSource->oneShotCount(), 1);
    EXPECT_TRUE(TabLit(2) && !TabLit(1));
}

// Each section's tutorial is offered once, only through its opening with tutorial; the one
// shown also retires the team-selection walkthrough.
TEST_F(MainMenu, SectionTutorialsRunOnlyThroughTheirOpeningsAndOnce) {
    ASSERT_TRUE(pager);
    const std::string walkthrough = UIHUDMenuController::OPEN_TEAM_SELECTION_TUTORIAL;
    auto* tutorials = RegisterSectionTutorials();
    ASSERT_TRUE(tutorials);
    // Whether `action` makes a tutorial; the one made before goes first.
    auto makesTutorial = [&](const std::function<void()>& action) {
        // A tutorial left from an earlier step would make the result true whatever the action did,
        // so it is destroyed and a frame is stepped to let it go.
        if (auto* shown = tutorials->ActualTutorial.Get()) {
            platform::Object::Destroy(shown->gameObject());
            scene.world.StepFrames(1);
        }
        action();
        // The reference reads as false both when it was never set and when its object has been
        // destroyed.
        return static_cast<bool>(tutorials->ActualTutorial);
    };
    // The member pointer picks the opening that offers the tutorial, while the section is used for
    // the plain opening that does not.
    struct Case {
        const char* id;
        MenuSection section;
        void (UIHUDMenuController::*open)();
    };
    for (const Case& c :
         {Case{"Map_Section_Tutorial", MenuSection::Map, &UIHUDMenuController::OpenMap},
          Case{"Team_Section_Tutorial", MenuSection::Team, &UIHUDMenuController::OpenTeam}}) {
        SCOPED_TRACE(c.id);
        // Both flags are cleared for each case, because the first case leaves the walkthrough
        // marked as seen and would hide whether the second marks it too.
        platform::Prefs::SetInt(c.id, 0);
        platform::Prefs::SetInt(walkthrough, 0);
        // Opened and closed without its tutorial.
        EXPECT_FALSE(makesTutorial([&] {
            // The first call opens the section and the second closes it, so the next step starts
            // from a closed pager. The delay between taps belongs to the tabs; calls made on the
            // pager itself can follow one another at once.
            pager->OpenSection(c.section);
            pager->OpenSection(c.section);
        }));
        EXPECT_EQ(platform::Prefs::GetInt(c.id), 0);

        // The pager is closed at this point, so this call opens the section and makes its
        // tutorial, which records both keys as seen.
        EXPECT_TRUE(makesTutorial([&] { (pager->*c.open)(); }));
        EXPECT_EQ(platform::Prefs::GetInt(c.id), 1);
        EXPECT_EQ(platform::Prefs::GetInt(walkthrough), 1);

        // Closed and opened again: it does not come back, nor does the walkthrough.
        EXPECT_FALSE(makesTutorial([&] {
            (pager->*c.open)();
            (pager->*c.open)();
        }));
        // Init offers the tutorial named in UITutorialsID. The walkthrough's key is already 1, so
        // naming it here must produce nothing.
        EXPECT_FALSE(makesTutorial([&] {
            pager->UITutorialsID = walkthrough;
            pager->Init(true);
        }));
        // The next case expects a closed pager; if this one is still open, asking for its section
        // again closes it.
        if (pager->IsShowed) pager->OpenSection(c.section);
    }
}

TEST_F(MainMenu, TheBackKeyOpensTheExitPopUpOnlyWithThePagerClosedAndClosesAnOpenPager) {
    ASSERT_TRUE(pager);
    pager->OpenSection(MenuSection::Team);
    // An open pager uses up the first press: it closes and nothing is queued, hence -1. Only the
    // second press reaches the exit pop-up.
    menu->BackButtonPressed(false);
    EXPECT_FALSE(pager->IsShowed);
    EXPECT_EQ(Top(), -1);
    EXPECT_FALSE(MainMenuClosing());

    menu->BackButtonPressed(false);
    EXPECT_EQ(Top(), kExitGame);
    // A press made while the exit pop-up is up must not bring the pager back.
    menu->BackButtonPressed(true);
    EXPECT_FALSE(pager->IsShowed);
}

TEST_F(MainMenu, TheRunButtonStartsARunOnlyWithThePagerClosed) {
    ASSERT_TRUE(pager);
    auto* tapToRun = scene.world.Create("TapToRun")->AddComponent<TapToRunController>();
    // The controller gets no Init here, so its flags are set by hand. The enabled flag going false
    // is then the sign that Run started the run.
    tapToRun->IsInitialized = true;
    tapToRun->TapToRunEnabled = true;
    pager->OpenSection(MenuSection::Store);
    menu->Run();
    EXPECT_TRUE(tapToRun->TapToRunEnabled);
    // Asking for the store a second time closes the pager, so the same Run call now takes effect.
    pager->OpenSection(MenuSection::Store);
    menu->Run();
    EXPECT_FALSE(tapToRun->TapToRunEnabled);
}

// The level info closing brings the main menu back unless the pager is open, as it is again
// once the adventure selector goes.
TEST_F(MainMenu, TheLevelInfoGoingBringsTheMenuBackUnlessThePagerIsOpen) {
    ASSERT_TRUE(pager);
    UIHUDLevelDetailsController* details = menu->LevelDetails.Get();
    // The level info covers the main menu just as the pager does, so the menu has to be closing
    // until the queue is dismissed.
    details->ShowLevelInfo();
    EXPECT_EQ(Top(), kLevelInfo);
    EXPECT_EQ(details->LevelId, "LVL_0001");
    EXPECT_TRUE(MainMenuClosing());
    popUps->DismissQueue();
    EXPECT_FALSE(MainMenuClosing());

    pager->OpenSection(MenuSection::Map);
    // Choosing an adventure hides the pager for a while, and the pager has to remember that it was
    // open.
    pager->MapController->ShowMapSelection();
    EXPECT_FALSE(pager->IsShowed);
    // Only the type is set, which is enough for the pager to recognise the selector's dismissal
    // and show itself again.
    PlexaRunnerEngine::UIManager selector;
    selector.PopUpType = kMapSelection;
    pager->HandleOnPopUpDismissed(&selector);
    EXPECT_TRUE(pager->IsShowed);
    // The same show and dismiss as above, now with the pager open: the menu must stay closed
    // behind it.
    details->ShowLevelInfo();
    popUps->DismissQueue();
    EXPECT_TRUE(MainMenuClosing());
}

// A purchase in the store page rebuilds the map page from its id and refreshes the counters;
// an upgrade refreshes the counters too.
TEST_F(MainMenu, PurchasesRebuildTheMapPageAndRefreshTheCounters) {
    ASSERT_TRUE(pager);
    UIHUDMapController* map = pager->MapController.Get();
    ASSERT_TRUE(map->CurrentMap);
    EXPECT_EQ(map->MapId, "0");
    auto* player = scene.Players()->Player().get();
    // Writing the balance directly does not tell the counters anything, so the new text below has
    // to come from the upgrade event.
    player->SoftCoins = 4321;
    UIUpgradeItemCompleteController::OnUpgradePurchase.Raise();
    EXPECT_EQ(menu->ScoreboardController->Coins->CoinsText->text(), "4321");

    pager->OpenSection(MenuSection::Store);
    // The id is changed while the old map is still shown. A rebuild from the id gives map "1",
    // whereas a page left alone would still show map "0".
    map->MapId = "1";
    // A different amount from before, so that the text "1234" proves a second refresh.
    player->SoftCoins = 1234;
    UIStoreItemDetailsController::OnBuyFinished.Raise();
    // The frame lets the replaced map go before the new one is examined.
    scene.world.StepFrames(1);
    ASSERT_TRUE(map->CurrentMap);
    EXPECT_EQ(map->CurrentMap->Id, "1");
    // The new map has to hang under the page's content, not loose in the scene.
    EXPECT_EQ(map->CurrentMap->transform()->parent(), map->MapContent.Get());
    EXPECT_EQ(menu->ScoreboardController->Coins->CoinsText->text(), "1234");
}

// The map page of a menu just loaded shows the map of the next level to play, whichever chapter
// it is in, with the indicator on that level's base; after the last level the last map stays.
TEST_F(MainMenu, TheMapPageShowsTheChapterMapOfTheNextLevelToPlay) {
    ASSERT_TRUE(pager);
    UIHUDMapController* page = pager->MapController.Get();
    VortaConfigManager::Instance()->AppConfig = std::make_shared<AppConfigData>();
    // The highest level there is. It caps the next level to play, so completing 120 leaves the
    // indicator on 120 instead of asking for 121.
    VortaConfigManager::Instance()->AppConfig->topLevel = "LVL_0120";
    MapManager* maps = MapManager::Instance();
    maps->MapList = {MapData{"0", 1, "Map_0", SpriteAtlas::Map, false},
                     MapData{"1", 31, "Map_1", SpriteAtlas::Map, false},
                     MapData{"2", 61, "Map_2", SpriteAtlas::Map, false},
                     MapData{"3", 76, "Map_3", SpriteAtlas::Map, false},
                     MapData{"4", 91, "Map_4", SpriteAtlas::Map, true},
                     MapData{"5", 106, "Map_5", SpriteAtlas::Map, true}};
    // Init runs again so that the manager takes the longer list in place of the fixture's two
    // maps.
    maps->Init(true);
    // Level 11 becomes "LVL_0011". Even the longest int, eleven characters with its sign, fits in
    // the 16 bytes with the prefix and the terminator.
    auto levelId = [](int number) {
        char id[16];
        std::snprintf(id, sizeof id, "LVL_%04d", number);
        return std::string(id);
    };
    struct Case {
        int lastCompleted;
        const char* mapId;
        int indicatorLevel;
    };
    // Kept across the cases, so each one adds only the levels not yet recorded: after the case for
    // 10, the case for 30 adds 11 to 30. The cases must therefore stay in ascending order.
    int recorded = 0;
    // The cases sit on chapter borders and inside chapters. After level 30 the next one is 31,
    // where map "1" begins; after 75 it is 76, the first of map "3"; after 104 it is 105, the last
    // of map "4".
    for (const Case c : {Case{10, "0", 11}, Case{30, "1", 31}, Case{44, "1", 45}, Case{75, "3", 76},
                         Case{104, "4", 105}, Case{119, "5", 120}, Case{120, "5", 120}}) {
        SCOPED_TRACE(c.lastCompleted);
        for (; recorded < c.lastCompleted; ++recorded) {
            auto result = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
            result->Id = levelId(recorded + 1);
            result->Stars = 2;
            scene.Players()->AddCompleteLevel(result);
        }
        // Kept in step with the completed levels, so the last level played and the next one to
        // play agree.
        scene.Players()->SetLastPlayedLevel(levelId(c.lastCompleted));
        // As the menu's reload leaves it: no map shown yet.
        if (page->CurrentMap) platform::Object::Destroy(page->CurrentMap->gameObject());
        // With both the map and its id cleared, Init has to work out the chapter from the player's
        // progress; an id left in place would name the map itself.
        page->CurrentMap = nullptr;
        page->MapId.clear();
        page->Init(true);
        ASSERT_TRUE(page->CurrentMap);
        EXPECT_EQ(page->CurrentMap->Id, c.mapId);
        EXPECT_EQ(page->MapId, c.mapId);
        const MapPlayerIndicator* indicator = page->CurrentMap->PlayerIndicator.Get();
        // Fatal, because the next line reads the base's level through both pointers.
        ASSERT_TRUE(indicator && indicator->TargetBase);
        EXPECT_EQ(indicator->TargetBase->LevelId, levelId(c.indicatorLevel));
    }

    // An id without a record: the page is left without a map, not with the one shown before.
    const platform::Ref<Map> shown = page->CurrentMap;
    // No entry of the list has this id, so the lookup fails.
    page->MapId = "9";
    page->Init(true);
    // The old map goes within this frame, after which the reference kept above reads as false: the
    // map was destroyed, not merely detached.
    scene.world.StepFrames(1);
    EXPECT_FALSE(page->CurrentMap);
    EXPECT_FALSE(shown);
}

// The store page shows copies of the store pop-up's categories, in its order, made once; each
// copy's tiles and containers are the page's own, so they answer for the page and the
// template is left alone.
TEST_F(MainMenu, TheStorePageShowsTheStoreCategoriesAsItsOwnCopiesMadeOnce) {
    ASSERT_TRUE(pager && pager->StoreController);
    UIStoreController* page = pager->StoreController.Get();
    // The template is the asset itself, not an instance, and is shared by whoever loads it.
    // Setting up the page must leave it unchanged.
    platform::GameObject* storeTemplate = platform::Resources::LoadTemplate("UI/PopUps/UI_Store");
    ASSERT_TRUE(storeTemplate);
    auto* store = storeTemplate->GetComponent<UIStoreController>();
    ASSERT_TRUE(store && !store->Categories.empty());
    // The store is opened, left and opened again, so a page that copied on each opening would end
    // with twice the categories.
    pager->OpenSection(MenuSection::Store);
    pager->OpenSection(MenuSection::Map);
    pager->OpenSection(MenuSection::Store);

    ASSERT_EQ(page->Categories.size(), store->Categories.size());
    platform::RectTransform* content = page->RectTransform->content();
    // Counting children as well as list entries would reveal leftover copies that the list no
    // longer mentions.
    EXPECT_EQ(content->childCount(), static_cast<int>(store->Categories.size()));
    // The content takes the template's size too, so the page can scroll as far as the pop-up does.
    EXPECT_EQ(content->sizeDelta(), store->RectTransform->content()->sizeDelta());
    for (std::size_t i = 0; i < page->Categories.size(); ++i) {
        UIStoreCategoryController* copy = page->Categories[i].Get();
        UIStoreCategoryController* original = store->Categories[i].Get();
        ASSERT_TRUE(copy && original);
        SCOPED_TRACE(copy->StoreCategory);
        EXPECT_EQ(copy->StoreCategory, original->StoreCategory);
        EXPECT_EQ(copy->transform()->parent(), content);
        // The category numbered 0 is copied but kept inactive; the others are active.
        EXPECT_EQ(copy->gameObject()->activeSelf(), copy->StoreCategory != 0);
        ASSERT_TRUE(copy->ItemsContainer);
        // A reference still pointing into the template would fail here, and tiles placed through
        // it would end up in the template.
        EXPECT_TRUE(copy->ItemsContainer->IsChildOf(copy->transform()));
        // The true argument includes inactive tiles, so the hidden category is compared as well.
        const auto tiles = copy->GetComponentsInChildren<UIStoreItem>(true);
        EXPECT_EQ(tiles.size(), original->GetComponentsInChildren<UIStoreItem>(true).size());
        for (UIStoreItem* tile : tiles) {
            SCOPED_TRACE(tile->ItemId);
            EXPECT_TRUE(tile->StoreItemData());
            // Each copied tile has to answer to this page, because a purchase made from it
            // refreshes the counters of its controller.
            EXPECT_EQ(tile->ParentController.Get(), page);
            ASSERT_TRUE(tile->Image && tile->SoftPrice);
            EXPECT_TRUE(tile->Image->transform()->IsChildOf(tile->transform()));
            EXPECT_TRUE(tile->SoftPrice->transform()->IsChildOf(tile->transform()));
        }
        // The template's tiles must still have no controller, or the page's own reference would
        // have been written into the shared asset.
        for (UIStoreItem* tile : original->GetComponentsInChildren<UIStoreItem>(true))
            EXPECT_FALSE(tile->ParentController);
    }
}

// A tile of the store page bought for coins and one for hard coins: the price is taken and
// the page's counters show what is left.
TEST_F(MainMenu, ATileBoughtInTheStorePageTakesItsPriceAndRefreshesTheCounters) {
    ASSERT_TRUE(pager && pager->StoreController);
    UIStoreController* page = pager->StoreController.Get();
    auto* player = scene.Players()->Player().get();
    // The amounts make the prices visible: 1000 coins less 300 leaves 700 and adds three lives to
    // the 2 held, while the skin takes all 50 hard coins.
    player->SoftCoins = 1000.0;
    player->HardCoins = 50.0;
    player->Lives = 2.f;
    UIStoreItemBuySuccess::PreConfigPopUp(UIStoreItemBuySuccess::kNoPopUp);
    pager->OpenSection(MenuSection::Store);
    // The page gets a frame after opening before its tiles are clicked by name.
    scene.world.StepFrames(1);

    // The click helper returns an empty string when it clicked and some other text when it could
    // not. These are fatal because each later click needs the pop-up opened by the one before.
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreTilePicture_lives_01"), "");
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreBuyButton"), "");
    EXPECT_EQ(player->SoftCoins, 700.0);
    EXPECT_EQ(player->Lives, 5.f);
    EXPECT_EQ(page->CoinsController->CoinsText->text(), "700");
    EXPECT_EQ(page->LivesController->LivesText->text(), "x 5");

    // The success pop-up is closed first, so that it does not stand in front of the next tile.
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ShopSuccessCloseButton"), "");
    // Zero is the bottom of the scroll, which brings the skin's tile within reach; the frame
    // applies the new position.
    page->RectTransform->SetVerticalNormalizedPosition(0.f);
    scene.world.StepFrames(1);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreTilePicture_skin_vorta_gold"), "");
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreBuyButton"), "");
    EXPECT_EQ(player->HardCoins, 0.0);
    // Paying with hard coins must leave the other balance untouched.
    EXPECT_EQ(player->SoftCoins, 700.0);
    // The page shows the hard coins in the counter called ExperienceController.
    EXPECT_EQ(page->ExperienceController->CoinsText->text(), "0");
}

// Start data opens its section: the store through its tab, the map and the team directly,
// without their first-time tutorials.
TEST_F(MainMenu, StartDataOpensItsSection) {
    ASSERT_TRUE(pager);
    // The tutorials are registered although none should appear; without them their absence would
    // prove nothing.
    auto* tutorials = RegisterSectionTutorials();
    ASSERT_TRUE(tutorials);
    for (MenuSection section : {MenuSection::Store, MenuSection::Map, MenuSection::Team}) {
        SCOPED_TRACE(static_cast<int>(section));
        // The store opens through its tab, so the delay between tab taps is waited out first.
        scene.world.StepSeconds(0.25);
        game->SetGameModeInitialData(
            std::make_shared<GameModeInitialData>(static_cast<int>(section), 36, ""));
        game->ApplyInitialData(mode);
        EXPECT_TRUE(pager->IsShowed);
        EXPECT_EQ(pager->StartingSection, section);
        if (section != MenuSection::Store) {
            EXPECT_FALSE(tutorials->ActualTutorial);
            // The key must still be 0, so the tutorial is left for the first ordinary opening
            // instead of being used up unseen.
            EXPECT_EQ(platform::Prefs::GetInt(pager->UITutorialsID), 0) << pager->UITutorialsID;
        }
        // Closes the section again, so that the next pass opens from a closed pager.
        pager->OpenSection(section);
        EXPECT_FALSE(pager->IsShowed);
    }
    EXPECT_EQ(platform::Prefs::GetInt("Map_Section_Tutorial"), 0);
    EXPECT_EQ(platform::Prefs::GetInt("Team_Section_Tutorial"), 0);
}

// A section opening hides the events banner for this menu only: the menu made again shows it.
TEST_F(MainMenu, TheEventsBannerComesBackWhenTheMenuIsMadeAgain) {
    auto app = std::make_shared<AppConfigData>();
    app->eventsEnabled = true;
    VortaConfigManager::Instance()->AppConfig = app;
    EventItem event;
    event.Id = "weekend";
    event.AppVersion = "1.0.0";
    event.Replayable = 1;
    const platform::DateTime now = platform::Clock::Now();
    // The event was announced ten days ago, started a minute ago and ends in an hour, so it is
    // running at any moment of the test.
    event.ComingSoonTime = now.AddDays(-10);
    event.InitTime = now.AddSeconds(-60);
    event.EndTime = now.AddSeconds(3600);
    EventsManager::Instance()->CurrentEvent = event;
    // Looks the menu up through the mode on every call, because the fixture's own pointer refers
    // to a menu that is destroyed below.
    auto bannerShown = [&] {
        auto* shown = dynamic_cast<UIHUDMenu*>(mode->UIHUDMainMenu.Get());
        return shown && shown->EventsController && shown->EventsController->ParentEvent &&
               shown->EventsController->ParentEvent->activeInHierarchy();
    };
    auto makeMenuAgain = [&] {
        platform::Object::Destroy(mode->UIHUDMainMenu->gameObject());
        // Cleared by hand before the frame, so that ShowMainMenu has no old menu to return to and
        // builds a new one.
        mode->UIHUDMainMenu = nullptr;
        scene.world.StepFrames(1);
        mode->ShowMainMenu(false);
        scene.world.StepFrames(1);
    };
    // The fixture's menu was built before this event was set, so a new one is made before the
    // banner is expected.
    makeMenuAgain();
    ASSERT_TRUE(bannerShown());
    dynamic_cast<UIHUDMenu*>(mode->UIHUDMainMenu.Get())->ShowMap();
    scene.world.StepFrames(1);
    EXPECT_FALSE(bannerShown());
    makeMenuAgain();
    EXPECT_TRUE(bannerShown());
}

}  // namespace
}  // namespace Vorta
