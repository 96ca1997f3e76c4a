/*
 * Follows a purchase from a tile through the details pop-up to the success pop-up, in the menu and
 * during a run. The store manager carries the item between them: SelectItem sets what the details
 * show, and SetActualStoreItemData hands a record to the success pop-up. BuyItem checks the price,
 * changes the player record and shows the success pop-up, whose closing raises an event and may
 * open one more pop-up. Both pop-ups also take static settings through their PreConfig methods,
 * which have to be set before the pop-up is shown and would otherwise reach into later tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/MenuSection.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIStoreController.h"
#include "game/ui/menus/UIStoreItem.h"
#include "game/ui/menus/UIStoreItemBuySuccess.h"
#include "game/ui/menus/UIStoreItemDetailsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::PopUpManager;
using PlexaRunnerEngine::UIManager;

constexpr int kSplash = 2;
constexpr int kMenuMode = 2;
constexpr int kGameplayMode = 3;
constexpr int kDetails = static_cast<int>(VortaPopUpType::StoreItemInfo);
constexpr int kSuccess = static_cast<int>(VortaPopUpType::ShopSuccess);
constexpr int kStore = static_cast<int>(VortaPopUpType::Store);
constexpr int kExperience = static_cast<int>(VortaPopUpType::LevelCompleteExperience);
const platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
const platform::Color kWhite{1.f, 1.f, 1.f, 1.f};

// A returning player in the menu the splash scene leads to, with the packaged pop-ups; every
// pop-up shown is counted by its id.
class StorePurchase : public ::testing::Test {
  public:
    StorePurchase() {
        // The returning player has to be stored before the splash scene loads. The six seconds
        // then give the scene time to lead into the menu, which the first test asserts by its game
        // mode.
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        shownToken_ = PopUpManager::OnPopUpShowed.Subscribe([this](UIManager* window) {
            // Reading an id that was never shown creates an entry of 0, so the tests can compare
            // any count without looking for the key first.
            if (window) ++shown[window->PopUpType];
        });
        closedToken_ =
            UIStoreItemBuySuccess::OnItemBuySuccessClosed.Subscribe([this] { ++closed; });
        // The setting is static, so one left over from an earlier test would open another pop-up
        // after the first success here.
        UIStoreItemBuySuccess::PreConfigPopUp(UIStoreItemBuySuccess::kNoPopUp);
    }
    ~StorePurchase() override {
        // Both events are static and their handlers capture this fixture, so they must not outlive
        // it.
        PopUpManager::OnPopUpShowed.Unsubscribe(shownToken_);
        UIStoreItemBuySuccess::OnItemBuySuccessClosed.Unsubscribe(closedToken_);
    }

    PlexaRunnerEngine::PlayerData& Player() { return *game->VortaPlayerManager()->Player(); }
    VortaPopUpManager& PopUps() { return *game->PopUpManager(); }
    VortaStoreManager& Store() { return *game->VortaStoreManager(); }

    // The store window as the menu's page shows it.
    UIStoreController* MenuPage() {
        platform::GameObject* page =
            platform::Object::Instantiate(platform::Resources::LoadTemplate("UI/PopUps/UI_Store"));
        return page ? page->GetComponent<UIStoreController>() : nullptr;
    }

    // The details pop-up for `itemId`, opened as a tile opens it.
    UIStoreItemDetailsController* Details(const std::string& itemId) {
        // The selection comes first because the details take their item from the store manager
        // when they are shown. An unknown id does not prevent the pop-up from opening.
        Store().SelectItem(itemId, false);
        UIManager* window = PopUps().Show(kDetails, false);
        return window ? window->GetComponentInChildren<UIStoreItemDetailsController>() : nullptr;
    }

    // Returns void because ASSERT_EQ needs that. A failed assertion leaves this helper only, and
    // the calling test goes on.
    void PlayARun() {
        game->GoToLevel("LVL_0001");
        world.StepSeconds(4.0);
        ASSERT_EQ(game->CurrentGameMode()->GameModeType, kGameplayMode);
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    std::map<int, int> shown;
    int closed = 0;

  private:
    int shownToken_ = 0;
    int closedToken_ = 0;
};

TEST_F(StorePurchase, AMenuPurchaseClosesTheDetailsShowsTheSuccessOnceAndRefreshesTheWindow) {
    ASSERT_EQ(game->CurrentGameMode()->GameModeType, kMenuMode);
    Player().SoftCoins = 1000.0;
    Player().HardCoins = 40.0;
    Player().Lives = 2.f;
    UIStoreController* page = MenuPage();
    ASSERT_NE(page, nullptr);

    // Taps, through the interface's hit test, as a finger (and the executable's click) makes them.
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreTilePicture_lives_01"), "");
    ASSERT_TRUE(PopUps().IsFirstInQueue(kDetails));
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreBuyButton"), "");
    // lives_01 takes 300 coins and gives 3 lives: 1000 becomes 700 and 2 becomes 5.
    EXPECT_EQ(Player().SoftCoins, 700.0);
    EXPECT_EQ(Player().Lives, 5.f);
    EXPECT_EQ(shown[kSuccess], 1);
    EXPECT_TRUE(PopUps().IsFirstInQueue(kSuccess));
    ASSERT_NE(PopUps().GetUiManager(kDetails), nullptr);
    // The details are dismissed but their window still exists, inactive, which is why it can be
    // fetched by id again further down.
    EXPECT_FALSE(PopUps().GetUiManager(kDetails)->gameObject()->activeSelf());
    EXPECT_EQ(page->CoinsController->CoinsText->text(), "700");
    EXPECT_EQ(page->LivesController->LivesText->text(), "x 5");

    // A hard-coin item: the hard-coin counter follows once the success pop-up has gone.
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ShopSuccessCloseButton"), "");
    // The skins are at the bottom of the column.
    page->RectTransform->SetVerticalNormalizedPosition(0.f);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreTilePicture_skin_vorta_gold"), "");
    UIStoreItemDetailsController* details =
        PopUps().GetUiManager(kDetails)->GetComponentInChildren<UIStoreItemDetailsController>();
    ASSERT_TRUE(details && details->SelectedItemData);
    EXPECT_EQ(details->SelectedItemData->Id, "skin_vorta_gold");
    // The skin costs 50 hard coins and the player has 40, so the button starts locked.
    EXPECT_FALSE(details->ButtonBuy->interactable());
    Player().HardCoins = 50.0;
    // The button's state is worked out in Init, so the new balance does not unlock it until Init
    // runs again.
    details->Init(true);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreBuyButton"), "");
    EXPECT_EQ(Player().HardCoins, 0.0);
    EXPECT_EQ(Player().SoftCoins, 700.0);
    EXPECT_EQ(page->ExperienceController->CoinsText->text(), "0");
    EXPECT_EQ(shown[kSuccess], 2);
}

TEST_F(StorePurchase, ARunPurchaseKeepsTheWindowUnderTheDetails) {
    PlayARun();
    Player().SoftCoins = 500.0;
    // In a run the store is itself a pop-up in the queue, unlike the menu's page, so it must
    // survive underneath while the details and the success pop-up come and go.
    ASSERT_NE(PopUps().Show(kStore, false), nullptr);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreTilePicture_Shield"), "");
    ASSERT_TRUE(PopUps().IsFirstInQueue(kDetails));
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreBuyButton"), "");
    // 500 coins less the Shield's 150.
    EXPECT_EQ(Player().SoftCoins, 350.0);
    EXPECT_EQ(shown[kSuccess], 1);
    EXPECT_TRUE(PopUps().IsFirstInQueue(kSuccess));
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ShopSuccessCloseButton"), "");
    // With the success pop-up closed, the store comes to the front again by itself, and its
    // counter must already show the reduced balance.
    EXPECT_TRUE(PopUps().IsFirstInQueue(kStore));
    UIManager* store = PopUps().GetUiManager(kStore);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->gameObject()->activeInHierarchy());
    EXPECT_EQ(
        store->GetComponentInChildren<UIStoreController>()->CoinsController->CoinsText->text(),
        "350");

    // Its close button takes the store pop-up away.
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("StoreCloseButton"), "");
    EXPECT_FALSE(store->gameObject()->activeSelf());
}

TEST_F(StorePurchase, ExactlyThePriceBuysAndOneCoinLessRefusesEvenWhenTheButtonIsReached) {
    struct Case {
        std::string name;
        std::string item;
        double soft, hard;
        bool buys;
        double softAfter, hardAfter;
    };
    // The Shield costs 150 coins; the starter pack 20 hard coins and no coins, and gives 500
    // coins.
    const Case cases[] = {
        {"exactly the coins", "Shield", 150.0, 0.0, true, 0.0, 0.0},
        {"a coin short", "Shield", 149.0, 100.0, false, 149.0, 100.0},
        {"exactly the hard coins", "pack_starter", 0.0, 20.0, true, 500.0, 0.0},
        {"a hard coin short", "pack_starter", 1000.0, 19.0, false, 1000.0, 19.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wallet is set before the details open, since opening them decides the button's state
        // and colour.
        Player().SoftCoins = c.soft;
        Player().HardCoins = c.hard;
        UIStoreItemDetailsController* details = Details(c.item);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->ButtonBuy->interactable(), c.buys);
        EXPECT_EQ(details->ButtonBuy->GetComponent<platform::Image>()->color(),
                  c.buys ? kWhite : kGrey);
        // The link to the store is the counterpart of the buy button: it appears just when the
        // player cannot pay.
        EXPECT_EQ(details->ButtonGoToStore->gameObject()->activeSelf(), !c.buys);
        // The way back to the store shows its home picture only during a run.
        EXPECT_FALSE(details->HomeImage->gameObject()->activeSelf());
        // The counter runs on through all the cases, so each one is measured against its own
        // starting value.
        const int successes = shown[kSuccess];
        // Called directly, past the locked button, so BuyItem has to compare price and wallet
        // itself. The Shield at 149 coins must leave both balances alone, even with 100 hard coins
        // at hand.
        details->BuyItem();
        EXPECT_EQ(shown[kSuccess], successes + (c.buys ? 1 : 0));
        EXPECT_EQ(Player().SoftCoins, c.softAfter);
        EXPECT_EQ(Player().HardCoins, c.hardAfter);
        // Clears the pop-ups of this case, so that the next one opens its details anew with its
        // own wallet.
        PopUps().DismissQueue();
    }
}

TEST_F(StorePurchase, DetailsWithoutAnItemShowNoPriceAndBuyNothing) {
    // Far more than any price in these tests, so a refusal can only come from the missing item.
    Player().SoftCoins = 100000.0;
    UIStoreItemDetailsController* details = Details("no_such_item");
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->SelectedItemData);
    EXPECT_EQ(details->PriceText->text(), "");
    details->BuyItem();
    EXPECT_EQ(Player().SoftCoins, 100000.0);
    EXPECT_EQ(shown[kSuccess], 0);
}

TEST_F(StorePurchase, PreConfiguredForTheDailyChallengeTheDetailsShowItsPrize) {
    DailyChallengeManager* challenge = DailyChallengeManager::Instance();
    ASSERT_NE(challenge, nullptr);
    const auto prize = challenge->GetRewardItemData();
    ASSERT_TRUE(prize);
    // The flag outranks the selection: the Shield is selected, yet the details show the prize. It
    // is read while the pop-up opens and can therefore be reset directly after, before an
    // assertion can end the test with the flag still set.
    UIStoreItemDetailsController::PreConfigPopup(true);
    UIStoreItemDetailsController* details = Details("Shield");
    UIStoreItemDetailsController::PreConfigPopup(false);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->SelectedItemData, prize);
    EXPECT_EQ(details->StoreItem->StoreItemData(), prize);
    PopUps().DismissQueue();
    // With the flag off, the same call shows the Shield again, so nothing of the prize is left in
    // the window.
    EXPECT_EQ(Details("Shield")->SelectedItemData, Store().GetItem("Shield"));
}

TEST_F(StorePurchase, TheWayBackLeavesARunForTheMenusStoreAndDoesNothingInTheMenu) {
    UIStoreItemDetailsController* details = Details("Shield");
    ASSERT_NE(details, nullptr);
    // In the menu there is no run to leave, so the mode stays as it is. Opening the details again
    // gives the same object, which shows that the pop-up's window is reused and not rebuilt.
    details->OpenStore();
    world.StepSeconds(4.0);
    EXPECT_EQ(game->CurrentGameMode()->GameModeType, kMenuMode);
    EXPECT_EQ(details, Details("Shield"));

    PlayARun();
    Player().SoftCoins = 0.0;
    details = Details("Shield");
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->HomeImage->gameObject()->activeSelf());
    details->OpenStore();
    world.StepSeconds(4.0);
    EXPECT_EQ(game->CurrentGameMode()->GameModeType, kMenuMode);
    ASSERT_TRUE(game->GameModeInitialData());
    // The run hands its wish to the menu through the initial data. The store is asked for as a
    // section, with no pop-up, because in the menu it is a page and not part of the queue.
    EXPECT_EQ(game->GameModeInitialData()->SectionToOpen, static_cast<int>(MenuSection::Store));
    EXPECT_EQ(game->GameModeInitialData()->PopUpToOpen, static_cast<int>(VortaPopUpType::None));
}

TEST_F(StorePurchase, TheSuccessPopUpClosesOnceByItsButtonOrItsTimer) {
    UIManager* window = PopUps().Show(kSuccess, false);
    ASSERT_NE(window, nullptr);
    // The two steps enclose the timer: the window is still open after 1.8 seconds and closed by
    // 2.2.
    world.StepSeconds(1.8);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(closed, 0);
    world.StepSeconds(0.4);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_EQ(closed, 1);

    PopUps().Show(kSuccess, false);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ShopSuccessCloseButton"), "");
    EXPECT_EQ(closed, 2);
    // The window is inactive by now, hence the true in the search. Neither a second CloseScreen
    // nor a timer left from this showing, given 3 seconds to fire, may raise the event again.
    window->GetComponentInChildren<UIStoreItemBuySuccess>(true)->CloseScreen();
    world.StepSeconds(3.0);
    EXPECT_EQ(closed, 2);
}

TEST_F(StorePurchase, APreConfiguredPopUpFollowsOneClosingOnly) {
    // The setting is used up by the first closing. The second success pop-up, shown without a new
    // setting, must not bring the experience pop-up back, so its count stays at 1.
    UIStoreItemBuySuccess::PreConfigPopUp(kExperience);
    PopUps().Show(kSuccess, false);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ShopSuccessCloseButton"), "");
    EXPECT_EQ(shown[kExperience], 1);
    EXPECT_TRUE(PopUps().IsFirstInQueue(kExperience));
    PopUps().DismissQueue();

    PopUps().Show(kSuccess, false);
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("ShopSuccessCloseButton"), "");
    EXPECT_EQ(shown[kExperience], 1);
}

TEST_F(StorePurchase, TheHandedOverItemIsShownOnce) {
    auto lives = Store().GetItem("lives_01");
    Store().SetActualStoreItemData(lives);
    UIManager* window = PopUps().Show(kSuccess, false);
    ASSERT_NE(window, nullptr);
    auto* success = window->GetComponentInChildren<UIStoreItemBuySuccess>();
    ASSERT_TRUE(success && success->ItemSprite && success->ItemText);
    EXPECT_EQ(success->ItemData, lives);
    EXPECT_EQ(success->ItemText->text(), "More tries to finish a level.");
    ASSERT_NE(success->ItemSprite->sprite(), nullptr);
    EXPECT_EQ(success->ItemSprite->sprite()->name(), "lives_01");
    // Showing the pop-up takes the record out of the store manager, so the next success cannot
    // present the same item again.
    EXPECT_EQ(Store().GetActualStoreItemData(), nullptr);

    // Nothing handed over, or a picture index that is none of the pop-up's: left as it is.
    success->CloseScreen();
    // A text that no item has, so the check can tell an untouched field from one that was filled
    // in again.
    success->ItemText->SetText("kept");
    PopUps().Show(kSuccess, false);
    EXPECT_EQ(success->ItemData, nullptr);
    EXPECT_EQ(success->ItemText->text(), "kept");
    EXPECT_EQ(success->ItemSprite->sprite()->name(), "lives_01");
    success->CloseScreen();
    // A copy, because the shared record belongs to the catalogue and changing its ImagePath would
    // alter the item for everyone.
    auto odd = std::make_shared<PlexaRunnerEngine::StoreItemData>(*lives);
    // ImagePath is read as an index into the pop-up's own pictures. Text, a negative number and
    // one past the end are all refused, and the picture from the first showing remains.
    for (const char* index : {"x", "-1", "99"}) {
        SCOPED_TRACE(index);
        odd->ImagePath = index;
        Store().SetActualStoreItemData(odd);
        PopUps().Show(kSuccess, false);
        EXPECT_EQ(success->ItemSprite->sprite()->name(), "lives_01");
        success->CloseScreen();
    }
}

}  // namespace
}  // namespace Vorta
