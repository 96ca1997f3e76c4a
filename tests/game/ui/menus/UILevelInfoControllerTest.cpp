/*
 * Drives the level-info pop-up inside a running game world instead of a mocked one. The fixture
 * stores a returning player, loads the splash scene and steps frames until the loading screen is
 * gone; a test then shows the pop-up from the menu or after a played run. Buttons are clicked by
 * name and events raised by hand, and the results are read from the pop-up stack, the game mode
 * and the widgets. Whatever starts a load has to be followed by the fixture's wait before the next
 * click. The skins test at the end needs no fixture and builds its window by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/menus/UIAlienAvatar.h"
#include "game/ui/menus/UIHUDAlien.h"
#include "game/ui/menus/UIHUDTeamMember.h"
#include "game/ui/menus/UIHUDTeamSelectionController.h"
#include "game/ui/menus/UIImproveAlienController.h"
#include "game/ui/menus/UIImproveShiftcoreController.h"
#include "game/ui/menus/UIKadeSkinAvatar.h"
#include "game/ui/menus/UIKadeSkinController.h"
#include "game/ui/menus/UIKadeSkinsController.h"
#include "game/ui/menus/UILevelInfoController.h"
#include "game/ui/menus/UIRecomendedTeamController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/loop/Event.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

using platform::UiAutomation;
using PlexaRunnerEngine::UIManager;

// Scene numbers and mode numbers overlap but are not interchangeable: the scene values go to
// LoadScene and the loading event, the mode values are compared with GameModeType. The menu also
// waits for kGameplayScene, so the scene alone does not tell menu from gameplay.
constexpr int kSplash = 2;
constexpr int kGameplayScene = 3;
constexpr int kMenuMode = 2;
constexpr int kGameplayMode = 3;
constexpr int kLevelInfo = static_cast<int>(VortaPopUpType::LevelInfo);
constexpr int kTeamSelection = static_cast<int>(VortaPopUpType::TeamSelection);
constexpr int kImproveAlien = static_cast<int>(VortaPopUpType::ImproveAlien);
constexpr int kImproveShiftcore = static_cast<int>(VortaPopUpType::ImproveShiftcore);

// A returning player who has been walked through the menu's team and map pages, in the menu
// the splash scene leads to, the loading screen gone, with the packaged level-info pop-up;
// the levels the generator initialises are recorded.
class LevelInfo : public ::testing::Test {
  protected:
    // The order matters. The preferences are stored before the scene that reads them is loaded,
    // and the loading handler is in place before the load that raises it. The generator's handler
    // comes last, so levelsStarted holds nothing from the start-up load.
    LevelInfo() {
        testing::StoreReturningPlayer();
        for (const char* walkthrough : {"Open_TeamSelection", "Team_Section_Tutorial",
                                        "Team_Configuration", "Map_Section_Tutorial"})
            platform::Prefs::SetInt(walkthrough, 1);
        // The handler assigns instead of latching, so a finished event for another scene leaves
        // loaded false and the wait goes on.
        loadedToken_ = VortaLoadingManager::OnLoadingScreenFinished.Subscribe(
            [this](int scene, int) { loaded = scene == kGameplayScene; });
        platform::SceneManager::LoadScene(kSplash);
        WaitForTheLoadingScreen();
        // The tests keep this pointer across RestartGame and GoToLevel, so they rely on the
        // manager outliving a scene reload.
        game = VortaGameManager::Instance();
        levelToken_ = PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Subscribe(
            [this](std::shared_ptr<PlexaRunnerEngine::LevelData> level) {
                // A null level is recorded as an empty id, so it still counts as an entry and
                // makes a comparison with an expected list fail.
                levelsStarted.push_back(level ? level->Id : "");
            });
    }
    // Both handlers capture this and the events are static, so they must be detached before the
    // fixture dies. The language is put back here, not in the test, because a failed assertion can
    // leave a test while French is set.
    ~LevelInfo() override {
        PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Unsubscribe(levelToken_);
        VortaLoadingManager::OnLoadingScreenFinished.Unsubscribe(loadedToken_);
        platform::Localization::SetLanguage("en");
    }

    // A player acts once the loading screen has gone; it covers every pop-up until then.
    void WaitForTheLoadingScreen() {
        // Cleared first so that an earlier load cannot satisfy this wait. Call it straight after
        // the step that starts a load: without a new finished event it runs through kLoadingFrames
        // and fails. The assertion leaves this helper but not its caller.
        loaded = false;
        for (int frame = 0; frame < kLoadingFrames && !loaded; ++frame) world.StepFrames(1);
        ASSERT_TRUE(loaded);
    }
    VortaPopUpManager& PopUps() { return *game->PopUpManager(); }
    // Returns -1 when there is no current mode, which matches neither mode constant.
    int Mode() {
        PlexaRunnerEngine::GameMode* mode = game->CurrentGameMode();
        return mode ? mode->GameModeType : -1;
    }
    // Returns the type of the pop-up on top, or -1 when none is open.
    int Top() {
        UIManager* top = PopUps().GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    void Dismiss(int popUp) { PopUps().GetUiManager(popUp)->Dismiss(true, nullptr); }
    // The pop-up over `levelId`, shown from the menu.
    UILevelInfoController* ShowFromMenu(const std::string& levelId) {
        // Show receives just the pop-up type, so the level has to be made current beforehand.
        game->SetCurrentLevel(levelId);
        UIManager* window = PopUps().Show(kLevelInfo, false);
        return window ? window->GetComponent<UILevelInfoController>() : nullptr;
    }
    // The pop-up the chain shows once a run of `levelId` is over.
    UILevelInfoController* ShowAfterARun(const std::string& levelId) {
        // Plays no part of the level: it enters the level, checks that gameplay has begun and then
        // asks for the next level's details. After a run of LVL_0003 the pop-up therefore stands
        // for LVL_0004.
        game->GoToLevel(levelId);
        WaitForTheLoadingScreen();
        EXPECT_EQ(Mode(), kGameplayMode);
        game->GoToNextLevelDetails();
        UIManager* window = PopUps().GetUiManager(kLevelInfo);
        return window ? window->GetComponent<UILevelInfoController>() : nullptr;
    }
    // The picture the recommended strip is expected to show for an alien; tests compare the sprite
    // pointers, not the names.
    platform::Sprite* Little(const std::string& alienId) {
        return game->CharacterAvatarManager()->GetAvatar(alienId,
                                                         CharacterAvatarType::TeamSelectionLittle);
    }

    static constexpr int kLoadingFrames = 1200;
    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    std::vector<std::string> levelsStarted;
    bool loaded = false;

  private:
    // Tokens from Subscribe, needed again by the destructor to detach the handlers.
    int levelToken_ = 0;
    int loadedToken_ = 0;
};

// The same two buttons behave differently by origin. From the menu they work on the scene already
// loaded; after a run they load it again, either into gameplay or back into the menu.
TEST_F(LevelInfo, StartAndCloseActInPlaceInTheMenuAndReloadAfterARun) {
    struct Case {
        std::string name;
        bool afterARun;
        std::string button;
        // True when the click is expected to load the scene again, which decides both whether to
        // wait and whether the old game mode object must be gone.
        bool reloads;
        int modeAfter;
        std::vector<std::string> levelsStarted;
    };
    // The start rows expect different levels: the menu pop-up starts the level it was shown for,
    // while the one after LVL_0003 starts LVL_0004. Closing starts none.
    const std::vector<Case> cases = {
        {"start from the menu", false, "LevelInfoStartButton", false, kGameplayMode, {"LVL_0002"}},
        {"start after a run", true, "LevelInfoStartButton", true, kGameplayMode, {"LVL_0004"}},
        {"close from the menu", false, "LevelInfoCloseButton", false, kMenuMode, {}},
        {"close after a run", true, "LevelInfoCloseButton", true, kMenuMode, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both start cases end in gameplay, so the case after them must go back to the menu first.
        // The third case ends in the menu already, and the fourth skips this.
        if (Mode() != kMenuMode) {
            game->RestartGame();
            WaitForTheLoadingScreen();
            ASSERT_EQ(Mode(), kMenuMode);
        }
        UILevelInfoController* window =
            c.afterARun ? ShowAfterARun("LVL_0003") : ShowFromMenu("LVL_0002");
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(Top(), kLevelInfo);
        EXPECT_EQ(window->StartLevelDashAhead, c.afterARun);
        // A reload takes the scene's objects with it.
        const platform::Ref<VortaGameplayGameMode> sceneMode(game->CurrentGameplayGameMode());
        // Drops what earlier steps recorded, including the run made by ShowAfterARun, so that the
        // comparison below sees just the levels started by the click.
        levelsStarted.clear();
        ASSERT_EQ(UiAutomation::TryClickButtonNamed(c.button), "");
        // Waiting in a case without a reload would use up all the frames and fail. The seconds
        // after it give every case time to settle, in place or after the load.
        if (c.reloads) WaitForTheLoadingScreen();
        world.StepSeconds(4.0);
        // The reference turns empty when its object is destroyed, so an empty one shows that the
        // scene was replaced, and a live one that it was kept.
        EXPECT_EQ(!sceneMode, c.reloads);
        EXPECT_NE(Top(), kLevelInfo);
        EXPECT_EQ(Mode(), c.modeAfter);
        EXPECT_EQ(levelsStarted, c.levelsStarted);
    }
}

// A switched-off alien must leave a gap in the strip instead of letting the later aliens move up,
// and a level without a record hides the strip with its caption.
TEST_F(LevelInfo, TheRecommendedStripKeepsThePlacesOfSwitchedOffAliens) {
    struct Case {
        std::string name;
        std::string levelId;
        std::string switchedOff;
        bool stripShown;
        // The first entries' pictures, "" for an empty entry.
        std::vector<std::string> pictures;
    };
    // Each of the first ten levels recommends the ice, fire and stone aliens, in that order.
    const std::vector<Case> cases = {
        {"all allowed", "LVL_0004", "", true, {"Crystallor", "Pyrokin", "Quadrox"}},
        {"the second off", "LVL_0004", "Pyrokin", true, {"Crystallor", "", "Quadrox"}},
        {"the first off", "LVL_0007", "Crystallor", true, {"", "Pyrokin", "Quadrox"}},
        {"a level without a record", "LVL_0404", "", false, {}},
    };
    VortaConfigManager* config = VortaConfigManager::Instance();
    const auto packaged = config->AliensConfig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetState works on a copy, so each case starts from the packaged states and the shared
        // original can be put back at the end.
        auto aliens = std::make_shared<AliensConfigData>(*packaged);
        if (!c.switchedOff.empty()) aliens->SetState(c.switchedOff, false);
        config->AliensConfig = aliens;
        // The entries still show what the previous showing gave them.
        UILevelInfoController* window = ShowFromMenu(c.levelId);
        ASSERT_NE(window, nullptr);
        UIRecomendedTeamController* strip = window->RecommendeAliensController.Get();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->gameObject()->activeSelf(), c.stripShown);
        EXPECT_EQ(strip->TextRecommended->activeSelf(), c.stripShown);
        ASSERT_EQ(strip->AvatarList.size(), 3u);
        // Runs over the expected pictures, not the entries, so the hidden strip of the level
        // without a record has no pictures to check.
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            SCOPED_TRACE(i);
            platform::Image* picture = strip->AvatarList[i]->Avatar->Avatar.Get();
            // An empty entry must have its sprite cleared, not just left alone. In the second case
            // entry 1 still holds Pyrokin from the first showing and has to end up with none.
            EXPECT_EQ(picture->sprite(), c.pictures[i].empty() ? nullptr : Little(c.pictures[i]));
        }
        Dismiss(kLevelInfo);
    }
    // The config manager is reached through a global instance, so the packaged aliens go back for
    // whoever uses it next.
    config->AliensConfig = packaged;
}

TEST_F(LevelInfo, TheTitleNamesTheLevelNumberInTheCurrentLanguage) {
    UILevelInfoController* window = ShowFromMenu("LVL_0004");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Title->text(), "Level 4");
    // The pop-up is not shown again here, so the title has to follow the language change while it
    // is open.
    ASSERT_TRUE(platform::Localization::SetLanguage("fr"));
    EXPECT_EQ(window->Title->text(), "Niveau 4");

    // An id without the level digits counts as level 0, in the fallback title too.
    ASSERT_TRUE(platform::Localization::SetLanguage("en"));
    Dismiss(kLevelInfo);
    window = ShowFromMenu("Bonus");
    EXPECT_EQ(window->Title->text(), "Level 0");
    // With no format key, ShowTitleText has to build the title from its fallback, which must give
    // the same text.
    window->TitleFormatKey = "";
    window->ShowTitleText();
    EXPECT_EQ(window->Title->text(), "Level 0");
}

// Each event is tried on a slot of its own: round 0 puts Dashrex in slot 0, round 1 keeps him
// there and puts Rollosaur in slot 1. A refresh caused by one event thus cannot pass for that of
// another.
TEST_F(LevelInfo, APopUpClosingOverItReadsTheSavedTeamAgain) {
    struct Case {
        std::string name;
        platform::Event<>* closed;
    };
    const std::vector<Case> cases = {
        {"the team selection", &UIHUDTeamSelectionController::OnTeamSelectionClosed},
        {"the alien upgrade", &UIImproveAlienController::OnImproveAlienClosed},
        {"the device upgrade", &UIImproveShiftcoreController::OnImproveShiftcoreClosed},
    };
    UILevelInfoController* window = ShowFromMenu("LVL_0002");
    ASSERT_NE(window, nullptr);
    VortaPlayerManager* players = game->VortaPlayerManager();
    const std::vector<std::string> aliens = {"Dashrex", "Rollosaur", "Thornak"};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        std::vector<std::string> team = *players->GetTeam();
        team[i] = aliens[i];
        players->SetTeam(team);
        UIHUDTeamMember* slot = window->GetTeamMember(static_cast<int>(i));
        ASSERT_NE(slot, nullptr);
        // Saving the team must not update the slot by itself. This also makes sure the alien was
        // not there from the start, which would leave the check after the event proving nothing.
        EXPECT_NE(slot->CharacterDataId, aliens[i]);
        // Raising the event stands in for opening and closing the real pop-up.
        cases[i].closed->Raise();
        EXPECT_EQ(slot->CharacterDataId, aliens[i]);
        EXPECT_EQ(slot->Avatar->Sprite.Get(),
                  game->CharacterAvatarManager()->GetAvatar(aliens[i], slot->AvatarType));
    }
}

TEST_F(LevelInfo, ThePanelOpensItsPopUpsOverItForTheTappedSlot) {
    struct Case {
        std::string button;
        int popUp;
        // The slot the click should store in the game mode, or -1 when it should leave the reset
        // value alone.
        int slotSelected;
        int alienOfSlot;  // -1: the selected alien is left alone
    };
    const std::vector<Case> cases = {
        {"LevelInfoTeamMember2", kTeamSelection, 2, -1},
        {"LevelInfoTeamMember0", kTeamSelection, 0, -1},
        {"LevelInfoTeamMember1DetailsButton", kImproveAlien, -1, 1},
        {"LevelInfoShiftcore", kImproveShiftcore, -1, -1},
    };
    VortaGameplayGameMode* mode = game->CurrentGameplayGameMode();
    ASSERT_NE(mode, nullptr);
    // Copied before the clicks, so alienOfSlot can be looked up in it: the details button of
    // member 1 must select team[1].
    const std::vector<std::string> team = *game->VortaPlayerManager()->GetTeam();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        UILevelInfoController* window = ShowFromMenu("LVL_0002");
        ASSERT_NE(window, nullptr);
        // Both selections are reset to values no click produces, so a leftover from the previous
        // case cannot pass as this one's result.
        mode->CurrentTeamMemberSelected = -1;
        mode->CharacterIdSelected = "";
        ASSERT_EQ(UiAutomation::TryClickButtonNamed(c.button), "");
        EXPECT_EQ(Top(), c.popUp);
        // The level-info panel stays active beneath the new pop-up and is marked as waiting for it
        // to close.
        EXPECT_TRUE(window->gameObject()->activeInHierarchy());
        EXPECT_TRUE(window->IsWaitingForOtherPopUpDismiss);
        EXPECT_EQ(mode->CurrentTeamMemberSelected, c.slotSelected);
        EXPECT_EQ(mode->CharacterIdSelected, c.alienOfSlot < 0 ? "" : team[c.alienOfSlot]);
        // The upper pop-up goes first, then the panel under it, so the next case opens the panel
        // afresh.
        Dismiss(c.popUp);
        Dismiss(kLevelInfo);
    }
    // A slot index without its widget opens nothing.
    UILevelInfoController* window = ShowFromMenu("LVL_0002");
    // These indices lie just outside slots 0 to 2 on either side.
    for (int index : {-1, 3}) {
        window->ShowTeamMemberDetails(index);
        EXPECT_EQ(Top(), kLevelInfo);
    }
}

// Setting a null sprite must keep the picture already shown, and neither Init nor the quit
// button's handler may need more than the window itself.
TEST(KadeSkins, TheSkinsShowTheirSpritesAndQuitOnlyCloses) {
    platform::testing::TestWorld world;
    platform::GameObject* root = world.Create("Skins");
    auto* window = root->AddComponent<UIKadeSkinsController>();
    platform::Sprite set{"skin_set", "skins", {}};
    platform::Sprite kept{"kept", "skins", {}};
    struct Case {
        platform::Sprite* sprite;
        platform::Sprite* shown;
    };
    const std::vector<Case> cases = {{&set, &set}, {nullptr, &kept}};
    std::vector<platform::Image*> pictures;
    for (const Case& c : cases) {
        platform::GameObject* entry = world.Create("Skin", root);
        auto* skin = entry->AddComponent<UIKadeSkinController>();
        auto* avatar = world.Create("Avatar", entry)->AddComponent<UIKadeSkinAvatar>();
        avatar->Avatar = avatar->gameObject()->AddComponent<platform::Image>();
        // The image gets a known sprite directly first; if a null then cleared it, the second case
        // would find no sprite instead of kept.
        avatar->Avatar->SetSprite(&kept);
        avatar->SetSprite(c.sprite);
        skin->Avatar = avatar;
        window->Skins.push_back(skin);
        pictures.push_back(avatar->Avatar.Get());
    }
    window->Init(true);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(pictures[i]->sprite(), cases[i].shown);
    window->Quit();
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace Vorta
