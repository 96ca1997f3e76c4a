/*
 * Builds components from small JSON templates and compares the data records they give with the
 * authored fields. A store item and a booster go one way, from template to record through ToData.
 * An item goes both ways, filled from a record by FromData and then read back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PlexaRunnerEngine/data/Booster.h"
#include "PlexaRunnerEngine/data/BoostersContainer.h"
#include "PlexaRunnerEngine/data/Item.h"
#include "PlexaRunnerEngine/data/Store.h"
#include "game/flow/VortaStoreItem.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

TEST(AuthoredCatalogues, TemplatesWriteTheCatalogueRecords) {
    platform::testing::TestWorld world;
    platform::GameObject* store = world.Instantiate(R"({"name":"Store","components":[
        {"type":"PlexaRunnerEngine.Store","fields":{"StoreItems":[{"ref":2}]}},
        {"type":"Vorta.VortaStoreItem","id":2,"fields":{"Id":"pack","Type":4,"HardPrice":20,
          "Amount":1,"Content":["coins_01","Shield"]}}]})");
    ASSERT_TRUE(store);
    // The entry {"ref":2} resolves to the component on the same object whose id is 2, so items[0]
    // is the "pack" item.
    const auto& items = store->GetComponent<PlexaRunnerEngine::Store>()->StoreItems;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0]->UseHardCoins());
    // Numbers and the owned flag are written as text, and the soft prize the template leaves out
    // comes back as "0".
    EXPECT_EQ(
        items[0]->ToData()->Serialize(),
        R"({"id":"pack","prize":"0","hard_prize":"20","amount":"1","type":"4","owned":"False",)"
        R"("content":["coins_01","Shield"]})");

    platform::GameObject* boosters = world.Instantiate(R"({"name":"Boosters","components":[
        {"type":"PlexaRunnerEngine.BoostersContainer","fields":{"Boosters":[{"ref":2}]}},
        {"type":"PlexaRunnerEngine.Booster","id":2,"fields":{"Id":"CoinMagnet","Type":2,"Percentage":0.5}}]})");
    ASSERT_TRUE(boosters);
    auto booster =
        boosters->GetComponent<PlexaRunnerEngine::BoostersContainer>()->Boosters[0]->ToData();
    EXPECT_EQ(booster->Id, "CoinMagnet");
    EXPECT_FLOAT_EQ(booster->Percentage, 0.5f);
    EXPECT_FLOAT_EQ(booster->TimeDuration, 0.f);

    auto record = std::make_shared<PlexaRunnerEngine::ItemData>();
    record->Id = "Defense2";
    record->PrefabPath = "DefenseCollectibleItem2";
    record->Type = 1;
    record->Quantity = 2;
    auto* item = world.Create("Item")->AddComponent<PlexaRunnerEngine::Item>();
    item->FromData(record);
    // A null record leaves the item as it was, so the comparison below still sees the values from
    // the call before.
    item->FromData(nullptr);
    EXPECT_EQ(item->ToData()->Serialize(), record->Serialize());
}

}  // namespace
}  // namespace Vorta
