/*
 * Checks how an environment record is read and written, and that an object instantiated from a
 * template stands on its own: its references lead to its own components and it holds its own
 * environment record.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/track/EnvironmentData.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

using platform::testing::TestWorld;

TEST(EnvironmentData, ReadsWithOrWithoutItsTagAndWritesItsId) {
    const EnvironmentData reader;
    EXPECT_EQ(reader.Deserialize(std::string(R"({"env":{"id":"Forest"}})"))->Id, "Forest");
    EXPECT_EQ(reader.Deserialize(std::string(R"({"id":"Forest"})"))->Id, "Forest");
    // An id of the wrong type still gives a record, with an empty id. The three inputs after it,
    // an empty object, a tag holding a number and an array, give no record at all, so callers must
    // check for null.
    EXPECT_EQ(reader.Deserialize(std::string(R"({"id":3})"))->Id, "");
    EXPECT_EQ(reader.Deserialize(std::string(R"({})")), nullptr);
    EXPECT_EQ(reader.Deserialize(std::string(R"({"env":7})")), nullptr);
    EXPECT_EQ(reader.Deserialize(std::string(R"([1])")), nullptr);

    EnvironmentData forest;
    forest.Id = "Forest";
    EXPECT_EQ(forest.Serialize(), R"({"id":"Forest"})");
    // An empty id is left out of the text, which then reads back as null rather than as an empty
    // record.
    EXPECT_EQ(EnvironmentData().Serialize(), "{}");
}

// The numbers under "id" are local to the template: {"ref": 2} links Config to the component with
// id 2, and {"ref": 3} links CollisionConfig to the one with id 3.
constexpr const char* kObstacleTemplate = R"({
  "name": "Obstacle", "id": 1,
  "components": [
    {"type": "PlexaRunnerEngine.ModuleObject", "fields": {
       "Config": {"ref": 2}, "CollisionConfig": {"ref": 3}, "DisableColliderOnCollide": false}},
    {"type": "PlexaRunnerEngine.ModuleObjectConfig", "id": 2, "fields": {
       "Id": "MO_Rock", "ObjectType": 4, "Environment": {"Id": "Forest"}, "MinLevel": 2}},
    {"type": "PlexaRunnerEngine.CollisionConfig", "id": 3,
     "fields": {"DefaultCollisionAction": "Hurt"}},
    {"type": "BoxCollider"}
  ]
})";

TEST(ModuleObject, ATemplateCopyKeepsItsOwnConfigurationAndEnvironment) {
    TestWorld world;
    platform::GameObject* original = world.LoadTemplate(kObstacleTemplate);
    ASSERT_NE(original, nullptr);
    auto* copy = platform::Object::Instantiate(original)->GetComponent<ModuleObject>();
    ASSERT_NE(copy, nullptr);

    ASSERT_TRUE(copy->Config);
    EXPECT_EQ(copy->Config->gameObject(), copy->gameObject()) << "references point into the copy";
    EXPECT_EQ(copy->Config->Id, "MO_Rock");
    EXPECT_EQ(copy->Config->ObjectType, 4);
    EXPECT_EQ(copy->Config->MinLevel, 2);
    EXPECT_EQ(copy->Config->MinHeight, 3) << "unset size classes keep the component's default";
    ASSERT_TRUE(copy->Config->Environment);
    EXPECT_EQ(copy->Config->Environment->Id, "Forest");
    // Compares pointers: the ids are equal, but the copy has its own record, so changing it leaves
    // the template as it was.
    EXPECT_NE(copy->Config->Environment, original->GetComponent<ModuleObjectConfig>()->Environment);
    EXPECT_EQ(copy->CollisionConfig->DefaultCollisionAction, CollisionAction::Hurt);
    EXPECT_FALSE(copy->DisableColliderOnCollide);
    // No template field sets Collider, yet the copy has one; the BoxCollider is the one collider
    // component in the template.
    EXPECT_TRUE(copy->Collider);
}

}  // namespace
}  // namespace PlexaRunnerEngine
