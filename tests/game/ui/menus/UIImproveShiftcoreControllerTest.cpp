/*
 * Checks the Shiftcore upgrade screen against a small level table, so that the expected texts,
 * prices and bar lengths can be worked out by hand. The fixture boots the game to the menu,
 * replaces the table's data and then takes the device manager. Screen() writes level and
 * experience into the player's device record, wires a bare window and calls Init, which compares
 * the current level with the next. One test instead has the pop-up manager show the packaged
 * window and taps its buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreDataController.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UIImproveShiftcoreController.h"
#include "game/ui/menus/UIShiftcoreController.h"
#include "game/ui/menus/UIShiftcoreLevelBarController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

constexpr int kSplash = 2;
constexpr int kImproveShiftcore = static_cast<int>(VortaPopUpType::ImproveShiftcore);

// The device screen in the menu of a returning player, over a device table of the test's own:
// level 1 asks 500, level 2 1000, level 3 is the highest.
class ImproveShiftcoreScreen : public ::testing::Test {
  protected:
    // The profile is stored before the scene loads, and the table is replaced only after the boot,
    // since the table object is looked up in the running world. Replacing it earlier would find no
    // object to fill.
    ImproveShiftcoreScreen() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        auto* table = world.world().FindObjectOfType<ShiftcoreDataController>(true);
        if (table)
            table->SetData(R"({"shiftcore":{"shiftcore":[{"id":"Shiftcore","levels":[
                {"level":"1","exp":"500","recharge":"5","transform":"20","random":"0.5",
                 "rechargepercentage":"0.2"},
                {"level":"2","exp":"1000","recharge":"4.5","transform":"25","random":"0.6",
                 "rechargepercentage":"0.4"},
                {"level":"3","exp":"1500","recharge":"4","transform":"30","random":"0.7",
                 "rechargepercentage":"0.6"}]}]}})");
        // Taken after the boot, because the manager is reached through the running game instance.
        device = VortaGameManager::Instance()->ShiftcoreManager();
    }

    // The text sits under a parent of its own because the screen hides a whole line, not just its
    // text; LineShown therefore looks at the parent.
    platform::Text* AddLine(const std::string& name, platform::GameObject* parent) {
        platform::GameObject* line = world.Create(name + "Line", parent);
        return world.Create(name, line)->AddComponent<platform::Text>();
    }
    platform::Button* AddButton(const std::string& name, platform::GameObject* parent) {
        platform::GameObject* object = world.Create(name, parent);
        object->AddComponent<platform::Image>();
        return object->AddComponent<platform::Button>();
    }
    UIShiftcoreLevelBarController* AddBars(const std::string& name, platform::GameObject* parent) {
        platform::GameObject* object = world.Create(name, parent);
        auto* bars = object->AddComponent<UIShiftcoreLevelBarController>();
        bars->RandomChangeImage = world.Create("Random", object)->AddComponent<platform::Image>();
        return bars;
    }
    UIImproveShiftcoreController* Screen(int level, float exp) {
        // This is the player's live record, so a level-up made by the screen can be read back
        // through the same pointer.
        record = device->GetPlayerShiftcoreLevelData();
        record->Level = level;
        record->Exp = exp;
        platform::GameObject* root = world.Create("ImproveShiftcore");
        auto* window = root->AddComponent<UIImproveShiftcoreController>();
        window->Shiftcore = world.Create("Panel", root)->AddComponent<UIShiftcoreController>();
        window->ActualLevelBar = AddBars("Current", root);
        window->NextLevelBar = AddBars("Comparison", root);
        // Only the comparison bars get this second image: they draw the current share and the next
        // one together, while the current bars have a single share to show.
        window->NextLevelBar->NextRandomChangeImage =
            world.Create("NextRandom", window->NextLevelBar->gameObject())
                ->AddComponent<platform::Image>();
        window->TittleText = world.Create("Title", root)->AddComponent<platform::Text>();
        window->DescriptionText = world.Create("Description", root)->AddComponent<platform::Text>();
        window->RechargeTimeText = AddLine("Time", root);
        window->RandomText = AddLine("Random", root);
        window->VelocityText = AddLine("Velocity", root);
        window->Improve = AddButton("Improve", root);
        window->ImpoveHardCoin = AddButton("Buy", root);
        window->PriceText = world.Create("Price", root)->AddComponent<platform::Text>();
        // Init runs last because it reads the record and writes to the widgets wired above.
        window->Init(true);
        return window;
    }
    static bool Shown(const platform::Component* widget) {
        return widget->gameObject()->activeSelf();
    }
    // Expects a text made by AddLine. A text placed directly under the window would report the
    // window's own state instead.
    static bool LineShown(const platform::Text* line) {
        return line->transform()->parent()->gameObject()->activeSelf();
    }

    platform::testing::TestWorld world;
    ShiftcoreManager* device = nullptr;
    std::shared_ptr<PlayerShiftcoreData> record;
};

// The field names do not match the texts: RechargeTimeText tells how much longer a transformation
// lasts (25 - 20 = 5 s), and VelocityText how much faster the device recharges (5 - 4.5 = 0.5 s).
TEST_F(ImproveShiftcoreScreen, ShowsWhatTheNextLevelAddsAndItsPrice) {
    UIImproveShiftcoreController* window = Screen(1, 50.f);
    ASSERT_TRUE(window->NextLevelData);
    EXPECT_EQ(window->TittleText->text(), "Upgrade to level 2");
    EXPECT_EQ(window->RechargeTimeText->text(), "Transformations last 5 s longer");
    EXPECT_EQ(window->VelocityText->text(), "Recharges 0.5 s faster");
    EXPECT_EQ(window->RandomText->text(), "11% more chance of a random alien");
    EXPECT_TRUE(LineShown(window->RandomText.Get()));
    EXPECT_FALSE(Shown(window->DescriptionText.Get()));
    EXPECT_FALSE(Shown(window->Improve.Get()));
    EXPECT_TRUE(Shown(window->ImpoveHardCoin.Get()));
    // 500 - 50 leaves 450 experience missing, and each full hundred costs one hard coin, so the
    // price is 4.
    EXPECT_EQ(window->PriceText->text(), "4");
    // The current bars draw the random share 0.1 longer; the comparison's current half does not.
    EXPECT_FLOAT_EQ(window->ActualLevelBar->RandomChangeImage->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(window->NextLevelBar->RandomChangeImage->fillAmount(), 0.5f);
    // The next level's share is drawn longer by the same 0.1: 0.6 in the table becomes 0.7 here.
    EXPECT_FLOAT_EQ(window->NextLevelBar->NextRandomChangeImage->fillAmount(), 0.7f);

    // Level 2 with 600 of 1000.
    window = Screen(2, 600.f);
    // 1000 - 600 leaves exactly 400 missing, again 4. Together with the 450 above, this shows that
    // the price is rounded down.
    EXPECT_EQ(window->PriceText->text(), "4");
    EXPECT_EQ(window->TittleText->text(), "Upgrade to level 3");
}

TEST_F(ImproveShiftcoreScreen, TheRandomnessLineRoundsUpInSinglePrecision) {
    struct Case {
        float current, next;
        int shown;
    };
    // In float, 0.6 - 0.5 lies slightly above 0.1, so the percentage passes 10 and rounds up to
    // 11, while 0.4 - 0.3 lies slightly below and rounds up to 10. With double values the two
    // results would swap, so changing the type changes the text shown.
    for (const Case& c : {Case{0.5f, 0.6f, 11}, Case{0.3f, 0.4f, 10}, Case{0.5f, 0.5f, 0}}) {
        SCOPED_TRACE(std::to_string(c.current) + " to " + std::to_string(c.next));
        EXPECT_EQ(UIImproveShiftcoreController::RandomIncrease(c.current, c.next), c.shown);
    }
}

TEST_F(ImproveShiftcoreScreen, TheHighestLevelShowsItsMessageAndNoButtonsOrComparison) {
    // 9000 exceeds what the table asks at any level, yet no free level-up appears, because there
    // is no next level to reach.
    UIImproveShiftcoreController* window = Screen(3, 9000.f);
    EXPECT_FALSE(window->NextLevelData);
    EXPECT_EQ(window->TittleText->text(), "Shiftcore level 3");
    EXPECT_EQ(window->DescriptionText->text(), "The Shiftcore is fully upgraded.");
    EXPECT_TRUE(Shown(window->DescriptionText.Get()));
    EXPECT_FALSE(Shown(window->Improve.Get()));
    EXPECT_FALSE(Shown(window->ImpoveHardCoin.Get()));
    EXPECT_FALSE(Shown(window->NextLevelBar.Get()));
    EXPECT_FALSE(LineShown(window->VelocityText.Get()));
}

TEST_F(ImproveShiftcoreScreen, EnoughExperienceImprovesForFreeAndRebuilds) {
    // 1000 is exactly what level 2 asks, which already counts as enough.
    UIImproveShiftcoreController* window = Screen(2, 1000.f);
    EXPECT_TRUE(Shown(window->Improve.Get()));
    EXPECT_FALSE(Shown(window->ImpoveHardCoin.Get()));
    window->ImproveShiftcore();
    EXPECT_EQ(record->Level, 3);
    EXPECT_FLOAT_EQ(record->Exp, 0.f);
    // ImproveShiftcore refreshes the window without another Init call here. Level 3 is the
    // highest, so the title switches from the upgrade wording to the plain level.
    EXPECT_EQ(window->TittleText->text(), "Shiftcore level 3");
}

// The packaged screen: the free level-up plays the window's "improve" animation, and back
// leaves it once its close has played.
TEST_F(ImproveShiftcoreScreen, APackagedFreeLevelUpPlaysItsAnimationAndBackClosesAfterItsOwn) {
    // The record is set before Show, since the packaged window takes its content from it when it
    // opens.
    record = device->GetPlayerShiftcoreLevelData();
    record->Level = 2;
    record->Exp = 1000.f;
    VortaPopUpManager* popUps = VortaGameManager::Instance()->PopUpManager();
    PlexaRunnerEngine::UIManager* window = popUps->Show(kImproveShiftcore, false);
    ASSERT_NE(window, nullptr);
    auto* screen = window->GetComponent<UIImproveShiftcoreController>();
    ASSERT_TRUE(screen && screen->Animator);
    world.StepSeconds(0.5);

    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ImproveShiftcoreImproveButton"), "");
    // Brief enough to catch the animation in its Improve state. The record has already changed, so
    // the level-up does not depend on the animation finishing.
    world.StepSeconds(0.1);
    EXPECT_TRUE(screen->Animator->GetCurrentAnimatorStateInfo(0).IsName("Improve"));
    EXPECT_EQ(record->Level, 3);
    EXPECT_FLOAT_EQ(record->Exp, 0.f);

    world.StepSeconds(1.0);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ImproveShiftcoreBackButton"), "");
    // Right after the tap the window is still first in the queue; it leaves the queue and is
    // hidden only once its closing animation has had time to play.
    EXPECT_TRUE(popUps->IsFirstInQueue(kImproveShiftcore));
    world.StepSeconds(0.5);
    EXPECT_FALSE(popUps->IsFirstInQueue(kImproveShiftcore));
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_FALSE(world.log().Contains("[Animator"));
}

TEST_F(ImproveShiftcoreScreen, WithoutAPlayerDeviceRecordTheScreenStaysAsItWas) {
    UIImproveShiftcoreController* window = Screen(1, 0.f);
    // A marker that a rebuild would overwrite with the upgrade title, so finding it again shows
    // that Init left the text alone.
    window->TittleText->SetText("before");
    VortaGameManager::Instance()->VortaPlayerManager()->VortaPlayer()->Shiftcore = nullptr;
    window->Init(true);
    EXPECT_FALSE(window->Shiftcore->ShiftcoreLevelData);
    EXPECT_EQ(window->TittleText->text(), "before");
    // The buy button is still visible from the first Init. Without a record the panel loses its
    // level data, but the rest of the window keeps its earlier state and is not emptied.
    EXPECT_TRUE(Shown(window->ImpoveHardCoin.Get()));
}

}  // namespace
}  // namespace Vorta
