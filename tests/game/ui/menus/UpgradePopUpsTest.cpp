/*
 * Tests the two upgrade pop-ups: one sells the missing experience for hard coins, the other
 * presents the new levels card by card. Both take their input from static state: an alien or
 * device has to be set as the subject before the purchase window's Init, and a list of names
 * before the complete window's Init. A purchase raises the level, empties the subjects and leaves
 * a list for the complete pop-up, which Exit then works through. Windows built by hand cover the
 * logic, and the packaged pop-up covers animation timing and the step to the next level.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UIHUDTeamMember.h"
#include "game/ui/menus/UIShiftcoreController.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "game/ui/menus/UIUpgradeItemDetailsController.h"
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
constexpr int kComplete = static_cast<int>(VortaPopUpType::UpgradeItemComplete);
constexpr int kLevelInfo = static_cast<int>(VortaPopUpType::LevelInfo);
const platform::Color kWhite{1.f, 1.f, 1.f, 1.f};
const platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
const platform::Color kRed{1.f, 0.f, 0.f, 1.f};

// The upgrade pop-ups in the menu of a returning player. The ice alien's third level asks 900
// experience, the device's second 1000.
class UpgradePopUps : public ::testing::Test {
  protected:
    UpgradePopUps() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        // The event is static and the handler captures this, so the token is kept for the
        // destructor to unsubscribe with.
        purchasesToken_ =
            UIUpgradeItemCompleteController::OnUpgradePurchase.Subscribe([this] { ++purchases; });
    }
    ~UpgradePopUps() override {
        UIUpgradeItemCompleteController::OnUpgradePurchase.Unsubscribe(purchasesToken_);
        // The subjects are static and were set from widgets made in world. This body runs before
        // the members are destroyed, so they are cleared while world still exists, and the next
        // test starts without a subject.
        UIUpgradeItemDetailsController::SetShiftcoreUpgrade(nullptr, nullptr);
        UIUpgradeItemDetailsController::SetAlienUpgrade(nullptr, nullptr);
    }

    PlexaRunnerEngine::PlayerData& Player() { return *game->VortaPlayerManager()->Player(); }
    VortaCharacterManager& Characters() { return *game->VortaCharacterManager(); }
    ShiftcoreManager& Device() { return *game->ShiftcoreManager(); }

    platform::Text* AddText(const std::string& name, platform::GameObject* parent) {
        return world.Create(name, parent)->AddComponent<platform::Text>();
    }
    platform::Button* AddButton(const std::string& name, platform::GameObject* parent) {
        platform::GameObject* object = world.Create(name, parent);
        object->AddComponent<platform::Image>();
        return object->AddComponent<platform::Button>();
    }

    // Wires the fields by hand and leaves Init to the caller, because a subject has to be set
    // first for Init to fill anything.
    UIUpgradeItemDetailsController* Purchase() {
        platform::GameObject* root = world.Create("Purchase");
        auto* window = root->AddComponent<UIUpgradeItemDetailsController>();
        window->CardPriceText = AddText("CardPrice", root);
        window->ButtonPriceText = AddText("ButtonPrice", root);
        window->TitleText = AddText("Title", root);
        window->ItemDescriptionText = AddText("Description", root);
        window->ButtonBuy = AddButton("Buy", root);
        window->ButtonGoToStore = AddButton("GoToStore", root);
        window->ItemImage = world.Create("Picture", root)->AddComponent<platform::Image>();
        return window;
    }
    // The ice alien at `level` with `exp`, as the alien screen's slot widget holds it.
    UIHUDTeamMember* AlienSubject(int level, float exp) {
        // The purchase test reads the same record back through the manager, so the level and
        // experience set here are the ones the purchase changes.
        auto player = Characters().GetPlayerCharacterLevelData("Crystallor");
        player->Level = level;
        player->Exp = exp;
        auto* member = world.Create("Alien")->AddComponent<UIHUDTeamMember>();
        member->CharacterDataId = "Crystallor";
        member->Init(true);
        // The alien catalogue is read by a zero-based index, so the 1-based level picks the record
        // of the level after it: 3 reads the fourth level's.
        UIUpgradeItemDetailsController::SetAlienUpgrade(
            member, Characters().GetLevelData(level, "Crystallor"));
        return member;
    }
    UIShiftcoreController* DeviceSubject(int level, float exp) {
        auto device = Device().GetPlayerShiftcoreLevelData();
        device->Level = level;
        device->Exp = exp;
        auto* panel = world.Create("Device")->AddComponent<UIShiftcoreController>();
        panel->Init(true);
        // The device lookup is given level + 1, so a device at level 2 asks for 3, where
        // AlienSubject passes the plain level.
        UIUpgradeItemDetailsController::SetShiftcoreUpgrade(
            panel, Device().GetLevelData(level + 1, "Shiftcore"));
        return panel;
    }

    // With an animator, Exit waits for AnimationFinishedCallback before the next card; without one
    // the next card follows at once.
    UIUpgradeItemCompleteController* Complete(bool animated) {
        platform::GameObject* root = world.Create("Complete");
        auto* window = root->AddComponent<UIUpgradeItemCompleteController>();
        if (animated) window->Animator = root->AddComponent<platform::Animator>();
        window->LevelText = AddText("Level", root);
        window->ItemImage = world.Create("Pose", root)->AddComponent<platform::Image>();
        window->AlienSkillContent = world.Create("AlienBlock", root);
        window->AlienSkillDescription01 = AddText("Defence", window->AlienSkillContent.Get());
        window->AlienSkillDescription02 = AddText("Skill", window->AlienSkillContent.Get());
        window->ShiftcoreSkillContent = world.Create("DeviceBlock", root);
        return window;
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    int purchases = 0;

  private:
    int purchasesToken_ = 0;
};

TEST_F(UpgradePopUps, ThePurchaseSellsTheMissingExperienceForStrictlyMoreHardCoins) {
    struct Case {
        std::string name;
        bool device;
        int level;
        float exp;
        double hardCoins;
        std::string price;
        bool buys;
        double hardCoinsAfter;
    };
    // An alien at level 3 needs 900, so 450 held leaves 450 missing and a price of 4, while 50 or
    // 99 missing costs 0; the figures fit one coin for each full 100 experience. The balance has
    // to exceed the price: 5 against 4 buys and leaves 1, 4 against 4 is refused, and a price of 0
    // is still refused at a balance of 0.
    const std::vector<Case> cases = {
        {"alien, 450 missing, 5 coins", false, 3, 450.f, 5.0, "4", true, 1.0},
        {"alien, 450 missing, 4 coins", false, 3, 450.f, 4.0, "4", false, 4.0},
        {"alien, 50 missing, 1 coin", false, 3, 850.f, 1.0, "0", true, 1.0},
        {"alien, 50 missing, no coins", false, 3, 850.f, 0.0, "0", false, 0.0},
        {"device, 450 missing, 5 coins", true, 2, 550.f, 5.0, "4", true, 1.0},
        {"device, 450 missing, 4 coins", true, 2, 550.f, 4.0, "4", false, 4.0},
        {"device, 99 missing, 1 coin", true, 2, 901.f, 1.0, "0", true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().HardCoins = c.hardCoins;
        // A refused case ends before the purchase that empties the subjects, so a device it left
        // behind is dropped before the next subject is chosen.
        UIUpgradeItemDetailsController::SetShiftcoreUpgrade(nullptr, nullptr);
        if (c.device)
            DeviceSubject(c.level, c.exp);
        else
            AlienSubject(c.level, c.exp);
        UIUpgradeItemDetailsController* window = Purchase();
        window->Init(true);
        EXPECT_EQ(window->CardPriceText->text(), c.price);
        EXPECT_EQ(window->ButtonPriceText->text(), c.price);
        EXPECT_EQ(window->ButtonBuy->interactable(), c.buys);
        EXPECT_EQ(window->ButtonBuy->GetComponent<platform::Image>()->color(),
                  c.buys ? kWhite : kGrey);
        EXPECT_EQ(window->ButtonPriceText->color(), c.buys ? kWhite : kRed);
        EXPECT_EQ(window->CardPriceText->color(), c.buys ? kWhite : kRed);
        EXPECT_EQ(window->ButtonGoToStore->gameObject()->activeSelf(), !c.buys);
        EXPECT_EQ(window->ItemDescriptionText->text(),
                  "Upgrade to level " + std::to_string(c.level + 1));
        ASSERT_TRUE(window->ItemImage->sprite());
        EXPECT_EQ(window->ItemImage->sprite()->name(),
                  c.device ? "Shiftcore_Portrait" : "hud_crystallor");
        if (!c.buys) continue;

        window->BuyUpgrade();
        EXPECT_EQ(Player().HardCoins, c.hardCoinsAfter);
        const int level = c.device ? Device().GetPlayerShiftcoreLevelData()->Level
                                   : Characters().GetPlayerCharacterLevelData("Crystallor")->Level;
        const float exp = c.device ? Device().GetPlayerShiftcoreLevelData()->Exp
                                   : Characters().GetPlayerCharacterLevelData("Crystallor")->Exp;
        // The level rises by one and the experience starts again from zero: the 450 already held
        // isn't carried over.
        EXPECT_EQ(level, c.level + 1);
        EXPECT_FLOAT_EQ(exp, 0.f);
        // The purchase prepares the complete pop-up's list itself, with a single name; the device
        // goes under Shiftcore.
        EXPECT_EQ(UIUpgradeItemCompleteController::CharactersToUpgradeList,
                  std::vector<std::string>{c.device ? "Shiftcore" : "Crystallor"});
        EXPECT_FALSE(UIUpgradeItemCompleteController::ShowLevelInfo);
        // With both subjects empty, a further BuyUpgrade would find nothing to sell, which is the
        // situation the next test sets up.
        EXPECT_FALSE(UIUpgradeItemDetailsController::Alien);
        EXPECT_FALSE(UIUpgradeItemDetailsController::Shiftcore);
    }
}

TEST_F(UpgradePopUps, WithoutASubjectNothingIsFilledOrBought) {
    // Fifty coins would cover the prices in the cases above, so it is the missing subject, not the
    // balance, that stops the purchase. The text set beforehand shows that Init left the window
    // unfilled.
    Player().HardCoins = 50.0;
    UIUpgradeItemDetailsController* window = Purchase();
    window->CardPriceText->SetText("before");
    window->Init(true);
    window->BuyUpgrade();
    EXPECT_EQ(window->CardPriceText->text(), "before");
    EXPECT_EQ(Player().HardCoins, 50.0);
}

TEST_F(UpgradePopUps, TheCompletePopUpShowsOneCardAfterTheOtherAndLeavesOnceAfterTheLast) {
    Characters().GetPlayerCharacterLevelData("Crystallor")->Level = 3;
    Characters().GetPlayerCharacterLevelData("Pyrokin")->Level = 2;
    Device().GetPlayerShiftcoreLevelData()->Level = 2;
    // The list has to be set before Init, which shows its first card. Three names make the cards
    // 0, 1 and 2.
    UIUpgradeItemCompleteController::SetCharactersUpgradeList(
        {"Crystallor", "Pyrokin", "Shiftcore"}, false);
    UIUpgradeItemCompleteController* window = Complete(true);
    window->Init(true);
    EXPECT_EQ(window->CurrentCard(), 0);
    EXPECT_EQ(window->LevelText->text(), "Level 3");
    EXPECT_TRUE(window->AlienSkillContent->activeSelf());
    EXPECT_FALSE(window->ShiftcoreSkillContent->activeSelf());
    // Level 2 recharges its skill in 8 s, level 3 in 6 s.
    EXPECT_EQ(window->AlienSkillDescription02->text(), "Skill recharges 2 s faster");
    EXPECT_EQ(window->AlienSkillDescription01->text(), "Defence +1");

    // Continue waits for the card's way out before the next comes.
    window->Exit();
    EXPECT_EQ(window->CurrentCard(), 0);
    EXPECT_TRUE(UIUpgradeItemCompleteController::UpgradeList);
    ASSERT_TRUE(window->AnimationFinishedCallback);
    // Calling the callback by hand stands for the end of the way out; the packaged test further
    // down lets the real animation do it.
    window->AnimationFinishedCallback(window);
    EXPECT_EQ(window->CurrentCard(), 1);
    EXPECT_EQ(window->LevelText->text(), "Level 2");
    window->Exit();
    window->AnimationFinishedCallback(window);
    EXPECT_EQ(window->CurrentCard(), 2);
    EXPECT_FALSE(window->AlienSkillContent->activeSelf());
    EXPECT_TRUE(window->ShiftcoreSkillContent->activeSelf());
    // The flag is up as soon as the last card is shown, before its Exit; that Exit then closes the
    // window instead of moving on.
    EXPECT_TRUE(window->FinishToUpgrade);
    ASSERT_TRUE(window->ItemImage->sprite());
    EXPECT_EQ(window->ItemImage->sprite()->name(), "pose_shiftcore");
    EXPECT_EQ(purchases, 0);
    // On the last card of this hand-built window, Exit raises the purchase event and hides the
    // window without waiting for a callback.
    window->Exit();
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(window->gameObject()->activeSelf());

    // A new list starts over: its first continue moves on, it does not close.
    UIUpgradeItemCompleteController::SetCharactersUpgradeList({"Pyrokin", "Crystallor"}, false);
    // The close above left the object inactive, so it is switched on again before Init shows the
    // new list from its first card.
    window->gameObject()->SetActive(true);
    window->Init(true);
    EXPECT_EQ(window->CurrentCard(), 0);
    EXPECT_FALSE(window->FinishToUpgrade);
    window->Exit();
    window->AnimationFinishedCallback(window);
    EXPECT_EQ(window->CurrentCard(), 1);
    EXPECT_EQ(purchases, 1);
}

TEST_F(UpgradePopUps, WithoutAnAnimatorTheNextCardComesAtOnce) {
    Characters().GetPlayerCharacterLevelData("Crystallor")->Level = 2;
    // The same name twice still makes two cards, as the list counts entries and not distinct
    // characters.
    UIUpgradeItemCompleteController::SetCharactersUpgradeList({"Crystallor", "Crystallor"}, false);
    UIUpgradeItemCompleteController* window = Complete(false);
    window->Init(true);
    window->Exit();
    EXPECT_EQ(window->CurrentCard(), 1);
    EXPECT_TRUE(window->FinishToUpgrade);
    window->Exit();
    EXPECT_EQ(purchases, 1);
}

// The packaged pop-up: each continue sends the card out and the next comes in once the way
// out has played; after the last card the pop-up goes once its close has played.
TEST_F(UpgradePopUps, ThePackagedCardsWaitForTheirWayOutAndThePopUpForItsClose) {
    Characters().GetPlayerCharacterLevelData("Crystallor")->Level = 3;
    Characters().GetPlayerCharacterLevelData("Pyrokin")->Level = 2;
    UIUpgradeItemCompleteController::SetCharactersUpgradeList({"Crystallor", "Pyrokin"}, false);
    VortaPopUpManager* popUps = game->PopUpManager();
    PlexaRunnerEngine::UIManager* shown = popUps->Show(kComplete, false);
    ASSERT_NE(shown, nullptr);
    auto* window = shown->GetComponent<UIUpgradeItemCompleteController>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Animator);
    // Reads layer 0 afresh at each call, so the checks see the state after the latest time step.
    auto state = [&] { return window->Animator->GetCurrentAnimatorStateInfo(0); };
    world.StepSeconds(0.5);

    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("UpgradeCompleteContinueButton"), "");
    world.StepSeconds(0.2);
    // At 0.2 s after the click the card is still on its way out and the old level is still shown;
    // by 0.5 s the next card is coming in. A longer or shorter way out has to keep its end between
    // these two points.
    EXPECT_TRUE(state().IsName("AlienOut"));
    EXPECT_EQ(window->CurrentCard(), 0);
    EXPECT_EQ(window->LevelText->text(), "Level 3");
    world.StepSeconds(0.3);
    EXPECT_EQ(window->CurrentCard(), 1);
    EXPECT_EQ(window->LevelText->text(), "Level 2");
    EXPECT_TRUE(state().IsName("AlienIn"));

    world.StepSeconds(0.5);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("UpgradeCompleteContinueButton"), "");
    // The event comes with the click, while the pop-up stays in the queue until its close has
    // played. Half a second covers that close, and the count checked afterwards shows that it
    // raises no second event.
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(popUps->IsFirstInQueue(kComplete));
    world.StepSeconds(0.5);
    EXPECT_FALSE(popUps->IsFirstInQueue(kComplete));
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(world.log().Contains("[AnimatorController]"));
    EXPECT_FALSE(world.log().Contains("[Animator]"));
}

TEST_F(UpgradePopUps, AfterARunTheLastCardGoesOnToTheNextLevelsInfo) {
    std::map<int, int> shown;
    const int token = PlexaRunnerEngine::PopUpManager::OnPopUpShowed.Subscribe(
        [&shown](PlexaRunnerEngine::UIManager* window) {
            if (window) ++shown[window->PopUpType];
        });
    game->GoToLevel("LVL_0001");
    world.StepSeconds(4.0);
    ASSERT_TRUE(game->IsGameplayGameMode());
    Characters().GetPlayerCharacterLevelData("Crystallor")->Level = 2;
    // The true passed here asks for the level info after the last card; the lists in the tests
    // above pass false and the pop-up just closes.
    UIUpgradeItemCompleteController::SetCharactersUpgradeList({"Crystallor"}, true);
    ASSERT_NE(game->PopUpManager()->Show(kComplete, false), nullptr);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("UpgradeCompleteContinueButton"), "");
    EXPECT_EQ(purchases, 1);
    // A type that was not shown reads as 0 through operator[], so the comparison fails cleanly. No
    // time is stepped after the click: the level info and the move from LVL_0001 to LVL_0002 are
    // both expected within it.
    EXPECT_EQ(shown[kLevelInfo], 1);
    EXPECT_EQ(game->GetCurrentLevelId(), "LVL_0002");
    PlexaRunnerEngine::PopUpManager::OnPopUpShowed.Unsubscribe(token);
}

}  // namespace
}  // namespace Vorta
