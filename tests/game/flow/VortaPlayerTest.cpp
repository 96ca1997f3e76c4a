/*
 * Converts the player component to its serialized record and back, and compares the texts. The
 * first half builds a component from authored JSON, turns it into a record with ToData and checks
 * the exact output. The second half reads a packaged record, fits it onto an empty component with
 * FromData and expects ToData to give the same text again, so the two methods must stay exact
 * counterparts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/flow/VortaPlayer.h"
#include "game/flow/VortaPlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

TEST(VortaPlayer, TheAuthoredSeedBecomesTheRecordAndBack) {
    platform::testing::TestWorld world;
    // The "ref" numbers point to the "id" of components on the child objects, so the character and
    // the item are linked by reference instead of being nested in the player's own fields.
    platform::GameObject* seed = world.Instantiate(R"({"name":"Seed","components":[
        {"type":"Vorta.VortaPlayer","fields":{"Id":"p","SoftCoins":100,"Lives":3,
          "Team":["Pyrokin","Quadrox","Mechlin"],"Characters":[{"ref":2}],"Inventory":[{"ref":3}],
          "Shiftcore":{"Level":1,"Exp":0.5}}}],
      "children":[
        {"name":"Character 0","components":[{"type":"PlexaRunnerEngine.PlayerCharacterLevel","id":2,
          "fields":{"CharacterId":"Pyrokin","Level":2,"Exp":4,"Inventory":["Coin1"]}}]},
        {"name":"Inventory 0","components":[{"type":"PlexaRunnerEngine.PlayerCollectibleItem","id":3,
          "fields":{"Id":"Coin1","GameItemId":"Coin1","MaxUsages":2}}]}]})");
    ASSERT_TRUE(seed);
    auto data =
        std::dynamic_pointer_cast<VortaPlayerData>(seed->GetComponent<VortaPlayer>()->ToData());
    ASSERT_TRUE(data && data->Shiftcore);
    // Numbers are written as strings and booleans as "False"; the hard coins, which the seed
    // leaves out, come out as "0", and MaxUsages 2 is written under "usages".
    EXPECT_EQ(
        data->Serialize(),
        R"({"id":"p","s_coins":"100","h_coins":"0","lives":"3","team":["Pyrokin","Quadrox","Mechlin"],)"
        R"("chars":[{"id":"Pyrokin","level":"2","exp":"4","inventory":["Coin1"]}],)"
        R"("inv":[{"id":"Coin1","gameid":"Coin1","usages":"2","equip":"False"}],)"
        R"("shiftcore":{"level":"1","exp":"0.5"}})");

    // The packaged record fitted onto a bare component makes one child per entry.
    auto packaged = std::dynamic_pointer_cast<VortaPlayerData>(VortaPlayerData().Deserialize(
        platform::Resources::LoadText("GameData/playerdata").value_or("")));
    auto* bare = world.Create("Bare")->AddComponent<VortaPlayer>();
    bare->Shiftcore = std::make_shared<PlayerShiftcore>();
    bare->FromData(packaged);
    EXPECT_EQ(bare->Characters.size(), 12u);
    EXPECT_EQ(bare->Inventory.size(), 20u);
    EXPECT_EQ(bare->Levels.size(), 0u);
    // Children are numbered from 0, so index 3 bears the name "Character 3".
    EXPECT_EQ(bare->Characters[3]->gameObject()->name(), "Character 3");
    EXPECT_EQ(bare->Shiftcore->Level, 1);
    EXPECT_EQ(bare->ToData()->Serialize(), packaged->Serialize());
}

}  // namespace
}  // namespace Vorta
