/*
 * Runs the alien upgrade screen in a simulated game and checks which way up it offers, what it
 * writes on its labels, and how it leaves for the store or the previous menu. The fixture boots to
 * the menu, then counts two static events. Some tests wire a bare screen by hand through Screen(),
 * which puts level and experience into the live player record before Init; the packaged tests have
 * the pop-up manager show the real window and tap its buttons. A level-up is then checked in that
 * record as well as on the labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/menus/UIAlienAvatar.h"
#include "game/ui/menus/UIHUDTeamMember.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIImproveAlienController.h"
#include "game/ui/menus/UIUpgradeItemDetailsController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

// Scene index given to LoadScene, where the simulated boot begins. The pop-up types below become
// int because Show and IsFirstInQueue are called with plain numbers.
constexpr int kSplash = 2;
constexpr int kImproveAlien = static_cast<int>(VortaPopUpType::ImproveAlien);
constexpr int kPurchase = static_cast<int>(VortaPopUpType::UpgradeItemInfo);
constexpr int kComplete = static_cast<int>(VortaPopUpType::UpgradeItemComplete);

// The alien screen in the menu of a returning player, showing the ice alien: its third level
// asks 900 experience, its fifth is its highest.
class ImproveAlienScreen : public ::testing::Test {
  protected:
    // The returning player is stored before the scene loads so that the boot finds that profile.
    // The six simulated seconds let the boot reach the menu; the manager is fetched only
    // afterwards, and the subscriptions come last so that nothing raised during the boot is
    // counted.
    ImproveAlienScreen() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        characters = VortaGameManager::Instance()->VortaCharacterManager();
        closedToken_ =
            UIImproveAlienController::OnImproveAlienClosed.Subscribe([this] { ++closed; });
        storeToken_ = UICoinsController::OnStoreCalled.Subscribe(
            [this](UICoinsController*) { ++storeCalls; });
    }
    // Both events are static and outlive the fixture while their handlers capture this, so a
    // handler left behind could run on a destroyed object. The purchase subject is static too and
    // may point at objects of this world, so it is cleared as well.
    ~ImproveAlienScreen() override {
        UIImproveAlienController::OnImproveAlienClosed.Unsubscribe(closedToken_);
        UICoinsController::OnStoreCalled.Unsubscribe(storeToken_);
        UIUpgradeItemDetailsController::SetAlienUpgrade(nullptr, nullptr);
    }

    platform::Text* AddText(const std::string& name, platform::GameObject* parent) {
        return world.Create(name, parent)->AddComponent<platform::Text>();
    }
    platform::Button* AddButton(const std::string& name, platform::GameObject* parent) {
        platform::GameObject* object = world.Create(name, parent);
        object->AddComponent<platform::Image>();
        return object->AddComponent<platform::Button>();
    }
    // The screen over the ice alien at `level` with `exp`.
    UIImproveAlienController* Screen(int level, float exp) {
        // The record is shared with the game, not a copy: the screen reads what is written here,
        // and the tests see a level-up through the same pointer.
        player = characters->GetPlayerCharacterLevelData("Crystallor");
        player->Level = level;
        player->Exp = exp;
        // The team screens select the alien before they show the screen.
        VortaGameplayGameMode* mode = VortaGameManager::Instance()->CurrentGameplayGameMode();
        if (mode) mode->CharacterIdSelected = "Crystallor";
        platform::GameObject* root = world.Create("ImproveAlien");
        auto* window = root->AddComponent<UIImproveAlienController>();
        window->Alien = world.Create("Alien", root)->AddComponent<UIHUDTeamMember>();
        window->HardCoins = world.Create("HardCoins", root)->AddComponent<UIHardCoinsController>();
        window->ImproveButton = AddButton("Improve", root);
        window->BuyImprovement = AddButton("Buy", root);
        window->ButtonText = AddText("Price", root);
        window->UpgradeLevelText = AddText("Title", root);
        window->UpgradeDefenseInfoText = AddText("Defence", root);
        window->UpgradeSkillInfoText = AddText("Skill", root);
        // Init comes after the wiring because it fills these widgets from the record. A further
        // call to Screen adds another window and overwrites the same record; it does not remove
        // the earlier window.
        window->Init(true);
        return window;
    }
    static bool Shown(const platform::Button* button) { return button->gameObject()->activeSelf(); }

    // As a member, the world exists before the constructor body loads the scene and is destroyed
    // only after the destructor body has unsubscribed.
    platform::testing::TestWorld world;
    VortaCharacterManager* characters = nullptr;
    std::shared_ptr<PlexaRunnerEngine::PlayerCharacterLevelData> player;
    int closed = 0;
    int storeCalls = 0;

  private:
    int closedToken_ = 0;
    int storeToken_ = 0;
};

// The price is one hard coin for each full hundred of missing experience, rounded down. At level
// 3, 900 - 750 = 150 gives 1 and 900 - 801 = 99 gives 0, yet the latter is still a purchase and
// not the free level-up.
TEST_F(ImproveAlienScreen, OffersTheFreeLevelUpTheHardCoinPriceOrNothingAtTheTop) {
    struct Case {
        std::string name;
        int level;
        float exp;
        bool improve, buy;
        std::string price;
        std::string title;
    };
    // The last row has far more experience than level 3 asks, to show that the highest level hides
    // both buttons whatever has been collected.
    const std::vector<Case> cases = {
        {"enough experience", 3, 900.f, true, false, "", "Upgrade to level 4"},
        {"150 missing", 3, 750.f, false, true, "1", "Upgrade to level 4"},
        {"99 missing", 3, 801.f, false, true, "0", "Upgrade to level 4"},
        {"highest level", 5, 9000.f, false, false, "", "Level 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIImproveAlienController* window = Screen(c.level, c.exp);
        EXPECT_EQ(Shown(window->ImproveButton.Get()), c.improve);
        EXPECT_EQ(Shown(window->BuyImprovement.Get()), c.buy);
        EXPECT_EQ(window->ButtonText->text(), c.price);
        EXPECT_EQ(window->UpgradeLevelText->text(), c.title);
        EXPECT_EQ(window->NextLevelData != nullptr, c.level < 5);
    }
    EXPECT_EQ(Screen(5, 0.f)->UpgradeDefenseInfoText->text(), "This alien is fully upgraded.");
    // Level 3 recharges its skill in 6 s, level 4 in 4 s.
    EXPECT_EQ(Screen(3, 0.f)->UpgradeSkillInfoText->text(), "Skill recharges 2 s faster");
}

TEST_F(ImproveAlienScreen, TheFreeLevelUpRebuildsTheScreenForTheNextLevel) {
    // 900 is exactly what level 3 asks, so meeting the requirement is enough; it need not be
    // exceeded.
    UIImproveAlienController* window = Screen(3, 900.f);
    ASSERT_TRUE(Shown(window->ImproveButton.Get()));
    window->ImproveAlien();
    EXPECT_EQ(player->Level, 4);
    EXPECT_FLOAT_EQ(player->Exp, 0.f);
    // The test makes no second Init call, so ImproveAlien itself has to refresh title, buttons and
    // price.
    EXPECT_EQ(window->UpgradeLevelText->text(), "Upgrade to level 5");
    EXPECT_TRUE(Shown(window->BuyImprovement.Get()));
    // Experience restarts at 0, so the whole requirement of level 4 is missing. At a hundred per
    // coin, 16 fits a requirement from 1600 to just under 1700.
    EXPECT_EQ(window->ButtonText->text(), "16");
}

TEST_F(ImproveAlienScreen, BuyingHandsThePurchaseItsSubjectEvenAtPriceZero) {
    // 99 experience is missing, so the price is 0. The purchase must still receive the alien and
    // the level 4 data, as it would at a higher price.
    UIImproveAlienController* window = Screen(3, 801.f);
    window->BuyImprove();
    EXPECT_EQ(UIUpgradeItemDetailsController::Alien.Get(), window->Alien.Get());
    ASSERT_TRUE(UIUpgradeItemDetailsController::NextCharacterLevelData);
    EXPECT_EQ(UIUpgradeItemDetailsController::NextCharacterLevelData->Level, 4);
    EXPECT_TRUE(window->IsWaitingForOtherPopUpDismiss);
}

TEST_F(ImproveAlienScreen, BackRaisesTheCloseOnceAndTheStoreRequestTurnsTheMenuToTheStore) {
    UIImproveAlienController* window = Screen(3, 0.f);
    window->GoBack();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window->gameObject()->activeSelf());

    // A new screen is needed because GoBack has hidden the first. The single store call expected
    // below also shows that the hidden one does not answer the request.
    UIImproveAlienController* other = Screen(3, 0.f);
    UIUpgradeItemDetailsController::OnStoreOpen.Raise();
    EXPECT_EQ(storeCalls, 1);
    EXPECT_FALSE(other->gameObject()->activeSelf());
    // Turning to the store hides the screen without raising the close event, so the count stays at
    // the one from GoBack.
    EXPECT_EQ(closed, 1);
}

TEST_F(ImproveAlienScreen, APackagedPurchaseGoesUpALevelShowsTheCardAndRebuildsTheScreen) {
    auto* game = VortaGameManager::Instance();
    VortaPopUpManager* popUps = game->PopUpManager();
    game->VortaPlayerManager()->Player()->HardCoins = 5.0;
    player = characters->GetPlayerCharacterLevelData("Crystallor");
    player->Level = 3;
    player->Exp = 450.f;
    // Screen() is not used here, so selection, level and experience must be in place before Show
    // builds the window from them.
    game->CurrentGameplayGameMode()->CharacterIdSelected = "Crystallor";
    PlexaRunnerEngine::UIManager* window = popUps->Show(kImproveAlien, false);
    ASSERT_NE(window, nullptr);
    auto* screen = window->GetComponentInChildren<UIImproveAlienController>();
    ASSERT_NE(screen, nullptr);

    // Taps, through the interface's hit test.
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ImproveAlienBuyButton"), "");
    ASSERT_TRUE(popUps->IsFirstInQueue(kPurchase));
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("UpgradeBuyButton"), "");
    // 900 - 450 leaves 450 missing, which costs 4 of the 5 coins. Coins and level change with the
    // buy tap, before the completion card is dismissed.
    EXPECT_EQ(game->VortaPlayerManager()->Player()->HardCoins, 1.0);
    EXPECT_EQ(player->Level, 4);
    ASSERT_TRUE(popUps->IsFirstInQueue(kComplete));
    world.StepSeconds(1.0);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("UpgradeCompleteContinueButton"), "");
    world.StepSeconds(1.0);
    // The upgrade screen comes back to the front of the queue by itself, already showing the new
    // level.
    EXPECT_TRUE(popUps->IsFirstInQueue(kImproveAlien));
    EXPECT_EQ(screen->UpgradeLevelText->text(), "Upgrade to level 5");
}

// The packaged screen: the free level-up plays the window's "improve" animation, and back
// leaves it once its close has played.
TEST_F(ImproveAlienScreen, APackagedFreeLevelUpPlaysItsAnimationAndBackClosesAfterItsOwn) {
    auto* game = VortaGameManager::Instance();
    VortaPopUpManager* popUps = game->PopUpManager();
    player = characters->GetPlayerCharacterLevelData("Crystallor");
    player->Level = 3;
    player->Exp = 900.f;
    game->CurrentGameplayGameMode()->CharacterIdSelected = "Crystallor";
    PlexaRunnerEngine::UIManager* window = popUps->Show(kImproveAlien, false);
    ASSERT_NE(window, nullptr);
    auto* screen = window->GetComponent<UIImproveAlienController>();
    ASSERT_TRUE(screen && screen->Animator);
    world.StepSeconds(0.5);
    // The portrait and the skill icon are the alien's pictures from the HUD sheet.
    ASSERT_TRUE(screen->Alien->Avatar && screen->Alien->Avatar->Avatar);
    // The pairs deduce their second type as a plain character pointer, so names of different
    // length still fit one initializer list.
    for (const auto& [image, name] :
         {std::pair{screen->Alien->Avatar->Avatar->sprite(), "hud_crystallor"},
          std::pair{screen->SkillImage->sprite(), "skill_crystallor"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->name(), name);
        EXPECT_EQ(image->textureName(), "UI/HUD/sheet_hud");
    }

    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ImproveAlienImproveButton"), "");
    // A short step, so that the animation is still in its Improve state when checked. Level and
    // title have changed by then, without waiting for it to end.
    world.StepSeconds(0.1);
    EXPECT_TRUE(screen->Animator->GetCurrentAnimatorStateInfo(0).IsName("Improve"));
    EXPECT_EQ(player->Level, 4);
    EXPECT_EQ(screen->UpgradeLevelText->text(), "Upgrade to level 5");

    world.StepSeconds(1.0);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ImproveAlienBackButton"), "");
    // The close event is raised at the tap, but the window stays first in the queue until its
    // closing animation has played, so a listener may run while it is still there.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(popUps->IsFirstInQueue(kImproveAlien));
    world.StepSeconds(0.5);
    EXPECT_FALSE(popUps->IsFirstInQueue(kImproveAlien));
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_FALSE(world.log().Contains("[Animator"));
}

TEST_F(ImproveAlienScreen, DuringARunTheStoreRequestOpensTheStorePopUpOverTheWindows) {
    // The same store request as in the menu, but raised in a level: it opens a pop-up above the
    // screen, raises no store call and leaves the screen active beneath.
    VortaGameManager* game = VortaGameManager::Instance();
    game->GoToLevel("LVL_0001");
    world.StepSeconds(4.0);
    ASSERT_TRUE(game->IsGameplayGameMode());
    UIImproveAlienController* window = Screen(3, 0.f);
    UIUpgradeItemDetailsController::OnStoreOpen.Raise();
    EXPECT_TRUE(game->PopUpManager()->IsFirstInQueue(static_cast<int>(VortaPopUpType::Store)));
    EXPECT_EQ(storeCalls, 0);
    EXPECT_TRUE(window->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vorta
