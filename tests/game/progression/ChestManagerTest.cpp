/*
 * Tests chest records and the manager that opens chests and grants their rewards. The record tests
 * feed JSON text to the chest and level tables and check what is read, refused and written back.
 * The fixture puts chest controllers under a profile scene's data object and works with either the
 * packaged catalogue or a small one written by the test. Opening a chest draws an item and records
 * it in the reward list; a separate step grants what has been recorded but not yet granted, and
 * the tests compare the stored player before and after it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/ProfileScene.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/ChestDataController.h"
#include "game/progression/ChestListData.h"
#include "game/progression/ChestManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/progression/LevelChestDataController.h"
#include "game/progression/LevelChestListData.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace Vorta {
namespace {

using testing::ProfileScene;

// Lists the entries in their present order, which a draw can change. The chest must have an entry
// list.
std::vector<std::string> Ids(const ChestData& chest) {
    std::vector<std::string> ids;
    for (const auto& element : *chest.ChestElements) ids.push_back(element->ElementId);
    return ids;
}

TEST(ChestRecords, ChestsWriteTheirEntriesAfterTheCategoryAndReadOnlyDoublyWrapped) {
    // Numbers are quoted in the stored form: the category "3" reads as 3 and is written as "3"
    // again. The second entry has no id, and writing it back must leave the field out instead of
    // adding an empty one.
    auto chest = ChestData().Deserialize(std::string(
        R"({"id":"Two","cat":"3","elems":[{"id":"coins_01","prob":"3"},{"prob":"1"}]})"));
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->ChestCategory, 3);
    EXPECT_EQ(chest->Serialize(),
              R"({"id":"Two","cat":"3","elems":[{"id":"coins_01","prob":"3"},{"prob":"1"}]})");
    // Under its own wrapper the common fields read too.
    EXPECT_EQ(ChestData().Deserialize(std::string(R"({"chest":{"id":"Wrapped"}})"))->Id, "Wrapped");

    auto list = ChestListData().Deserialize(
        std::string(R"({"chests":{"chests":[{"id":"A","cat":"1"},{"id":"A","cat":"2"}]}})"));
    ASSERT_TRUE(list);
    // Both records carry the id A, so the table keeps one of them, and the later record with
    // category 2 wins.
    EXPECT_EQ(list->Chests.size(), 1u);
    EXPECT_EQ(list->Chests.Find("A")->ChestCategory, 2);
    // One wrapper, an empty list and empty text are each refused as a whole; the caller gets no
    // table rather than an empty one.
    EXPECT_FALSE(ChestListData().Deserialize(std::string(R"({"chests":[{"id":"A"}]})")));
    EXPECT_FALSE(ChestListData().Deserialize(std::string(R"({"chests":{"chests":[]}})")));
    EXPECT_FALSE(ChestListData().Deserialize(std::string()));
}

TEST(ChestRecords, LevelRecordsKeepWhetherTheyListChestsAndTheTableReadsOnlyDoublyWrapped) {
    auto none = LevelChestData().Deserialize(std::string(R"({"level_id":"LVL_0003"})"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->LevelId, "LVL_0003");
    // A level without the field and a level with an empty list stay distinguishable: the first has
    // no list at all, the second has one with nothing in it.
    EXPECT_FALSE(none->Chests);
    auto empty =
        LevelChestData().Deserialize(std::string(R"({"level_id":"LVL_0003","chests":[]})"));
    ASSERT_TRUE(empty && empty->Chests);
    EXPECT_TRUE(empty->Chests->empty());
    auto two = LevelChestData().Deserialize(
        std::string(R"({"level_id":"LVL_0002","chests":["Chest_LVL1","","Chest_LVL2"]})"));
    // The empty name between the two chests is gone after reading and writing, so three names
    // become two.
    EXPECT_EQ(two->Serialize(), R"({"level_id":"LVL_0002","chests":["Chest_LVL1","Chest_LVL2"]})");

    auto table = LevelChestListData().Deserialize(
        std::string(R"({"levelchests":{"levelchests":[{"level_id":"LVL_0001","chests":["A"]},)"
                    R"({"level_id":"LVL_0002"},{"level_id":"LVL_0001","chests":["B"]}]}})"));
    ASSERT_TRUE(table);
    // Three records with two different ids make two entries. LVL_0001 comes twice and keeps the
    // chests of its last record, which are B.
    EXPECT_EQ(table->LevelChests.size(), 2u);
    EXPECT_EQ(*table->LevelChests.Find("LVL_0001")->Chests, std::vector<std::string>{"B"});
    // The table writes a single wrapper while reading asks for two, so the outer one is added here
    // before the text is read back.
    const auto written = LevelChestListData().Deserialize(std::string(R"({"levelchests":)") +
                                                          table->Serialize() + "}");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->LevelChests.size(), 2u);
    // Refused in turn: a single wrapper, an empty list, another table's wrapper name, a bare array
    // and empty text.
    for (const char* other : {R"({"levelchests":[{"level_id":"LVL_0001","chests":["A"]}]})",
                              R"({"levelchests":{"levelchests":[]}})",
                              R"({"chests":{"chests":[{"level_id":"LVL_0001"}]}})", "[]", ""}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(LevelChestListData().Deserialize(std::string(other)));
    }
}

// The chest manager over the packaged store and player, with the packaged chest catalogue or
// one of the test's own.
class Chests : public ::testing::Test {
  protected:
    // The controllers hang under the scene's data object and are given their kinds before a test
    // initialises the chest manager. The store is initialised here because chest entries are only
    // ids, which need its items.
    Chests() {
        platform::GameObject* holder = scene.world.Create("Chests", scene.data->gameObject());
        holder->AddComponent<ChestDataController>()->ControllerType =
            static_cast<int>(VortaDataControllerType::Chests);
        scene.world.Create("LevelChests", scene.data->gameObject())
            ->AddComponent<LevelChestDataController>()
            ->ControllerType = static_cast<int>(VortaDataControllerType::LevelChests);
        players = scene.Players();
        store = VortaStoreManager::Instance();
        store->Init(false);
        chests = ChestManager::Instance();
        // A fixed seed makes the draws the same at each run of a test.
        platform::Random::InitState(7);
    }
    // Puts the test's records directly into the manager. Tests that go on to call Init(false)
    // still draw from these records, while those that want the packaged chests call Init(true).
    // The assertion inside ends only this helper, not the test that called it.
    void Catalogue(const std::string& records) {
        chests->ChestsData =
            ChestListData().Deserialize(R"({"chests":{"chests":[)" + records + "]}}");
        ASSERT_TRUE(chests->ChestsData);
    }
    // Gives the first item of the reward entry at that index. An index past the list throws, and
    // an entry has to hold an item.
    std::string RewardOf(size_t index) const {
        return chests->RewardList->at(index).Items.front()->Id;
    }

    ProfileScene scene;
    VortaPlayerManager* players = nullptr;
    VortaStoreManager* store = nullptr;
    ChestManager* chests = nullptr;
};

TEST_F(Chests, ThePackagedChestsGiveStoreItemsAndTheAlternativeChestNoItemToSwapAgain) {
    chests->Init(true);
    for (const char* id :
         {"chest_dailyChallenge", "Chest_ALT", "Chest_AttackItem", "Chest_LVL1", "Chest_LVL2"})
        ASSERT_TRUE(chests->GetChestData(id)) << id;
    EXPECT_FALSE(chests->GetChestData("Chest_Nothing"));
    EXPECT_FALSE(chests->GetChestData(""));
    for (const auto& [id, chest] : chests->ChestsData->Chests) {
        ASSERT_TRUE(chest->ChestElements && !chest->ChestElements->empty()) << id;
        for (const auto& element : *chest->ChestElements) {
            auto item = store->GetItem(element->ElementId);
            ASSERT_TRUE(item) << id << " " << element->ElementId;
            // A swapped reward is drawn from this chest, so an item of type 6 in it could need
            // swapping in its turn.
            if (id == ChestManager::ALTERNATIVE_CHEST_ID) {
                EXPECT_NE(item->Type, 6) << element->ElementId;
            }
        }
    }
}

TEST_F(Chests, EveryPackagedLevelNamesPackagedChests) {
    chests->Init(true);
    for (int level = 1; level <= 120; ++level) {
        char levelId[16];
        std::snprintf(levelId, sizeof levelId, "LVL_%04d", level);
        SCOPED_TRACE(levelId);
        auto record = chests->GetLevelChestsData(levelId);
        ASSERT_TRUE(record && record->Chests && !record->Chests->empty());
        for (const std::string& chest : *record->Chests)
            EXPECT_TRUE(chests->GetChestData(chest)) << chest;
    }
    // An unknown level and an empty id both give no record, so callers have to test the result.
    EXPECT_FALSE(chests->GetLevelChestsData("LVL_0999"));
    EXPECT_FALSE(chests->GetLevelChestsData(""));
}

// Weights are relative within a chest. With 3 and 1 the coins should come up in 1 of 4 draws, and
// an entry of weight 0 should not come up at all.
TEST_F(Chests, EachEntryIsDrawnByItsShareOfTheWeights) {
    Catalogue(
        R"({"id":"Odds","elems":[{"id":"lives_01","prob":"3"},{"id":"coins_01","prob":"1"}]},)"
        R"({"id":"Zero","elems":[{"id":"lives_01","prob":"5"},{"id":"coins_01","prob":"0"}]})");
    std::map<std::string, int> drawn;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) ++drawn[chests->GetRewardItemFromChestId("Odds")->Id];
    // Over 4000 draws the expected share of 0.25 has a standard deviation of about 0.007, so the
    // margin of 0.03 is more than four of them.
    EXPECT_NEAR(drawn["coins_01"] / double(kDraws), 0.25, 0.03);
    // The draw leaves the entries lightest first.
    EXPECT_EQ(Ids(*chests->GetChestData("Odds")),
              (std::vector<std::string>{"coins_01", "lives_01"}));
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(chests->GetRewardItemFromChestId("Zero")->Id, "lives_01");
}

TEST_F(Chests, AnItemHeldInFullIsSwappedForADrawFromTheAlternativeChest) {
    Catalogue(R"({"id":"Item","elems":[{"id":"item_Attack1","prob":"1"}]},)"
              R"({"id":"Chest_ALT","elems":[{"id":"coins_02","prob":"1"}]},)"
              R"({"id":"Empty","elems":[]},)"
              R"({"id":"Unsold","elems":[{"id":"not_in_store","prob":"1"}]})");
    chests->Init(false);
    auto held = players->GetItemInventory("Attack1");
    struct Case {
        int copies;
        std::string reward;
    };
    // The limit lies at three: with 2 the drawn item stands, with 3 or 5 the alternative chest's
    // coins replace it. The list is cleaned in each round so that the reward looked at is the one
    // just drawn.
    for (const Case& c : {Case{2, "item_Attack1"}, Case{3, "coins_02"}, Case{5, "coins_02"}}) {
        SCOPED_TRACE(c.copies);
        held->MaxUsages = c.copies;
        chests->CleanRewardList();
        chests->OpenChest("Item");
        ASSERT_EQ(chests->RewardList->size(), 1u);
        // The entry keeps the id of the chest that was opened, even when its item came from the
        // alternative chest.
        EXPECT_EQ(chests->RewardList->front().ChestId, "Item");
        EXPECT_EQ(RewardOf(0), c.reward);
    }
    // Without the alternative chest the first draw stands.
    chests->ChestsData->Chests.Set("Chest_ALT", nullptr);
    chests->OpenChest("Item");
    // The list was not cleaned after the last round, so this reward is the second entry.
    EXPECT_EQ(RewardOf(1), "item_Attack1");

    // Nothing to draw, nothing recorded.
    for (const char* id : {"Empty", "Unsold", "Missing", ""}) chests->OpenChest(id);
    EXPECT_EQ(chests->RewardList->size(), 2u);
}

// The post-run window grants the run's chests at each of its showings: each reward reaches the
// player once, and the list keeps them for the reward screens.
TEST_F(Chests, EachRunRewardIsGrantedOnceHoweverOftenTheRewardsAreAdded) {
    Catalogue(R"({"id":"Lives","elems":[{"id":"lives_01","prob":"1"}]})");
    chests->Init(false);
    const float lives = players->Player()->Lives;
    chests->OpenChest("Lives");
    chests->OpenChest("Lives");
    // Opening only records the rewards. The stored player must be unchanged until they are added.
    EXPECT_FLOAT_EQ(scene.Stored()->Lives, lives);
    chests->AddChestItems();
    // Each chest holds 3 lives, so the two opened so far bring 6 and the third one below brings
    // the total to 9.
    EXPECT_FLOAT_EQ(scene.Stored()->Lives, lives + 6.f);
    chests->AddChestItems();
    EXPECT_FLOAT_EQ(scene.Stored()->Lives, lives + 6.f);
    EXPECT_EQ(chests->RewardList->size(), 2u);
    // A chest opened after a showing is granted at the next one, alone.
    chests->OpenChest("Lives");
    chests->AddChestItems();
    EXPECT_FLOAT_EQ(scene.Stored()->Lives, lives + 9.f);
    // A reload keeps the rewards not yet shown.
    chests->Init(true);
    EXPECT_EQ(chests->RewardList->size(), 3u);
    chests->AddChestItems();
    EXPECT_FLOAT_EQ(scene.Stored()->Lives, lives + 9.f);
    // With the list emptied there is nothing left to grant, and what the player received stays.
    chests->CleanRewardList();
    chests->AddChestItems();
    EXPECT_FLOAT_EQ(scene.Stored()->Lives, lives + 9.f);
}

// A run chest can hold a daily prize chest: granting it opens that chest too, whose entry is
// granted as it is added.
TEST_F(Chests, ARunChestThatGivesADailyPrizeChestGrantsBothOnce) {
    Catalogue(R"({"id":"Prize","elems":[{"id":"daily_chest","prob":"1"}]},)"
              R"({"id":"chest_dailyChallenge","elems":[{"id":"coins_02","prob":"1"}]})");
    chests->Init(false);
    const float coins = players->Player()->SoftCoins;
    chests->OpenChest("Prize");
    chests->AddChestItems();
    // One entry is for the opened chest and one for the prize chest it contained, which was added
    // during the granting.
    ASSERT_EQ(chests->RewardList->size(), 2u);
    EXPECT_EQ(chests->RewardList->back().ChestId, "chest_dailyChallenge");
    // The 1500 coins come from the inner chest. The second call below must not pay them again,
    // although the inner entry joined the list while the first call was running.
    EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, coins + 1500.f);
    chests->AddChestItems();
    EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, coins + 1500.f);
}

TEST_F(Chests, ADailyPrizeChestIsOpenedGrantedAndHandedToTheDailyChallenge) {
    auto* daily = DailyChallengeManager::Instance();
    // The prize loads the packaged catalogue itself.
    store->ApplyBuyItem(store->GetItem("daily_chest"));
    ASSERT_TRUE(chests->RewardList);
    ASSERT_EQ(chests->RewardList->size(), 1u);
    EXPECT_EQ(chests->RewardList->front().ChestId, "chest_dailyChallenge");
    ASSERT_TRUE(daily->RewardedChestItem);
    EXPECT_EQ(daily->RewardedChestItem->Id, RewardOf(0));

    Catalogue(R"({"id":"chest_dailyChallenge","elems":[{"id":"coins_02","prob":"1"}]},)"
              R"({"id":"chest_selfish","elems":[{"id":"daily_selfish","prob":"1"}]})");
    const float coins = players->Player()->SoftCoins;
    store->ApplyBuyItem(store->GetItem("daily_chest"));
    // With the test's catalogue the prize is certain, so the amount can be checked. The coins
    // arrive without a call to AddChestItems.
    EXPECT_FLOAT_EQ(scene.Stored()->SoftCoins, coins + 1500.f);
    EXPECT_EQ(daily->RewardedChestItem->Id, "coins_02");

    // A chest the catalogue lacks leaves the last prize; a chest that gives itself ends.
    auto previous = daily->RewardedChestItem;
    chests->OpenDailyChallengeChest("chest_missing");
    EXPECT_EQ(daily->RewardedChestItem, previous);
    auto selfish = store->GetItem("daily_chest");
    // A copy is changed so that the store's own daily_chest stays as it was. The new item names
    // chest_selfish, and the only entry of that chest is this same item.
    auto copy = std::make_shared<PlexaRunnerEngine::StoreItemData>(*selfish);
    copy->Id = "daily_selfish";
    copy->Description = "chest_selfish";
    store->Data->StoreItems.Set("daily_selfish", copy);
    store->ApplyBuyItem(copy);
    // Two entries come from the two daily purchases and one from the chest that holds itself. The
    // missing chest added none, and the repeat inside the last one adds no fourth.
    EXPECT_EQ(chests->RewardList->size(), 3u);
}

}  // namespace
}  // namespace Vorta
