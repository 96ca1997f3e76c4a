/*
 * Builds a marker with two named sprites and a child check object, then moves it between its
 * states. After each change it reads back the overriding sprite and whether the check is active.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/hud/UIHUDBossHitButtonController.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace Vorta {
namespace {

TEST(BossHitMarker, AHitButtonShowsTheOffSpriteAndTheCheckMark) {
    platform::testing::TestWorld world;
    platform::Sprite on{"on", "hud", {}};
    platform::Sprite off{"off", "hud", {}};
    platform::GameObject* root = world.Create("BossButton");
    auto* marker = root->AddComponent<UIHUDBossHitButtonController>();
    marker->HitButtonImage = root->AddComponent<platform::Image>();
    platform::GameObject* check = world.Create("Check", root);
    marker->Checker = check->AddComponent<platform::RectTransform>();
    marker->HitButtonOn = &on;
    marker->HitButtonOff = &off;
    auto shown = [&] { return marker->HitButtonImage->overrideSprite()->name(); };

    // The field is written directly, with no SetState call, so the expectations that follow depend
    // on Init applying the state by itself.
    marker->State = BossHitButtonState::Off;
    marker->Init(true);
    EXPECT_EQ(shown(), "off") << "the authored state is shown at initialisation";
    EXPECT_TRUE(check->activeSelf());
    marker->SetState(BossHitButtonState::On);
    EXPECT_EQ(shown(), "on");
    EXPECT_FALSE(check->activeSelf());
    marker->SetState(BossHitButtonState::Off);
    EXPECT_EQ(marker->State, BossHitButtonState::Off);
    EXPECT_EQ(shown(), "off");
    EXPECT_TRUE(check->activeSelf());

    // The check is still active from the Off step, and On would normally deactivate it. Its
    // staying active shows that SetState leaves the check alone once the image is null.
    marker->HitButtonImage = nullptr;
    marker->SetState(BossHitButtonState::On);
    EXPECT_TRUE(check->activeSelf()) << "without its image the marker shows nothing";
}

}  // namespace
}  // namespace Vorta
