/*
 * Drives the booster selection pop-up, its tiles and the icons of the boosters in use, partly
 * through a real level start and partly on hand-built objects. The selection tests go through
 * SelectionRun, which stores a returning player, loads the splash scene, starts a level and waits
 * for the pop-up to reach the front of the queue, recording pause, showed and out events. They
 * then click buttons by name or raise tutorial events, step world time and compare the recorded
 * events with the game's state. The tile, icon and template tests set up a world of their own and
 * start no level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIBoosterController.h"
#include "game/ui/hud/UIHUDBoosterComponent.h"
#include "game/ui/hud/UIHUDBoostersController.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UIHUDShiftcoreController.h"
#include "game/ui/hud/UITutorialBooster.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

constexpr int kSplash = 2;
constexpr int kSelection = static_cast<int>(VortaPopUpType::BoosterSelection);
constexpr int kDetails = static_cast<int>(VortaPopUpType::StoreItemInfo);
const platform::Color kWhite{1.f, 1.f, 1.f, 1.f};
const platform::Color kRed{1.f, 0.f, 0.f, 1.f};

using platform::UiAutomation;

// The saved stock of a booster, as the next start would read it.
int SavedStock(const std::string& boosterId) {
    // Reads the stored string and not the live player, so a stock that was changed in memory but
    // never saved shows up as a mismatch.
    auto saved = VortaPlayerData().Deserialize(platform::Prefs::GetString("player"));
    // A missing or unreadable save gives -1, as does a booster without an entry, which keeps both
    // apart from a saved stock of 0.
    if (!saved || !saved->Boosters) return -1;
    for (const auto& entry : *saved->Boosters)
        if (entry && entry->Id == boosterId) return entry->Amount;
    return -1;
}

bool InUse(const VortaPlayerController& hero, const std::string& boosterId) {
    return std::find(hero.ActiveBoosters.begin(), hero.ActiveBoosters.end(), boosterId) !=
           hero.ActiveBoosters.end();
}

// A returning player (one of each booster) in the menu, who then starts a level with its
// start trigger; the selection's events and the game's pauses are recorded.
class SelectionRun {
  public:
    SelectionRun() {
        // The player is stored before the scene loads, so that the game started by that scene
        // finds it; the six seconds then take it to the menu.
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        // Subscribed only after the start-up, so the recordings hold nothing that was raised on
        // the way to the menu.
        pauseToken_ = VortaGameManager::OnGamePause.Subscribe(
            [this](bool pause) { pauses.push_back(pause); });
        showedToken_ = UIHUDBoostersController::OnBoosterPopUpShowed.Subscribe(
            [this](bool shown) { showed.push_back(shown); });
        outToken_ = UIHUDBoostersController::OnBoosterPopUpOut.Subscribe([this] { ++outs; });
    }
    // The events are static and outlive this object, while the handlers capture it. Left
    // subscribed, they would write into a destroyed recorder as soon as a later run raised an
    // event.
    ~SelectionRun() {
        VortaGameManager::OnGamePause.Unsubscribe(pauseToken_);
        UIHUDBoostersController::OnBoosterPopUpShowed.Unsubscribe(showedToken_);
        UIHUDBoostersController::OnBoosterPopUpOut.Unsubscribe(outToken_);
    }

    VortaPlayerManager& Players() { return *game->VortaPlayerManager(); }
    VortaPopUpManager& PopUps() { return *game->PopUpManager(); }
    void SetStock(const std::string& boosterId, int amount) {
        // The booster must already have an entry in the player's list. Saving at once keeps the
        // stored stock equal to the live one, which SavedStock relies on.
        Players().GetPlayerBooster(boosterId)->Amount = amount;
        Players().SavePlayer();
    }

    // Plays the level until its start trigger has shown the selection; none when it never
    // does.
    UIHUDBoostersController* StartRun(const std::string& levelId = "LVL_0006") {
        game->GoToLevel(levelId);
        // Steps single frames so that the wait ends on the frame the pop-up reaches the front,
        // which is what lets the tests measure the auto-close from here. The wait is capped at 800
        // frames.
        for (int frame = 0; frame < 40 * 20 && !PopUps().IsFirstInQueue(kSelection); ++frame)
            world.StepFrames(1);
        if (!PopUps().IsFirstInQueue(kSelection)) return nullptr;
        // Kept in a member because SelectionShown goes on reading this object's active state for
        // the rest of the run.
        root = PopUps().GetUiManager(kSelection);
        return root ? root->GetComponent<UIHUDBoostersController>() : nullptr;
    }
    bool SelectionShown() const { return root && root->gameObject()->activeInHierarchy(); }
    UIHUDBoosterComponent* Tile(UIHUDBoostersController* window, const std::string& boosterId) {
        for (const auto& tile : window->Boosters)
            if (tile && tile->BoosterId == boosterId) return tile.Get();
        return nullptr;
    }
    // Null when no gameplay mode is running or its HUD is of another type. GaugeShown then answers
    // false, so a false from it does not by itself prove that a HUD exists with its gauge hidden.
    UIHUDGameplay* Hud() const {
        VortaGameplayGameMode* mode = game->CurrentGameplayGameMode();
        return mode ? dynamic_cast<UIHUDGameplay*>(mode->UIHUDGameplay.Get()) : nullptr;
    }
    bool GaugeShown() const {
        UIHUDGameplay* hud = Hud();
        return hud && hud->ShiftcoreController &&
               hud->ShiftcoreController->gameObject()->activeSelf();
    }

    // Declared first and so destroyed last, after the vectors the handlers write to. That is why
    // the destructor body has to unsubscribe before the members go.
    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    PlexaRunnerEngine::UIManager* root = nullptr;
    // One entry per event, in order of arrival. Tests compare the whole vector, so an extra or
    // misplaced event fails them just as a missing one does.
    std::vector<bool> pauses;
    std::vector<bool> showed;
    int outs = 0;

  private:
    int pauseToken_ = 0;
    int showedToken_ = 0;
    int outToken_ = 0;
};

// Deriving from SelectionRun gives each TEST_F a started game of its own, with its members in
// direct reach. The table-driven use test makes its runs itself, as it needs one per case.
class BoosterSelectionRun : public ::testing::Test, public SelectionRun {};

TEST_F(BoosterSelectionRun, UntouchedItClosesAfterThreeSecondsWithoutPausingAndTheDeviceFollows) {
    UIHUDBoostersController* window = StartRun();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->gameObject(), root->gameObject()) << "the window on its root's own object";
    EXPECT_TRUE(window->IsActiveAndNoTouch);
    EXPECT_FALSE(GaugeShown());

    // The steps of 2.8 and 0.3 seconds bracket the three-second auto-close: still open at 2.8,
    // closed by 3.1.
    world.StepSeconds(2.8);
    EXPECT_TRUE(SelectionShown());
    EXPECT_EQ(outs, 0);
    world.StepSeconds(0.3);
    EXPECT_EQ(outs, 1);
    // A lone false: the selection was never unfolded, so no true came before it.
    EXPECT_EQ(showed, std::vector<bool>{false});
    EXPECT_FALSE(window->IsActiveAndNoTouch);
    // Closing puts the countdown back to its full length.
    EXPECT_FLOAT_EQ(window->AutoCloseTime, UIHUDBoostersController::kAutoCloseSeconds);
    EXPECT_FALSE(GaugeShown()) << "half a second after the close";
    // Now 3.7 seconds in, about 0.7 after the close, which is past the half second the gauge waits
    // for.
    world.StepSeconds(0.6);
    EXPECT_TRUE(GaugeShown());
    EXPECT_FALSE(SelectionShown()) << "dismissed once its close has played";
    EXPECT_FALSE(PopUps().IsFirstInQueue(kSelection));

    // Another full auto-close period, to show that the countdown does not run again on a closed
    // window.
    world.StepSeconds(3.0);
    EXPECT_EQ(outs, 1);
    EXPECT_TRUE(pauses.empty());
    EXPECT_FALSE(game->IsPaused);
}

// Opening pauses the game; the use button answers once "Display" has played; using resumes the
// game and spends the selected boosters in the tiles' order, whatever order they were tapped in.
TEST(BoosterSelectionUse, SpendsTheSelectedBoostersInTileOrderAndTheirIconsFadeInTurn) {
    struct Case {
        std::string name;
        std::vector<std::string> tapped;
        std::vector<std::string> active;
    };
    // The expected lists follow the tiles, Shield before CoinMagnet, and not the taps. A second
    // tap takes a selection back, so tapping Shield twice ends with nothing in use and nothing
    // spent.
    const std::vector<Case> cases = {
        {"nothing selected", {}, {}},
        {"two, tapped the other way round", {"CoinMagnet", "Shield"}, {"Shield", "CoinMagnet"}},
        {"one tapped twice", {"Shield", "Shield"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that spent stock and recorded events do not carry over to
        // the next.
        SelectionRun run;
        UIHUDBoostersController* window = run.StartRun();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(UiAutomation::TryClickButtonNamed("BoosterSelectionOpenButton"), "");
        EXPECT_EQ(run.showed, std::vector<bool>{true});
        EXPECT_EQ(run.pauses, std::vector<bool>{true});
        EXPECT_FALSE(window->IsActiveAndNoTouch);
        EXPECT_FALSE(window->OpenButton->activeSelf());
        EXPECT_TRUE(window->UseButton->activeSelf());
        // No frame has been stepped since the opening click, so the unfolding animation cannot
        // have finished yet.
        EXPECT_NE(UiAutomation::TryClickButtonNamed("BoosterSelectionUseButton"), "")
            << "not before the selection has unfolded";
        for (const std::string& booster : c.tapped)
            ASSERT_EQ(UiAutomation::TryClickButtonNamed("BoosterTile_" + booster), "");
        // Longer than the three-second auto-close, and also the time in which the unfolding ends,
        // without which the use button below would not answer.
        run.world.StepSeconds(5.5);
        EXPECT_TRUE(run.SelectionShown()) << "no auto-close while open";

        VortaPlayerController* hero = VortaPlayerController::Playing();
        ASSERT_NE(hero, nullptr);
        ASSERT_EQ(UiAutomation::TryClickButtonNamed("BoosterSelectionUseButton"), "");
        EXPECT_EQ(run.pauses, (std::vector<bool>{true, false}));
        EXPECT_EQ(run.outs, 1);
        EXPECT_EQ(run.showed, (std::vector<bool>{true, false}));
        EXPECT_EQ(hero->ActiveBoosters, c.active);
        for (const char* booster : {"Shield", "ShiftCharge", "CoinMagnet"}) {
            SCOPED_TRACE(booster);
            // The hero's list was just compared with the case, so it can serve as the measure
            // here. Each booster starts at 1: a spent one must be 0 both in memory and in the
            // save, and the others must still be 1 in both.
            const bool spent = InUse(*hero, booster);
            EXPECT_EQ(run.Players().GetPlayerBooster(booster)->Amount, spent ? 0 : 1);
            EXPECT_EQ(SavedStock(booster), spent ? 0 : 1);
        }

        UIBoosterController* icons = run.Hud()->BoostersController.Get();
        ASSERT_NE(icons, nullptr);
        auto alpha = [](const platform::Ref<platform::Image>& icon) { return icon->color().a; };
        // With both boosters in use, the Shield icon has begun to fade in after 0.6 seconds while
        // CoinMagnet's is still transparent; 0.5 seconds later CoinMagnet's has begun too. In the
        // other cases neither is in use, and the same checks expect both to stay at alpha 0.
        run.world.StepSeconds(0.6);
        EXPECT_FALSE(run.SelectionShown());
        EXPECT_TRUE(run.GaugeShown());
        EXPECT_EQ(alpha(icons->ShieldImage) > 0.f, InUse(*hero, "Shield"));
        EXPECT_FLOAT_EQ(alpha(icons->CoinMagnetImage), 0.f) << "the second icon half a second on";
        run.world.StepSeconds(0.5);
        EXPECT_EQ(alpha(icons->CoinMagnetImage) > 0.f, InUse(*hero, "CoinMagnet"));
        EXPECT_FLOAT_EQ(alpha(icons->ShiftChargeImage), 0.f);
    }
}

// A booster the player lacks leads to its item details; buying it there brings the selection
// back with the bought booster owned, unfolding again a second later, the game paused all along.
TEST_F(BoosterSelectionRun, ABoosterBoughtFromTheSelectionIsOwnedWhenItUnfoldsAgain) {
    // Coins and stock are set before the level starts, so the tile is initialised with them. The
    // 500 coins cover the price of 200, which gives the white price below and leaves 300 after the
    // purchase.
    Players().Player()->SoftCoins = 500.0;
    SetStock("ShiftCharge", 0);
    UIHUDBoostersController* window = StartRun();
    ASSERT_NE(window, nullptr);
    UIHUDBoosterComponent* tile = Tile(window, "ShiftCharge");
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->IsAvailable);
    EXPECT_EQ(tile->Prize->text(), "200");
    EXPECT_EQ(tile->Prize->color(), kWhite);
    EXPECT_TRUE(tile->PrizeContainer->activeSelf());
    EXPECT_FALSE(tile->AmountContent->activeSelf());

    ASSERT_EQ(UiAutomation::TryClickButtonNamed("BoosterSelectionOpenButton"), "");
    world.StepSeconds(0.5);
    ASSERT_EQ(UiAutomation::TryClickButtonNamed("BoosterTile_ShiftCharge"), "");
    EXPECT_FALSE(PopUps().IsFirstInQueue(kDetails)) << "only once the selection has closed";
    world.StepSeconds(0.5);
    EXPECT_FALSE(SelectionShown());
    ASSERT_TRUE(PopUps().IsFirstInQueue(kDetails));
    EXPECT_EQ(game->VortaStoreManager()->ItemSelected, "ShiftCharge");
    EXPECT_FALSE(game->VortaStoreManager()->IsItemSelectedFree);
    EXPECT_TRUE(game->IsPaused);

    // No frame is stepped between this click and the checks that follow, so the purchase itself
    // must bring the selection back and refresh the tile.
    ASSERT_EQ(UiAutomation::TryClickButtonNamed("StoreBuyButton"), "");
    EXPECT_EQ(Players().Player()->SoftCoins, 300.0);
    EXPECT_TRUE(SelectionShown());
    EXPECT_TRUE(tile->IsAvailable);
    EXPECT_EQ(tile->Amount->text(), "x1");
    EXPECT_TRUE(tile->AmountContent->activeSelf());
    EXPECT_FALSE(tile->PrizeContainer->activeSelf());
    // The selection is visible again but not yet unfolded, and it does not count as untouched, the
    // state in which it would close by itself.
    EXPECT_FALSE(window->IsDisplayed);
    EXPECT_FALSE(window->IsActiveAndNoTouch);

    // 0.9 and then 1.1 seconds after the purchase bracket the one-second wait before the
    // unfolding. The single true up to here also shows that leaving for the item details raised no
    // false.
    world.StepSeconds(0.9);
    EXPECT_EQ(showed, std::vector<bool>{true});
    world.StepSeconds(0.2);
    EXPECT_EQ(showed, (std::vector<bool>{true, true}));
    EXPECT_FALSE(window->OpenButton->activeSelf());
    EXPECT_TRUE(window->UseButton->activeSelf());
    EXPECT_EQ(pauses, std::vector<bool>{true}) << "paused from the first opening on";
    // Outlasts the auto-close time once more: a selection that unfolded by itself stays open just
    // like one opened by a click.
    world.StepSeconds(5.0);
    EXPECT_TRUE(SelectionShown());
}

// Paused just before its auto-close, it closes once.
TEST_F(BoosterSelectionRun, APauseClosesTheCollapsedSelectionOnce) {
    ASSERT_NE(StartRun(), nullptr);
    // Leaves about 0.15 seconds of the three. The one-second step after the pause reaches past
    // that moment, so a countdown that was still running would raise a second close.
    world.StepSeconds(2.85);
    ASSERT_EQ(outs, 0);
    game->PauseGame(true);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(showed, std::vector<bool>{false});
    world.StepSeconds(1.0);
    EXPECT_FALSE(SelectionShown());
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(showed, std::vector<bool>{false});
}

// The tutorial holds the selection, opens it, picks a booster the player lacks and runs.
TEST_F(BoosterSelectionRun, TheBoosterTutorialHoldsOpensPicksAndUsesTheSelection) {
    SetStock("CoinMagnet", 0);
    UIHUDBoostersController* window = StartRun();
    ASSERT_NE(window, nullptr);
    UITutorialBooster::OnBoosterTutorialStart.Raise();
    EXPECT_TRUE(window->IsTutorialActive);
    // Five idle seconds and then a pause would each close a collapsed selection; while the
    // tutorial holds it, neither may.
    world.StepSeconds(5.0);
    game->PauseGame(true);
    EXPECT_TRUE(SelectionShown());
    EXPECT_EQ(outs, 0);
    // Resumed so that the pause checked after the opening comes from the opening itself.
    game->PauseGame(false);

    UITutorialBooster::OnOpenBoosterTutorial.Raise();
    EXPECT_EQ(showed, std::vector<bool>{true});
    EXPECT_TRUE(game->IsPaused);
    UIHUDBoosterComponent* magnet = Tile(window, "CoinMagnet");
    ASSERT_NE(magnet, nullptr);
    // Raised twice because a tap on an owned tile toggles it, whereas the tutorial's pick has to
    // select. With a stock of 0 it must also make the tile available and not lead to the item
    // details, as a tap would.
    UITutorialBooster::OnSelectBoosterTutorial.Raise("CoinMagnet");
    UITutorialBooster::OnSelectBoosterTutorial.Raise("CoinMagnet");
    EXPECT_TRUE(magnet->IsAvailable);
    EXPECT_TRUE(magnet->IsSelected) << "a second pick keeps it";
    EXPECT_TRUE(magnet->SelectedEffect->activeSelf());
    EXPECT_FALSE(Tile(window, "Shield")->IsSelected);
    EXPECT_FALSE(PopUps().IsFirstInQueue(kDetails));

    UITutorialBooster::OnSelectRunTutorial.Raise();
    EXPECT_FALSE(game->IsPaused);
    EXPECT_EQ(VortaPlayerController::Playing()->ActiveBoosters,
              std::vector<std::string>{"CoinMagnet"});
    // The stock was already 0 and the booster is used all the same, so spending has to stop at 0
    // and not reach -1.
    EXPECT_EQ(Players().GetPlayerBooster("CoinMagnet")->Amount, 0) << "never below none";
    EXPECT_EQ(outs, 1);
}

// A tile on its own, over the packaged store and a returning player in the menu.
TEST(BoosterTile, ShowsTheStockOrThePriceItCostsAndItsDescriptionWhileSelected) {
    platform::testing::TestWorld world;
    testing::StoreReturningPlayer();
    platform::SceneManager::LoadScene(kSplash);
    world.StepSeconds(6.0);
    VortaGameManager* game = VortaGameManager::Instance();
    ASSERT_TRUE(game && game->VortaPlayerManager() && game->VortaStoreManager());
    // A reference to the live player, so the coins set for each case are what the tile sees at its
    // next Init.
    PlexaRunnerEngine::PlayerData& player = *game->VortaPlayerManager()->Player();

    platform::GameObject* object = world.Create("Tile");
    auto* tile = object->AddComponent<UIHUDBoosterComponent>();
    auto part = [&](const char* name) { return world.Create(name, object); };
    tile->SelectedEffect = part("Selected");
    tile->PrizeContainer = part("Price");
    tile->AmountContent = part("Amount");
    tile->Amount = part("AmountText")->AddComponent<platform::Text>();
    tile->Prize = part("PriceText")->AddComponent<platform::Text>();
    tile->DescriptionText = part("Description")->AddComponent<platform::Text>();
    // Some text to begin with, so that the check after the cases can tell whether Init cleared it.
    tile->DescriptionText->SetText("from the scene");
    tile->SelectedEffect->SetActive(false);

    struct Case {
        std::string name;
        std::string booster;
        int stock;
        double coins;
        float price;
        bool owned;
        std::string shown;
        platform::Color colour;
    };
    // The Shield costs 150 coins.
    const std::vector<Case> cases = {
        {"two owned", "Shield", 2, 0.0, 150.f, true, "x2", kWhite},
        {"none, coins short", "Shield", 0, 149.0, 150.f, false, "150", kRed},
        {"none, exactly the coins", "Shield", 0, 150.0, 150.f, false, "150", kWhite},
        {"a price cut to whole coins", "Shield", 0, 121.0, 120.9f, false, "120", kWhite},
        {"no price", "Shield", 0, 1000.0, -1.f, false, "N/A", kRed},
        {"no store item", "Rocket", 0, 1000.0, 150.f, false, "N/A", kRed},
    };
    auto item = game->VortaStoreManager()->GetItem("Shield");
    ASSERT_TRUE(item);
    // The colour depends on the coins: 149 against a price of 150 gives red, while exactly 150 is
    // enough for white. A price of 120.9 is shown as "120", and 121 coins cover it. A price of -1
    // and a booster without a store item both end as "N/A" in red, even with 1000 coins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tile->BoosterId = c.booster;
        // "Rocket" is meant to have no store item, and the check lets a booster without a stock
        // entry go through the same loop.
        if (auto stock = game->VortaPlayerManager()->GetPlayerBooster(c.booster))
            stock->Amount = c.stock;
        player.SoftCoins = c.coins;
        // The item is the store's own entry, so writing its price here changes what the tile
        // reads.
        item->Price = c.price;
        // Undoes the red a previous case may have left, so the colour checked below is due to this
        // case alone.
        tile->Prize->SetColor(kWhite);
        tile->Init(true);
        EXPECT_EQ(tile->IsAvailable, c.owned);
        EXPECT_EQ(tile->AmountContent->activeSelf(), c.owned);
        EXPECT_EQ(tile->PrizeContainer->activeSelf(), !c.owned);
        // Checks the text whose container is showing, the amount when owned and the price when
        // not; the price colour matters only in the second case.
        EXPECT_EQ((c.owned ? tile->Amount : tile->Prize)->text(), c.shown);
        if (!c.owned) {
            EXPECT_EQ(tile->Prize->color(), c.colour);
        }
    }
    EXPECT_EQ(tile->DescriptionText->text(), "") << "the first initialisation clears it";

    // Owned, a tap toggles it; its description shows while it is selected, when it has one.
    tile->BoosterId = "Shield";
    // The stock is changed directly, without a purchase event, so Init has to run again before the
    // tile counts as owned.
    game->VortaPlayerManager()->GetPlayerBooster("Shield")->Amount = 1;
    tile->Init(true);
    auto* languages = VortaLanguageManager::Instance();
    ASSERT_NE(languages, nullptr);
    tile->DESCRIPTION_KEY = "booster_shield_desc";
    tile->SetActive();
    EXPECT_TRUE(tile->IsSelected);
    EXPECT_TRUE(tile->SelectedEffect->activeSelf());
    EXPECT_EQ(tile->DescriptionText->text(), languages->GetTextValue("booster_shield_desc"));
    EXPECT_FALSE(tile->DescriptionText->text().empty());
    tile->SetActive();
    EXPECT_FALSE(tile->IsSelected);
    EXPECT_FALSE(tile->SelectedEffect->activeSelf());
    EXPECT_EQ(tile->DescriptionText->text(), "");
    // With no key, selecting must leave the line alone; "kept" would be gone if the tile wrote a
    // text regardless.
    tile->DESCRIPTION_KEY.clear();
    tile->DescriptionText->SetText("kept");
    tile->SetActive();
    EXPECT_TRUE(tile->IsSelected);
    EXPECT_EQ(tile->DescriptionText->text(), "kept");

    // Any purchase refreshes it, whatever was bought.
    game->VortaPlayerManager()->GetPlayerBooster("Shield")->Amount = 4;
    // Raised by hand for an unrelated item and with no Init in between, so "x4" can only come from
    // the tile rereading its stock on the event.
    VortaStoreManager::OnFinishedBuy.Raise("lives_01", true);
    EXPECT_EQ(tile->Amount->text(), "x4");

    // Without a window, a booster the player lacks opens its details over what is shown.
    game->VortaPlayerManager()->GetPlayerBooster("Shield")->Amount = 0;
    item->Price = 150.f;
    tile->Init(true);
    // The details are expected with no frame stepped, unlike in the selection, where they wait
    // until the window has closed.
    tile->SetActive();
    EXPECT_TRUE(game->PopUpManager()->IsFirstInQueue(kDetails));
    EXPECT_EQ(game->VortaStoreManager()->ItemSelected, "Shield");
}

// The icons of the boosters in use, with the hero's report of a spent shield.
TEST(BoosterIcons, StartTransparentHideTheirBackgroundOnTheFirstLevelsAndLoseASpentShield) {
    platform::testing::TestWorld world;
    // Stands in for a running level: the icons take the level from its LevelIdToInit.
    auto* gameplay = world.Create("Gameplay")->AddComponent<VortaGameplayGameMode>();
    platform::GameObject* object = world.Create("Boosters");
    auto* icons = object->AddComponent<UIBoosterController>();
    icons->BoosterBG = world.Create("BG", object);
    for (auto* icon : {&icons->ShieldImage, &icons->CoinMagnetImage, &icons->ShiftChargeImage})
        *icon = world.Create("Icon", object)->AddComponent<platform::Image>();

    struct Case {
        std::string level;
        bool background;
    };
    // LVL_0005 and LVL_0006 lie on either side of the change: hidden up to the fifth level, shown
    // from the sixth.
    for (const Case& c : {Case{"LVL_0001", false}, Case{"LVL_0005", false}, Case{"LVL_0006", true},
                          Case{"LVL_0015", true}}) {
        SCOPED_TRACE(c.level);
        gameplay->LevelIdToInit = c.level;
        // The background is switched on and the icons made opaque before each Init, so neither
        // result can be left over from the case before.
        icons->BoosterBG->SetActive(true);
        for (auto* icon : {&icons->ShieldImage, &icons->CoinMagnetImage, &icons->ShiftChargeImage})
            (*icon)->SetColor({0.3f, 0.5f, 0.9f, 1.f});
        icons->Init(true);
        EXPECT_EQ(icons->BoosterBG->activeSelf(), c.background);
        // Only the alpha may drop to 0. The three unequal channels would reveal an Init that
        // overwrote the tint as well.
        for (auto* icon : {&icons->ShieldImage, &icons->CoinMagnetImage, &icons->ShiftChargeImage})
            EXPECT_EQ((*icon)->color(), (platform::Color{0.3f, 0.5f, 0.9f, 0.f}));
    }

    icons->ActiveBoosterHudImage("Shield", true);
    // Long enough for the fade to reach full alpha, which the exact comparison needs.
    world.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(icons->ShieldImage->color().a, 1.f);
    VortaPlayerController::OnBoosterDeactivated.Raise("Shield", false);
    EXPECT_FALSE(icons->ShieldImage->gameObject()->activeSelf());
    // Activates the spent shield again and waits out a whole fade, since the icon could otherwise
    // come back late.
    icons->ActiveBoosterHudImage("Shield", true);
    world.StepSeconds(0.7);
    EXPECT_FALSE(icons->ShieldImage->gameObject()->activeSelf()) << "gone for the run";
    EXPECT_TRUE(icons->CoinMagnetImage->gameObject()->activeSelf());
}

// The packaged selection: the window on its pop-up root, which carries the animator with the
// selection's own animations, both buttons and one wired tile per booster, each drawn.
TEST(PackagedBoosterSelection, TheTemplateHoldsTheWindowItsButtonsAndATilePerBooster) {
    platform::testing::TestWorld world;
    platform::GameObject* original = platform::Object::Instantiate(
        platform::Resources::LoadTemplate("UI/PopUps/UI_BoosterSelection"));
    ASSERT_NE(original, nullptr);
    auto* root = original->GetComponent<UIWindowManager>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->PopUpType, kSelection);
    auto* window = original->GetComponent<UIHUDBoostersController>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(root->MainController.Get(), window);
    EXPECT_TRUE(original->GetComponent<platform::Canvas>());
    EXPECT_TRUE(original->GetComponent<platform::GraphicRaycaster>());
    ASSERT_TRUE(window->Animator);
    EXPECT_EQ(window->Animator->gameObject(), original);
    for (const char* state : {"Open", "Close"})
        EXPECT_TRUE(window->Animator->HasState(0, state)) << state;
    // The unfolding states sit on a named layer, whose index is looked up, while Open and Close
    // are on layer 0.
    const int selection = window->Animator->GetLayerIndex("Selection");
    for (const char* state : {"Display", "Display_out"})
        EXPECT_TRUE(window->Animator->HasState(selection, state)) << state;
    // The run tests above time their steps around this value, so changing it in the template means
    // changing their 2.8, 0.3 and 2.85 seconds too.
    EXPECT_FLOAT_EQ(window->AutoCloseTime, 3.f);
    EXPECT_TRUE(window->IsPopUp);
    ASSERT_TRUE(window->OpenButton && window->UseButton);
    // The collapsed state, which opening then reverses: the open button goes off and the use
    // button on.
    EXPECT_TRUE(window->OpenButton->activeSelf());
    EXPECT_FALSE(window->UseButton->activeSelf());

    std::vector<std::string> boosters;
    for (const auto& tile : window->Boosters) {
        ASSERT_TRUE(tile);
        SCOPED_TRACE(tile->BoosterId);
        boosters.push_back(tile->BoosterId);
        EXPECT_TRUE(tile->SelectedEffect && tile->PrizeContainer && tile->AmountContent &&
                    tile->Amount && tile->Prize);
        // Every tile must point at the first tile's text object, so that whichever one is selected
        // writes to the same line.
        EXPECT_EQ(tile->DescriptionText.Get(), window->Boosters.front()->DescriptionText.Get())
            << "one description line";
        EXPECT_FALSE(tile->SelectedEffect->activeSelf());
        for (const char* language : {"en", "es", "fr", "it", "ja", "ko", "pt", "ru", "tr"}) {
            const auto table = platform::Resources::LoadText(std::string("Languages/") + language);
            ASSERT_TRUE(table);
            // Searching with the quotes around the key keeps a longer key that merely contains it
            // from matching.
            EXPECT_NE(table->find("\"" + tile->DESCRIPTION_KEY + "\""), std::string::npos)
                << language;
        }
    }
    // The order matters beyond the layout, as boosters are used in tile order: this is why tapping
    // CoinMagnet and then Shield puts Shield first.
    EXPECT_EQ(boosters, (std::vector<std::string>{"Shield", "ShiftCharge", "CoinMagnet"}));

    for (auto* graphic : original->GetComponentsInChildren<platform::Graphic>(true)) {
        SCOPED_TRACE(graphic->gameObject()->name());
        EXPECT_GT(graphic->color().a, 0.f);
    }
    for (auto* button : original->GetComponentsInChildren<platform::Button>(true)) {
        SCOPED_TRACE(button->gameObject()->name());
        // The click handlers must come with the template, as nothing in this test adds them.
        EXPECT_GT(button->onClick().GetPersistentEventCount(), 0);
        // The tests click buttons by name, so a second object with the same name would make such a
        // click ambiguous.
        EXPECT_EQ(world.world().FindByName(button->gameObject()->name(), true).size(), 1u);
    }
}

}  // namespace
}  // namespace Vorta
