/*
 * Checks the win condition's JSON text and its passage between component and record. The main
 * concern is the optional list of enemy types, which may be filled, empty or absent. Numbers are
 * written as strings in the text, and enemy types travel as ints in the record but as enum values
 * in the component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/track/VortaWinCondition.h"
#include "game/track/VortaWinConditionData.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::EnemyType;

// The record is what Deserialize returns, not the temporary it is called on. The cast gives null
// if that is of another type.
std::shared_ptr<VortaWinConditionData> Read(const std::string& text) {
    return std::dynamic_pointer_cast<VortaWinConditionData>(
        VortaWinConditionData().Deserialize(text));
}

// An empty list and an absent one give the same text, so the difference is lost in writing: both
// read back as absent.
TEST(VortaWinConditionData, EnemyTypesAreWrittenOnlyWhenThereAreSome) {
    VortaWinConditionData condition;
    condition.Id = "c2";
    condition.Type = 5;
    condition.Quantity = 10;
    condition.ValidEnemyTypes = std::vector<int>{1, 3};
    EXPECT_EQ(condition.Serialize(),
              R"({"id":"c2","type":"5","qty":"10","valid_enemies":["1","3"]})");
    condition.ValidEnemyTypes = std::vector<int>{};
    EXPECT_EQ(condition.Serialize(), R"({"id":"c2","type":"5","qty":"10"})");
    condition.ValidEnemyTypes = std::nullopt;
    EXPECT_EQ(condition.Serialize(), R"({"id":"c2","type":"5","qty":"10"})");
}

TEST(VortaWinConditionData, Reading) {
    // The unreadable "x" is skipped and its neighbours keep their order.
    auto full = Read(R"({"id":"c2","type":"5","qty":"10","valid_enemies":["1","x","3"]})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Id, "c2");
    EXPECT_EQ(full->Quantity, 10);
    EXPECT_EQ(full->ValidEnemyTypes, (std::vector<int>{1, 3}));

    auto without = Read(R"({"type":"4"})");
    ASSERT_TRUE(without);
    EXPECT_EQ(without->ValidEnemyTypes, std::nullopt);

    // The enemy types are never looked for under the tag.
    auto wrapped = Read(R"({"win_cond":{"id":"c1","type":"4","qty":"5","valid_enemies":["2"]}})");
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->Id, "c1");
    EXPECT_EQ(wrapped->Type, 4);
    EXPECT_EQ(wrapped->Quantity, 5);
    EXPECT_EQ(wrapped->ValidEnemyTypes, std::nullopt);

    // Unlike the framework's, the game's reader always gives a record.
    auto broken = Read(R"({"win_cond":"x"})");
    ASSERT_TRUE(broken);
    // Without a readable quantity the record holds 1.
    EXPECT_EQ(broken->Quantity, 1);
}

TEST(VortaWinCondition, ComponentAndRecordCarryTheEnemyTypes) {
    platform::testing::TestWorld world;
    auto* component = world.Create("Condition")->AddComponent<VortaWinCondition>();
    component->Id = "kills";
    component->Type = 5;
    component->Quantity = 3;
    component->ValidEnemyTypes = {EnemyType::Flyer, EnemyType::FlyerShooter};
    auto data = std::dynamic_pointer_cast<VortaWinConditionData>(component->ToData());
    ASSERT_TRUE(data);
    // Flyer is 1 and FlyerShooter is 3 in the record.
    EXPECT_EQ(data->ValidEnemyTypes, (std::vector<int>{1, 3}));

    auto* copy = world.Create("Copy")->AddComponent<VortaWinCondition>();
    // Filled beforehand, so the last check shows that an absent list clears the old entries and
    // does not leave them.
    copy->ValidEnemyTypes = {EnemyType::Base};
    data->ValidEnemyTypes = std::nullopt;
    copy->FromData(data);
    EXPECT_EQ(copy->Id, "kills");
    EXPECT_TRUE(copy->ValidEnemyTypes.empty());
}

}  // namespace
}  // namespace Vorta
