/*
 * Checks how levels open up to the last one, number 120, in two ways. The first fixture starts
 * with an empty profile, records results one by one and asks the level manager and the game what
 * is locked and what comes next. The second stores a player who has finished all levels, starts
 * the game cold as far as scene 3, and reads the menu, the map and the special actions from the
 * running game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/MenuSection.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/progression/Map.h"
#include "game/progression/MapBase.h"
#include "game/track/SpecialActionsFinishLevel001.h"
#include "game/track/SpecialActionsFinishLevel120.h"
#include "game/track/SpecialActionsInitLevel015.h"
#include "game/track/SpecialActionsManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/menus/UIHUDLevelDetailsController.h"
#include "game/ui/menus/UIHUDMapController.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

constexpr int kLastLevel = 120;

// The packaged catalogue and configuration over a player who has played nothing yet.
class AdventureProgress : public ::testing::Test {
  protected:
    AdventureProgress() {
        players = scene.Players();
        // The configuration comes first and gets a few frames before the level manager is set up,
        // because the locks depend on its top level.
        VortaConfigManager::Instance()->Init(false);
        scene.world.StepFrames(4);
        levels = VortaLevelManager::Instance();
        levels->Init(true);
        game = VortaGameManager::Instance();
    }

    // Also asked for 121, one past the last level, to check that it stays closed.
    std::string Id(int number) const { return levels->GetLevelIdFromNumber(number); }
    // Records the level as the level complete window does and offers the next one from it.
    void Complete(int number) {
        auto result = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
        result->Id = Id(number);
        result->TimesPlayed = 1;
        result->Stars = 1;
        players->AddCompleteLevel(result);
        players->SetLastPlayedLevel(Id(number));
    }

    ProfileScene scene;
    VortaPlayerManager* players = nullptr;
    VortaLevelManager* levels = nullptr;
    VortaGameManager* game = nullptr;
};

TEST_F(AdventureProgress, LevelsOpenOneByOneAndAfterTheLastEveryLevelIsOpenWithNoNext) {
    ASSERT_TRUE(VortaConfigManager::Instance()->AppConfig);
    // The constant must match the configured top level, or the loop and the checks after it would
    // stop at the wrong level.
    ASSERT_EQ(VortaConfigManager::Instance()->AppConfig->TopLevel(), Id(kLastLevel));
    for (int number = 1; number <= kLastLevel; ++number) {
        SCOPED_TRACE(Id(number));
        ASSERT_TRUE(levels->GetLevel(Id(number)));
        // Checked before this level is recorded: it is open through the level before it, or from
        // the start for level 1, while the next is still closed.
        EXPECT_FALSE(levels->IsLevelLocked(Id(number)));
        EXPECT_TRUE(levels->IsLevelLocked(Id(number + 1)));
        Complete(number);
        // Leaves after recording level 120 but before asking for a next level, which the checks
        // below expect not to exist.
        if (number == kLastLevel) break;
        EXPECT_EQ(levels->GetNextLevelIdTo(Id(number)), Id(number + 1));
        EXPECT_EQ(game->GetNextLevelIdToPlay(), Id(number + 1));
    }
    for (int number = 1; number <= kLastLevel; ++number)
        EXPECT_FALSE(levels->IsLevelLocked(Id(number))) << Id(number);
    // The top level closes what the results would open.
    EXPECT_TRUE(levels->IsLevelLocked(Id(kLastLevel + 1)));
    EXPECT_EQ(levels->GetNextLevelIdTo(Id(kLastLevel)), "");
    EXPECT_FALSE(levels->GetNextLevelTo(Id(kLastLevel)));
    ASSERT_TRUE(levels->GetLastUnlockedLevel());
    EXPECT_EQ(levels->GetLastUnlockedLevel()->Id, Id(kLastLevel));
    // With no next level the game offers the last one again, so there is still a level to play,
    // although GetNextLevelIdTo gives an empty id.
    EXPECT_EQ(game->GetNextLevelIdToPlay(), Id(kLastLevel));
}

// A player who has finished every level starts the game again: the menu of scene 3 comes up
// on the last level and its map page shows the last adventure with that level done.
class AfterTheLastLevel : public ::testing::Test {
  protected:
    AfterTheLastLevel() {
        // The profile has to be stored before the start that reads it.
        StoreReturningPlayer(kLastLevel);
        // Kept in a flag because gtest's ASSERT macros can't be used in a constructor. Both tests
        // assert it before they touch the game.
        inScene3 = ColdStartToSceneThree(world);
        game = VortaGameManager::Instance();
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    bool inScene3 = false;
};

TEST_F(AfterTheLastLevel, TheMenuOffersTheLastLevelAndItsMapShowsItDone) {
    ASSERT_TRUE(inScene3);
    auto* mode = dynamic_cast<VortaMenuGameMode*>(game->CurrentGameMode());
    ASSERT_TRUE(mode);
    auto* menu = dynamic_cast<UIHUDMenu*>(mode->UIHUDMainMenu.Get());
    ASSERT_TRUE(menu && menu->LevelDetails && menu->MenuController);
    EXPECT_TRUE(menu->gameObject()->activeInHierarchy());
    EXPECT_EQ(menu->LevelDetails->LevelId, "LVL_0120");

    UIHUDMenuController* pager = menu->MenuController.Get();
    pager->OpenSection(MenuSection::Map);
    // Gives the page a second to open and build its map before its fields are read.
    world.StepSeconds(1.0);
    UIHUDMapController* page = pager->MapController.Get();
    ASSERT_TRUE(page && page->MapData && page->CurrentMap);
    EXPECT_EQ(page->MapData->Id, "5");
    // Stays null if no base on the map carries level 120, which the ASSERT below catches.
    const MapBase* last = nullptr;
    for (const auto& base : page->CurrentMap->Bases)
        if (base && base->LevelId == "LVL_0120") last = base.Get();
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->Level);
    // The player's own data on the base is what marks the level as done. The level alone would be
    // there for an unplayed one too.
    EXPECT_TRUE(last->PlayerLevelData);
}

// The stories between the adventures lead to the next adventure's first level, open once the
// boss level is recorded; the last level has its own finish and level 15 its start.
TEST_F(AfterTheLastLevel, TheBossLevelsFinishIntoTheNextAdventuresFirstLevel) {
    ASSERT_TRUE(inScene3);
    SpecialActionsManager* actions = game->SpecialActionsManager();
    ASSERT_TRUE(actions);
    struct Case {
        const char* level;
        const char* next;
        const char* story;
    };
    // The five boss levels share one finish class and differ only in its data: the next level and
    // the story to show.
    for (const Case& c : {Case{"LVL_0030", "LVL_0031", "UI_Cinematic_02"},
                          Case{"LVL_0060", "LVL_0061", "UI_Cinematic_03"},
                          Case{"LVL_0075", "LVL_0076", "UI_Cinematic_04"},
                          Case{"LVL_0090", "LVL_0091", "UI_Cinematic_05"},
                          Case{"LVL_0105", "LVL_0106", "UI_Cinematic_06"}}) {
        SCOPED_TRACE(c.level);
        auto* finish = dynamic_cast<SpecialActionsFinishLevel001*>(
            actions->GetSpecialFinishActionByLevel(c.level));
        ASSERT_TRUE(finish);
        EXPECT_TRUE(finish->IsActive);
        EXPECT_EQ(finish->NextLevelId, c.next);
        EXPECT_EQ(finish->CinematicId, c.story);
        // Nothing is recorded in this test. The next level is open because the stored player has
        // already finished it.
        EXPECT_FALSE(game->VortaLevelManager()->IsLevelLocked(c.next));
    }
    auto* last = dynamic_cast<SpecialActionsFinishLevel120*>(
        actions->GetSpecialFinishActionByLevel("LVL_0120"));
    // The null check comes first, so a missing or differently typed action fails the test instead
    // of being read through.
    EXPECT_TRUE(last && last->IsActive);
    auto* start =
        dynamic_cast<SpecialActionsInitLevel015*>(actions->GetSpecialInitActionByLevel("LVL_0015"));
    EXPECT_TRUE(start && start->IsActive);
}

}  // namespace
}  // namespace Vorta::testing
