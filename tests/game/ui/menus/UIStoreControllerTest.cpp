/*
 * Checks the store from its single tile up to the whole packaged window. A tile gets its record
 * either through SetStoreItemData or by looking up its ItemId in the store manager, and Init then
 * fills the texts, the picture and the button's state from that record and the player's wallet. A
 * category initialises the tiles placed under it or builds them from a template, and passes its
 * ParentController on to them. The counters read the same player record, so the tests set the
 * wallet before they call Init.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIStoreCategoryController.h"
#include "game/ui/menus/UIStoreController.h"
#include "game/ui/menus/UIStoreItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace {

using Item = std::shared_ptr<PlexaRunnerEngine::StoreItemData>;

constexpr const char* kStoreWindow = "UI/PopUps/UI_Store";
constexpr const char* kPictures = "UI/Store/Atlas_store/";
const platform::Color kWhite{1.f, 1.f, 1.f, 1.f};
const platform::Color kRed{1.f, 0.f, 0.f, 1.f};

// The profile with its player record, the packaged catalogue in the game's store and the
// English texts.
class StoreWindow : public ::testing::Test {
  public:
    StoreWindow() {
        players = scene.Players();
        VortaGameManager::Instance();
        store = VortaStoreManager::Instance();
        // The catalogue and the English texts have to be loaded before a tile is initialised,
        // because a tile looks up its record in the one and resolves its title and description
        // keys through the other.
        store->Init(false);
        VortaLanguageManager::Instance()->Init(true);
    }

    // Writes to the player record directly and notifies nobody. A tile or counter that is already
    // initialised keeps showing the old values until something refreshes it.
    void Wallet(double soft, double hard) {
        players->Player()->SoftCoins = soft;
        players->Player()->HardCoins = hard;
    }

    // A tile with every text, three pictures and a picture that carries the tile's button.
    UIStoreItem* Tile(const std::string& name = "Tile") {
        platform::GameObject* object = scene.world.Create(name);
        auto* tile = object->AddComponent<UIStoreItem>();
        auto text = [&](const char* part) {
            return scene.world.Create(part, object)->AddComponent<platform::Text>();
        };
        tile->Title = text("Title");
        tile->Description = text("Description");
        tile->SoftPrice = text("SoftPrice");
        tile->HardPrice = text("HardPrice");
        tile->Amount = text("Amount");
        platform::GameObject* picture = scene.world.Create("Picture", object);
        tile->Image = picture->AddComponent<platform::Image>();
        // The button sits on the picture's own object, where the price test looks for it through
        // the tile's Image.
        picture->AddComponent<platform::Button>();
        // The order matters: a record's ModelPath is an index into this list, so "0" is coins_01
        // and "2" is hardcoins_01.
        for (const char* id : {"coins_01", "coins_02", "hardcoins_01"})
            tile->Sprites.emplace_back(
                platform::Resources::Load<platform::Sprite>(std::string(kPictures) + id));
        return tile;
    }

    // A record of the test's own: 3 of it for 150 coins or 25 hard coins, with the picture 2.
    static Item Record() {
        // A fresh record for each call, so that a case can change its fields without touching the
        // catalogue or another case. Name and Description hold text keys, not the texts shown.
        auto item = std::make_shared<PlexaRunnerEngine::StoreItemData>();
        item->Id = "test_item";
        item->Name = "store_shield_name";
        item->Description = "LEVEL_INFO_TITLE";
        item->Price = 150.f;
        item->HardPrice = 25.f;
        item->Amount = 3;
        item->Type = 5;
        item->ModelPath = "2";
        return item;
    }

    // The packaged store window, in the world on its own as the menu shows it.
    UIStoreController* Window() {
        platform::GameObject* window =
            platform::Object::Instantiate(platform::Resources::LoadTemplate(kStoreWindow));
        return window ? window->GetComponent<UIStoreController>() : nullptr;
    }

    testing::ProfileScene scene;
    VortaPlayerManager* players = nullptr;
    VortaStoreManager* store = nullptr;
};

std::string SpriteName(const platform::Image* image) {
    // An absent image or sprite gives an empty name, so a missing picture fails the comparison
    // instead of crashing the test.
    return image && image->sprite() ? image->sprite()->name() : "";
}

TEST_F(StoreWindow, ATileShowsItsItemAndWhetherThePlayerCanPayIt) {
    struct Case {
        std::string name;
        double coins;
        std::function<void(PlexaRunnerEngine::StoreItemData&)> item;
        std::string priceShown;
        bool affordable;
        // What the record keeps for the next initialisation.
        std::string priceKept;
    };
    // The price is compared with the coins inclusively: 150 against 100 is red and locked, 100
    // against 100 is white and can be tapped. A PriceString wins over the number. The coin pack's
    // description key makes the tile keep the text it already has and store it in the record, and
    // a price of 1 is shown as "N/A".
    const std::vector<Case> cases = {
        {"dearer than the coins", 100.0, [](auto&) {}, "150", false, ""},
        {"exactly the coins", 100.0, [](auto& i) { i.Price = 100.f; }, "100", true, ""},
        {"a price text of its own", 500.0, [](auto& i) { i.PriceString = "0,99 EUR"; }, "0,99 EUR",
         true, "0,99 EUR"},
        {"sold by another store", 500.0, [](auto& i) { i.Description = "STORE_COIN_PACK"; },
         "scene price", true, "scene price"},
        {"price one has none", 500.0, [](auto& i) { i.Price = 1.f; }, "N/A", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wallet(c.coins, 0.0);
        Item item = Record();
        c.item(*item);
        UIStoreItem* tile = Tile();
        // Set before Init, so that the coin pack case has a text to keep and the other cases prove
        // that theirs was overwritten.
        tile->SoftPrice->SetText("scene price");
        tile->SetStoreItemData(item);
        tile->Init(true);
        EXPECT_EQ(tile->SoftPrice->text(), c.priceShown);
        EXPECT_EQ(tile->SoftPrice->color(), c.affordable ? kWhite : kRed);
        EXPECT_EQ(tile->Image->GetComponent<platform::Button>()->interactable(), c.affordable);
        // The generated texts "150", "100" and "N/A" must not end up in the record. A kept text
        // would win over the number at the next initialisation and hide a changed price.
        EXPECT_EQ(item->PriceString, c.priceKept);
    }

    Item item = Record();
    UIStoreItem* tile = Tile();
    tile->SetStoreItemData(item);
    // The wallet still holds 500 coins and no hard coins from the last case, and the hard price of
    // 25 is written all the same.
    tile->Init(true);
    EXPECT_EQ(tile->Title->text(), "Shield");
    EXPECT_EQ(tile->Description->text(), "Level 3");
    EXPECT_EQ(tile->Amount->text(), "+3");
    EXPECT_EQ(tile->HardPrice->text(), "25");
    EXPECT_EQ(SpriteName(tile->Image.Get()), "hardcoins_01");
}

TEST_F(StoreWindow, APictureIndexThatIsNotOneOfTheTilesLeavesThePictureAsItIs) {
    // With three pictures the valid indices are 0 to 2, so "3" is the first one past the end.
    // "2.5" must be refused as a whole and not cut down to 2, which would show hardcoins_01.
    for (const char* index : {"", "two", "-1", "3", "2.5"}) {
        SCOPED_TRACE(index);
        Item item = Record();
        item->ModelPath = index;
        UIStoreItem* tile = Tile();
        // A picture that index 0 would also give, so falling back to any other picture shows up as
        // a change.
        tile->Image->SetSprite(tile->Sprites[0].Get());
        tile->SetStoreItemData(item);
        tile->Init(true);
        EXPECT_EQ(SpriteName(tile->Image.Get()), "coins_01");
    }
}

TEST_F(StoreWindow, APlacedTileFindsItsItemByIdAndOneTheCatalogueLacksKeepsItsSceneTexts) {
    UIStoreItem* lives = Tile();
    lives->ItemId = "lives_01";
    // No record was handed over, so Init has to find it by ItemId. The next checks compare
    // pointers: the tile shares the catalogue's own record and holds no copy.
    lives->Init(false);
    ASSERT_TRUE(lives->StoreItemData());
    EXPECT_EQ(lives->StoreItemData(), store->GetItem("lives_01"));
    EXPECT_EQ(lives->Amount->text(), "+3");

    UIStoreItem* unknown = Tile();
    unknown->ItemId = "no_such_item";
    unknown->Title->SetText("scene title");
    unknown->SoftPrice->SetText("scene price");
    // A failed lookup ends quietly: the tile stays without a record, and neither its texts nor its
    // picture is touched.
    unknown->Init(true);
    EXPECT_FALSE(unknown->StoreItemData());
    EXPECT_EQ(unknown->Title->text(), "scene title");
    EXPECT_EQ(unknown->SoftPrice->text(), "scene price");
    EXPECT_EQ(unknown->Image->sprite(), nullptr);
}

TEST_F(StoreWindow, ACategoryInitialisesItsPlacedTilesOrBuildsOneTilePerItemOnce) {
    platform::GameObject* window = scene.world.Create("Window");
    auto* parent = window->AddComponent<UIStoreController>();
    auto* placed = scene.world.Create("Placed", window)->AddComponent<UIStoreCategoryController>();
    placed->StoreCategory = 5;
    std::vector<UIStoreItem*> tiles;
    for (const char* id : {"Shield", "CoinMagnet"}) {
        tiles.push_back(Tile(id));
        tiles.back()->transform()->SetParent(placed->transform(), false);
        tiles.back()->ItemId = id;
    }
    // A hidden tile has to be initialised like a visible one, otherwise it would come up without
    // its item when it is activated later.
    tiles.back()->gameObject()->SetActive(false);
    placed->ParentController = parent;
    placed->Init(true);
    // Three entries against two placed tiles: the list does not follow the number of tiles under
    // the category.
    EXPECT_EQ(placed->StoreItems.size(), 3u);
    for (UIStoreItem* tile : tiles) {
        SCOPED_TRACE(tile->ItemId);
        ASSERT_TRUE(tile->StoreItemData());
        EXPECT_EQ(tile->StoreItemData()->Id, tile->ItemId);
        EXPECT_EQ(tile->ParentController.Get(), parent);
    }

    auto* built = scene.world.Create("Built", window)->AddComponent<UIStoreCategoryController>();
    built->StoreCategory = 6;
    built->InstantiateElements = true;
    // The template lies outside the container, so it does not count among the children checked
    // below.
    built->StoreItemTemplate = Tile("Template");
    built->ItemsContainer =
        scene.world.Create("Items", built->gameObject())->AddComponent<platform::RectTransform>();
    built->ParentController = parent;
    const auto items = store->GetItemsByType(6);
    ASSERT_TRUE(items);
    // Init may run again on a category that is already built. If the second pass simply added its
    // tiles, the child count would be twice the number of items.
    for (int init = 0; init < 2; ++init) {
        SCOPED_TRACE(init);
        built->Init(true);
        scene.world.StepFrames(1);
        ASSERT_EQ(built->ItemsContainer->childCount(), static_cast<int>(items->size()));
        for (int i = 0; i < built->ItemsContainer->childCount(); ++i) {
            auto* tile =
                built->ItemsContainer->GetChild(i)->gameObject()->GetComponent<UIStoreItem>();
            ASSERT_TRUE(tile && tile->StoreItemData());
            // Compared by position, so the tiles must also stand in the order in which the store
            // manager returns the items.
            EXPECT_EQ(tile->ItemId, (*items)[size_t(i)]->Id);
            EXPECT_EQ(tile->ParentController.Get(), parent);
        }
    }
}

TEST_F(StoreWindow, ACategoryWithoutItemsOrTemplateShowsNothing) {
    auto* empty = scene.world.Create("Empty")->AddComponent<UIStoreCategoryController>();
    // The catalogue has nothing of this type. The category must say so in the log, with its
    // number, and leave the container empty even though it has a template.
    empty->StoreCategory = 42;
    empty->InstantiateElements = true;
    empty->StoreItemTemplate = Tile("Template");
    empty->ItemsContainer =
        scene.world.Create("Items", empty->gameObject())->AddComponent<platform::RectTransform>();
    empty->Init(true);
    EXPECT_TRUE(
        scene.world.log().Contains("[UIStoreCategoryController] No items for category: 42"));
    EXPECT_EQ(empty->ItemsContainer->childCount(), 0);

    auto* noTemplate = scene.world.Create("NoTemplate")->AddComponent<UIStoreCategoryController>();
    // Category 5 does have items, as the placed tiles above show, so the absent template alone is
    // what keeps this container empty.
    noTemplate->StoreCategory = 5;
    noTemplate->InstantiateElements = true;
    noTemplate->ItemsContainer = scene.world.Create("Items", noTemplate->gameObject())
                                     ->AddComponent<platform::RectTransform>();
    noTemplate->Init(true);
    EXPECT_EQ(noTemplate->ItemsContainer->childCount(), 0);
}

// Every packaged item for sale has a tile with its picture; the soft coins stay hidden.
TEST_F(StoreWindow, ThePackagedWindowShowsEveryItemForSaleWithItsPictureAndTheCounters) {
    Wallet(1234.0, 56.0);
    players->Player()->Lives = 4.f;
    UIStoreController* window = Window();
    ASSERT_NE(window, nullptr);
    window->Init(true);

    std::set<std::string> shown;
    // The argument true includes inactive objects, so tiles in a hidden section are collected and
    // checked too.
    for (UIStoreItem* tile : window->GetComponentsInChildren<UIStoreItem>(true)) {
        SCOPED_TRACE(tile->ItemId);
        ASSERT_TRUE(tile->StoreItemData());
        // The packaged pictures bear the id of their item, which lets one comparison catch a wrong
        // index for any tile.
        EXPECT_EQ(SpriteName(tile->Image.Get()), tile->ItemId);
        EXPECT_EQ(tile->ParentController.Get(), window);
        shown.insert(tile->ItemId);
    }
    const auto all = store->GetAllItems();
    ASSERT_TRUE(all);
    for (const Item& item : *all) {
        SCOPED_TRACE(item->Id);
        // A price of 1 would appear as "N/A" on the tile, so no packaged item may have it.
        EXPECT_NE(item->Price, 1.f);
        // Items of type 8 are the exception: they are in the catalogue but must have no tile, not
        // even an inactive one.
        EXPECT_EQ(shown.count(item->Id), item->Type == 8 ? 0u : 1u);
    }
    for (const auto& category : window->Categories) {
        ASSERT_TRUE(category);
        SCOPED_TRACE(category->StoreCategory);
        // Section 0 is the one that starts hidden; every other section has to be active after
        // Init.
        EXPECT_EQ(category->gameObject()->activeSelf(), category->StoreCategory != 0);
    }
    ASSERT_TRUE(window->RectTransform);
    // 1 is the top of the scroll range and 0 the bottom, so the window opens at the start of its
    // column.
    EXPECT_NEAR(window->RectTransform->verticalNormalizedPosition(), 1.f, 1e-4f);
    EXPECT_TRUE(window->ButtonGoods && window->ButtonGoods->isOn());
    EXPECT_EQ(window->CoinsController->CoinsText->text(), "1234");
    // ExperienceController is the hard-coin counter despite its name: it shows the 56 from the
    // wallet.
    EXPECT_EQ(window->ExperienceController->CoinsText->text(), "56");
    EXPECT_EQ(window->LivesController->LivesText->text(), "x 4");
}

TEST_F(StoreWindow, ThePagerTurnsTheBodyInAndOutAndTheGoodsSectionHidesTheSoftCoinsAgain) {
    UIStoreController* window = Window();
    ASSERT_TRUE(window && window->BodyContainer);
    window->AnimOut();
    EXPECT_FALSE(window->BodyContainer->gameObject()->activeSelf());
    window->AnimIn();
    EXPECT_TRUE(window->BodyContainer->gameObject()->activeSelf());

    UIStoreCategoryController* softCoins = nullptr;
    for (const auto& category : window->Categories)
        if (category && category->StoreCategory == 0) softCoins = category.Get();
    ASSERT_NE(softCoins, nullptr);
    // Switched on by hand, because Section 0 has to be visible before the test can tell which call
    // hides it. Asking for section 1 leaves it alone and asking for section 0 switches it off.
    softCoins->gameObject()->SetActive(true);
    window->ShowStoreSection(1);
    EXPECT_TRUE(softCoins->gameObject()->activeSelf());
    window->ShowStoreSection(0);
    EXPECT_FALSE(softCoins->gameObject()->activeSelf());
}

TEST_F(StoreWindow, TheHardCoinCounterCountsUpRefreshesAfterABuyAndAsksForTheStore) {
    Wallet(0.0, 10.0);
    platform::GameObject* object = scene.world.Create("HardCoins");
    auto* counter = object->AddComponent<UIHardCoinsController>();
    counter->CoinsText = object->AddComponent<platform::Text>();
    counter->Init(true);
    EXPECT_EQ(counter->CoinsText->text(), "10");
    // Each call adds its argument to the number on display, so five steps of 1 take the text from
    // 10 to 15.
    for (int i = 0; i < 5; ++i) counter->ChangeExperienceTextValue(1.f);
    EXPECT_EQ(counter->CoinsText->text(), "15");

    // Only the buy-success pop-up's dismissal refreshes it.
    Wallet(0.0, 30.0);
    auto* popUp = scene.world.Create("PopUp")->AddComponent<PlexaRunnerEngine::UIManager>();
    popUp->PopUpType = static_cast<int>(VortaPopUpType::Pause);
    // The event is raised by hand with a bare window, since the counter decides by the PopUpType
    // alone. After Pause the text stays at 15 although the wallet already holds 30.
    PlexaRunnerEngine::PopUpManager::OnPopUpDismissed.Raise(popUp);
    EXPECT_EQ(counter->CoinsText->text(), "15");
    popUp->PopUpType = static_cast<int>(VortaPopUpType::ShopSuccess);
    PlexaRunnerEngine::PopUpManager::OnPopUpDismissed.Raise(popUp);
    EXPECT_EQ(counter->CoinsText->text(), "30");

    std::vector<UICoinsController*> asked;
    const int token = UICoinsController::OnStoreCalled.Subscribe(
        [&](UICoinsController* c) { asked.push_back(c); });
    counter->OpenStore();
    UICoinsController::OnStoreCalled.Unsubscribe(token);
    // The counter passes itself to the event it shares with the soft-coin counter. Comparing the
    // whole list proves that it asked exactly once and named itself as the sender.
    EXPECT_EQ(asked, std::vector<UICoinsController*>{counter});

    // No player record: nothing to count.
    players->SetPlayer(nullptr);
    EXPECT_EQ(counter->GetInitialValue(), 0.f);
}

}  // namespace
}  // namespace Vorta
