#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/menus/UI_DebugMagic.h"

namespace Vorta::testing {
namespace {

// The record is stored at once; the menu then reopens on the map.
TEST(UI_DebugMagic, UnlockingStoresAThreeStarResultAndReopensTheMenuOnTheMap) {
    struct Case {
        const char* name;
        void (*unlock)();
        const char* level;
    };
    const Case cases[] = {
        {"up to a level", [] { UI_DebugMagic::UnLockLevelsUntilLevelId("LVL_0029"); }, "LVL_0029"},
        {"every level", [] { UI_DebugMagic::UnLockAllLevels(); }, "LVL_0120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileScene scene;
        VortaPlayerManager* players = scene.Players();
        c.unlock();
        auto result = players->GetLevelPlayerData(c.level);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Stars, 3);
        EXPECT_EQ(result->UnlockedStars, std::vector<bool>{true});
        VortaLoadingManager* loading = VortaLoadingManager::Instance();
        EXPECT_TRUE(loading->isEnabled);
        EXPECT_EQ(loading->GameModeToStart, 2);
        ASSERT_TRUE(loading->GameModeInitialData);
        EXPECT_EQ(loading->GameModeInitialData->SectionToOpen, 1);
        EXPECT_EQ(loading->GameModeInitialData->PopUpToOpen, 36);
    }
}

}  // namespace
}  // namespace Vorta::testing
