/*
 * Checks how the booster, item and store lists are read from JSON text, and then that the packaged
 * catalogues agree with the item templates. The first tests call the record classes directly and
 * pin down what happens to wrong nesting, repeated ids, elements that are not maps and fields left
 * out. Where a list is written out and read again, the two texts must be equal. The last test goes
 * through the managers and follows each record to the template it names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "PlexaRunnerEngine/characters/GameItem.h"
#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/BoosterListData.h"
#include "PlexaRunnerEngine/data/GameBoosterData.h"
#include "PlexaRunnerEngine/data/ItemListData.h"
#include "PlexaRunnerEngine/data/ItemType.h"
#include "PlexaRunnerEngine/data/StoreItemListData.h"
#include "game/flow/AttackCollectibleItem.h"
#include "game/flow/CoinsCollectibleItem.h"
#include "game/flow/DefenseCollectibleItem.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/RechargeTimeCollectibleItem.h"
#include "game/progression/ExperienceCollectibleItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::BoosterData;
using PlexaRunnerEngine::BoosterListData;
using PlexaRunnerEngine::BoosterManager;
using PlexaRunnerEngine::GameBoosterData;
using PlexaRunnerEngine::ItemData;
using PlexaRunnerEngine::ItemListData;
using PlexaRunnerEngine::ItemsManager;
using PlexaRunnerEngine::StoreItemListData;

TEST(Catalogues, ListsReadOnlyInTheirDoublyNestedForm) {
    auto boosters = BoosterListData().Deserialize(std::string(
        R"({"boosters":{"boosters":[{"id":"Shield","quantity":"1"},{"id":"Shield","quantity":"2"},7]}})"));
    ASSERT_TRUE(boosters);
    // Both elements have the id "Shield"; the later one replaces the earlier, so the quantity is 2
    // and not 1.
    EXPECT_EQ(boosters->Boosters.Find("Shield")->Quantity, 2);
    // An element that is not a map is filed under the empty id with a new record's values.
    ASSERT_TRUE(boosters->Boosters.Find(""));
    EXPECT_EQ(boosters->Boosters.Find("")->Uses, 1);
    // A field left out of a map reads as 0 and does not keep the new record's value, which for
    // Uses is 1.
    EXPECT_EQ(boosters->Boosters.Find("Shield")->Uses, 0);
    // Rejected here are a list with only one level of nesting and, on the next line, a correctly
    // nested list with no elements.
    EXPECT_FALSE(BoosterListData().Deserialize(std::string(R"({"boosters":[{"id":"Shield"}]})")));
    EXPECT_FALSE(BoosterListData().Deserialize(std::string(R"({"boosters":{"boosters":[]}})")));
    // Empty text still gives a booster record, whereas an item record refuses it, as checked
    // further down.
    EXPECT_TRUE(BoosterData().Deserialize(std::string()));

    auto items = ItemListData().Deserialize(std::string(R"({"items":{"items":[{"id":"Coin1"}]}})"));
    ASSERT_TRUE(items);
    // The same rule as for the boosters' Uses: the missing percentage becomes 0, although a new
    // ItemData starts at 0.1.
    EXPECT_FLOAT_EQ(items->Items.Find("Coin1")->Percentage, 0.f);
    EXPECT_FLOAT_EQ(ItemData().Percentage, 0.1f);
    EXPECT_FALSE(ItemData().Deserialize(std::string()));
    // The data controller adds the outer tag.
    auto again = ItemListData().Deserialize(R"({"items":)" + items->Serialize() + "}");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Serialize(), items->Serialize());
}

// Unlike the catalogues, the store item list holds its array directly under its tag.
TEST(Catalogues, TheStoreItemListReadsItsArrayOnlyDirectlyUnderItsTag) {
    auto list = StoreItemListData().Deserialize(std::string(
        R"({"storeitem":[{"id":"lives_01","amount":"5"},7,{"id":"Shield"},{"id":"lives_01","amount":"3"}]})"));
    ASSERT_TRUE(list);
    // Four elements leave two entries: the 7 is dropped, not filed under an empty id as in the
    // booster list, and the second "lives_01" replaces the first.
    ASSERT_EQ(list->Items.size(), 2u);
    // The entries keep the order in which their ids first came, and a replaced one keeps its
    // place. Sorted by character code, "Shield" would come before "lives_01".
    EXPECT_EQ(list->Items.begin()->first, "lives_01");
    EXPECT_EQ(list->Items.Find("lives_01")->Amount, 3);
    auto again = StoreItemListData().Deserialize(list->Serialize());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Serialize(), list->Serialize());
    // Refused in turn: an empty array, the doubly nested form the other lists need, a tag spelt
    // differently and an object without the tag.
    for (const char* text : {R"({"storeitem":[]})", R"({"storeitem":{"storeitem":[{"id":"a"}]}})",
                             R"({"stritems":[{"id":"a"}]})", "{}"})
        EXPECT_FALSE(StoreItemListData().Deserialize(std::string(text))) << text;
}

TEST(Catalogues, AGameBoosterRecordReadsEveryElementOfItsList) {
    auto record = GameBoosterData().Deserialize(std::string(
        R"({"boostersdata":{"id":"pre_run","boosters":[{"id":"Shield","quantity":"2"},7]}})"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Id, "pre_run");
    // This list is a plain sequence, so the 7 keeps its position as the second booster.
    ASSERT_EQ(record->Boosters.size(), 2u);
    EXPECT_EQ(record->Boosters[0]->Quantity, 2);
    // An element that is not a map is a booster with a new record's values.
    EXPECT_EQ(record->Boosters[1]->Uses, 1);
    auto again = GameBoosterData().Deserialize(record->Serialize());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Serialize(), record->Serialize());
    // Neither the outer tag nor the booster list is needed: the record is still made and its list
    // is empty.
    auto withoutList = GameBoosterData().Deserialize(std::string(R"({"id":"none"})"));
    ASSERT_TRUE(withoutList);
    EXPECT_TRUE(withoutList->Boosters.empty());
}

TEST(Catalogues, ThePackagedCataloguesLoadThroughTheirManagers) {
    testing::ProfileScene scene;
    ItemsManager* items = ItemsManager::Instance();
    // Asked before any Init, the catalogue loads first.
    auto all = items->GetAllCollectibles();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 20u);
    EXPECT_TRUE(items->IsInitialized);
    ASSERT_TRUE(items->GetItem("Defense3"));
    EXPECT_EQ(items->GetItem("Defense3")->Type,
              static_cast<int>(PlexaRunnerEngine::ItemType::Defence));
    // An empty id and an unknown one both give no item, so callers have to test the result before
    // using it.
    EXPECT_FALSE(items->GetItem(""));
    EXPECT_FALSE(items->GetItem("Nothing"));
    // Each record's template carries the run item of its type, under the record's id; the
    // experience items have no effect of their own yet.
    using PlexaRunnerEngine::GameItem;
    using PlexaRunnerEngine::ItemType;
    // Each check yields true only if the cast succeeds. A record whose type has no entry here
    // makes at() throw below, which fails the test, so a new item type in the catalogue needs its
    // line in this map.
    const std::map<ItemType, std::function<bool(GameItem*)>> classOfType = {
        {ItemType::Attack, [](GameItem* i) { return dynamic_cast<AttackCollectibleItem*>(i); }},
        {ItemType::Defence, [](GameItem* i) { return dynamic_cast<DefenseCollectibleItem*>(i); }},
        {ItemType::Coins, [](GameItem* i) { return dynamic_cast<CoinsCollectibleItem*>(i); }},
        {ItemType::Exp, [](GameItem* i) { return dynamic_cast<ExperienceCollectibleItem*>(i); }},
        {ItemType::Time, [](GameItem* i) { return dynamic_cast<RechargeTimeCollectibleItem*>(i); }},
    };
    for (const auto& record : *all) {
        SCOPED_TRACE(record->Id);
        // The record holds only the last part of the path; ITEMS_PATH is put in front of it to
        // find the template.
        platform::GameObject* source = platform::Resources::LoadTemplate(
            std::string(ItemsManager::ITEMS_PATH) + record->PrefabPath);
        ASSERT_NE(source, nullptr);
        auto* item = source->GetComponent<GameItem>();
        ASSERT_NE(item, nullptr);
        // The id is stored twice, in the catalogue and in the template, and the two must be
        // changed together.
        EXPECT_EQ(item->Id, record->Id);
        EXPECT_TRUE(classOfType.at(static_cast<ItemType>(record->Type))(item));
    }

    BoosterManager* boosters = BoosterManager::Instance();
    boosters->Init(false);
    EXPECT_EQ(boosters->GetAllBoosters().size(), 3u);
    ASSERT_TRUE(boosters->GetBooster("CoinMagnet"));
    EXPECT_GT(boosters->GetBooster("CoinMagnet")->TimeDuration, 0.f);
    EXPECT_FALSE(boosters->GetBooster("Rocket"));
}

}  // namespace
}  // namespace Vorta
