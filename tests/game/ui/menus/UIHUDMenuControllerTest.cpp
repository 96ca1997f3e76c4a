#include <gtest/gtest.h>

#include "game/flow/MenuSection.h"
#include "game/ui/menus/UIHUDMenuButtonsController.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

TEST(UIHUDMenuController, TabsActOncePerTapSwitchSectionsAndCloseOnTheSectionShown) {
    platform::testing::TestWorld world;
    auto* pager = world.Create("Pager")->AddComponent<UIHUDMenuController>();
    auto* tabs = world.Create("Tabs")->AddComponent<UIHUDMenuButtonsController>();
    tabs->MenuController = pager;
    int closes = 0;
    const int token = UIHUDMenuController::OnMenuClosed.Subscribe(
        [&](UIHUDMenuController* closed) { closes += closed == pager; });

    // A second tap within 0.2 s would close the store again.
    tabs->OpenStore();
    tabs->OpenStore();
    EXPECT_TRUE(pager->IsShowed);
    EXPECT_EQ(pager->StartingSection, MenuSection::Store);
    world.StepSeconds(0.25);
    tabs->OpenMap();
    EXPECT_TRUE(pager->IsShowed);
    EXPECT_EQ(pager->StartingSection, MenuSection::Map);
    EXPECT_EQ(closes, 0);
    world.StepSeconds(0.25);
    tabs->OpenMap();
    UIHUDMenuController::OnMenuClosed.Unsubscribe(token);
    EXPECT_FALSE(pager->IsShowed);
    EXPECT_EQ(pager->StartingSection, MenuSection::None);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Vorta
