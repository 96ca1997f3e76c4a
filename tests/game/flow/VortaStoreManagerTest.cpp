/*
 * Buys and grants items through the store manager and checks the saved balances together with the
 * events it raises. A test usually replaces the catalogue with a few items of its own, sets the
 * balances with Wallet, then calls ApplyBuyItem to grant without paying, or BuyItem and
 * StartBuyProcess to go through a purchase. The handlers in the fixture fill spent and finished,
 * which a test clears between purchases to see one at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlexaRunnerEngine/data/StoreData.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaStoreManager.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::StoreData;
using PlexaRunnerEngine::StoreManager;

// The store over the packaged catalogue, or over a catalogue of the test's own, with every
// purchase event heard.
class Store : public ::testing::Test {
  protected:
    Store() {
        players = scene.Players();
        store = VortaStoreManager::Instance();
        store->Init(false);
        spentToken_ =
            VortaStoreManager::OnCoinsSpent.Subscribe([this](float c) { spent.push_back(c); });
        finishedToken_ = VortaStoreManager::OnFinishedBuy.Subscribe(
            [this](std::string id, bool ok) { finished.emplace_back(id, ok); });
    }
    ~Store() override {
        VortaStoreManager::OnCoinsSpent.Unsubscribe(spentToken_);
        VortaStoreManager::OnFinishedBuy.Unsubscribe(finishedToken_);
    }
    void Catalogue(const std::string& items) {
        store->Data = StoreData().Deserialize(R"({"storedata":{"store":[)" + items + "]}}");
        // An ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(store->Data);
    }
    void Wallet(float soft, float hard) {
        players->Player()->SoftCoins = soft;
        players->Player()->HardCoins = hard;
        // Saved at once so that the stored profile and the one in memory start out equal.
        players->SavePlayer();
    }

    testing::ProfileScene scene;
    VortaPlayerManager* players = nullptr;
    VortaStoreManager* store = nullptr;
    std::vector<float> spent;
    std::vector<std::pair<std::string, bool>> finished;

  private:
    int spentToken_;
    int finishedToken_;
};

TEST_F(Store, ThePackagedCatalogueSellsEveryBoosterAndTheLives) {
    ASSERT_TRUE(store->GetItem("lives_01"));
    EXPECT_GT(store->GetItem("lives_01")->Amount, 0);
    for (const char* booster : {"Shield", "ShiftCharge", "CoinMagnet"}) {
        auto item = store->GetItem(booster);
        ASSERT_TRUE(item) << booster;
        EXPECT_EQ(item->Type, 5);
        EXPECT_EQ(item->GameItemId, booster);
        EXPECT_EQ(item->Amount, 1);
    }
    EXPECT_EQ(store->GetItemsByType(8)->size(), 5u);

    // A later start only answers that the catalogue is ready.
    auto catalogue = store->Data;
    int loaded = 0;
    const int token = StoreManager::OnStoreLoadFinished.Subscribe([&](bool ok) { loaded += ok; });
    store->Init(true);
    StoreManager::OnStoreLoadFinished.Unsubscribe(token);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(store->Data, catalogue);
}

TEST_F(Store, EachKindOfItemIsApplied) {
    Catalogue(R"({"id":"soft","type":"0","amount":"500"},{"id":"hard","type":"1","amount":"7"},)"
              R"({"id":"lives","type":"2","amount":"2"},)"
              R"({"id":"shields","type":"5","amount":"3","gid":"Shield"},)"
              R"({"id":"magnet","type":"5","gid":"CoinMagnet"},)"
              R"({"id":"exp","type":"6","gid":"Exp2"},{"id":"skin","type":"7"},)"
              R"({"id":"pack","type":"4","content":["soft","missing","lives"]},)"
              R"({"id":"daily","type":"8","description":"hard"},)"
              R"({"id":"dailyChest","type":"8","description":"chest_dailyChallenge"},)"
              R"({"id":"capital","type":"8","description":"Chest_soft"})");
    Wallet(0, 0);
    const float lives = players->Player()->Lives;
    // Item "pack" applies soft and lives a second time and skips the id "missing"; "daily" names
    // the hard item in its description and applies it. Hence 500 + 500 = 1000 soft, 7 + 7 = 14
    // hard and 2 + 2 = 4 lives. The two descriptions with a chest prefix, in either case of the
    // letter, add no coins: "Chest_soft" would otherwise bring the soft coins to 1500.
    for (const char* id : {"soft", "hard", "lives", "shields", "magnet", "exp", "pack", "daily",
                           "dailyChest", "capital"})
        store->ApplyBuyItem(store->GetItem(id));

    auto stored = scene.Stored();
    EXPECT_FLOAT_EQ(stored->SoftCoins, 1000.f);
    EXPECT_FLOAT_EQ(stored->HardCoins, 14.f);
    EXPECT_FLOAT_EQ(stored->Lives, lives + 4.f);
    // One shield was there at the start: 1 + 3 = 4.
    EXPECT_EQ(players->GetPlayerBooster("Shield")->Amount, 4);
    // Read without "amount", the magnet bundle gives none.
    EXPECT_EQ(players->GetPlayerBooster("CoinMagnet")->Amount, 1);
    EXPECT_EQ(players->GetItemInventory("Exp2")->MaxUsages, 1);
    store->ApplyBuyItem(store->GetItem("skin"));
    EXPECT_TRUE(store->GetItem("skin")->Owned);
    EXPECT_TRUE(spent.empty());
}

TEST_F(Store, APurchaseTakesOneBalanceAndIsRefusedWhenItDoesNotCoverThePrice) {
    Catalogue(R"({"id":"byHard","type":"0","amount":"1","prize":"0","hard_prize":"50"},)"
              R"({"id":"bySoft","type":"0","amount":"1","prize":"10","hard_prize":"50"})");
    struct Case {
        const char* id;
        float soft, hard;
        bool bought;
        float softAfter, hardAfter, spent;
    };
    // The soft price is used when it is above 0, otherwise the hard price. "byHard" takes 50 of 60
    // and grants 1 soft coin; "bySoft" makes 10 - 10 + 1 = 1 without needing hard coins. The
    // refused rows hold plenty of the other currency, which must not fill the gap. Their -1 is not
    // compared with anything.
    for (const Case& c : std::vector<Case>{{"byHard", 0, 60, true, 1, 10, 0},
                                           {"bySoft", 10, 0, true, 1, 0, 10},
                                           {"byHard", 500, 49, false, 500, 49, -1},
                                           {"bySoft", 9, 100, false, 9, 100, -1}}) {
        SCOPED_TRACE(std::string(c.id) + (c.bought ? " bought" : " refused"));
        Wallet(c.soft, c.hard);
        spent.clear();
        finished.clear();
        EXPECT_EQ(store->StartBuyProcess(c.id), c.bought);
        auto stored = scene.Stored();
        EXPECT_FLOAT_EQ(stored->SoftCoins, c.softAfter);
        EXPECT_FLOAT_EQ(stored->HardCoins, c.hardAfter);
        // OnCoinsSpent carries soft coins, so a hard-coin purchase reports 0; OnFinishedBuy comes
        // once either way, with the outcome.
        EXPECT_EQ(spent, c.bought ? std::vector<float>{c.spent} : std::vector<float>{});
        EXPECT_EQ(finished, (std::vector<std::pair<std::string, bool>>{{c.id, c.bought}}));
    }
    finished.clear();
    // An id outside the catalogue raises no finish event at all, not even a failed one.
    EXPECT_FALSE(store->StartBuyProcess("unknown"));
    store->BuyItem("unknown", true);
    EXPECT_TRUE(finished.empty());
}

TEST_F(Store, CoinsSpentIsHeardOncePerPurchaseWithWhatWasTaken) {
    Catalogue(R"({"id":"bundleA","type":"0","amount":"5","prize":"0"},)"
              R"({"id":"bundleB","type":"0","amount":"5","prize":"100"},)"
              R"({"id":"pack","type":"4","prize":"200","content":["bundleA","bundleB"]},)"
              R"({"id":"skin","type":"7","prize":"300"})");
    Wallet(1000, 0);
    // Only the pack's own price is charged: 1000 - 200 + 5 + 5 = 810. The 100 that bundleB costs
    // by itself is neither taken nor reported.
    store->BuyItem(store->GetItem("pack"));
    EXPECT_EQ(spent, std::vector<float>{200.f});
    EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, 810.f);

    spent.clear();
    // The second argument makes the purchase free: it reports 0 spent and a successful finish, and
    // leaves the balance and the catalogue price of 300 as they were.
    store->BuyItem("skin", true);
    EXPECT_EQ(spent, std::vector<float>{0.f});
    EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, 810.f);
    EXPECT_FALSE(store->GetItem("skin")->Owned);
    EXPECT_EQ(store->GetItem("skin")->Price, 300.f);
    EXPECT_EQ(finished.back(), std::make_pair(std::string("skin"), true));
}

TEST_F(Store, ContainersThatAreEmptyOrNameThemselvesGrantAtMostOnce) {
    Catalogue(R"({"id":"emptyChest","type":"3"},{"id":"bareChest","type":"3","content":[]},)"
              R"({"id":"coins","type":"0","amount":"10"},)"
              R"({"id":"selfPack","type":"4","content":["selfPack","coins"]},)"
              R"({"id":"loopA","type":"4","content":["coins","loopB"]},)"
              R"({"id":"loopB","type":"3","content":["loopA"]},)"
              R"({"id":"oneChest","type":"3","content":["coins"]})");
    Wallet(0, 0);
    store->ApplyBuyItem(store->GetItem("emptyChest"));
    store->ApplyBuyItem(store->GetItem("bareChest"));
    EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, 0.f);
    // Expansion has to stop when a container comes up again. selfPack grants its coins once, and
    // loopA, which reaches itself through loopB, also grants 10, so the balance goes to 10 and
    // then 20.
    store->ApplyBuyItem(store->GetItem("selfPack"));
    EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, 10.f);
    store->ApplyBuyItem(store->GetItem("loopA"));
    EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, 20.f);
    store->ApplyBuyItem(store->GetItem("oneChest"));
    EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, 30.f);
    store->ApplyBuyItem(nullptr);
    EXPECT_TRUE(
        scene.world.log().Contains("[VortaStoreManager] You are trying to buy a null item."));
}

TEST_F(Store, CatalogueReadingRules) {
    Catalogue(R"({"id":"a","type":"0","amount":"1"},{"id":"a","type":"0","amount":"9"},)"
              R"({"type":"0"},7,{"id":"noAmount","type":"2"})");
    // The later entry wins for a repeated id. The entry without an id and the bare number 7 are
    // dropped, which leaves "a" and "noAmount".
    EXPECT_EQ(store->GetItem("a")->Amount, 9);
    EXPECT_EQ(store->GetItem("noAmount")->Amount, 0);
    EXPECT_EQ(store->GetAllItems()->size(), 2u);
    EXPECT_TRUE(store->GetItemsByType(7)->empty());
    // Without a "store" list GetItemsByType returns null, whereas a loaded catalogue that lacks
    // the type gives an empty list, so callers must tell the two apart. A "storedata" that is an
    // array instead of an object makes Deserialize itself return null.
    store->Data = StoreData().Deserialize(std::string(R"({"storedata":{"other":[]}})"));
    EXPECT_FALSE(store->GetItemsByType(7));
    EXPECT_FALSE(StoreData().Deserialize(std::string(R"({"storedata":[]})")));

    store->SelectItem("lives_01", true);
    EXPECT_EQ(store->ItemSelected, "lives_01");
    store->ClearSelectedItem();
    EXPECT_TRUE(store->ItemSelected.empty());
    EXPECT_FALSE(store->IsItemSelectedFree);
}

TEST_F(Store, ImprovementsArePaidOnlyWhenTheHardCoinsCoverThem) {
    Wallet(0, 30);
    // 31 against a balance of 30 is refused and takes nothing, as the next purchase for the full
    // 30 shows; an exact balance is enough.
    EXPECT_FALSE(store->BuyImprovement(31));
    EXPECT_TRUE(store->BuyImprovement(30));
    EXPECT_FLOAT_EQ(scene.Stored()->HardCoins, 0.f);
}

}  // namespace
}  // namespace Vorta
