/*
 * Tests how scene components and records are turned into each other, and how two sorts of
 * enumeration are read. SerializableUtils fits a list of components to a list of records and back,
 * while an Achievement copies its fields to and from one record. Enums reads a C++ enum by name
 * and value. ScriptableEnum takes its strings from a JSON asset, for which the tests register a
 * type of their own and write the file to a temporary resource folder before opening a world on
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/Achievement.h"
#include "PlexaRunnerEngine/data/EnemyType.h"
#include "PlexaRunnerEngine/data/Enums.h"
#include "PlexaRunnerEngine/data/ScriptableEnum.h"
#include "PlexaRunnerEngine/data/SerializableUtils.h"
#include "PlexaRunnerEngine/data/WinCondition.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {

// An asset-backed enumeration of the tests' own.
class WeatherEnum : public ScriptableEnum<WeatherEnum> {
    PLATFORM_TYPE(WeatherEnum, ScriptableEnum<WeatherEnum>)
};

}  // namespace PlexaRunnerEngine

// The registered name has to equal the "type" in the JSON written below, as this is how the asset
// finds its class.
PLATFORM_REGISTER(PlexaRunnerEngine::WeatherEnum, "Tests.Data.WeatherEnum") {
    // Ties the member to the key "values" in the asset; without it the strings would not reach the
    // object.
    type.Field("values", &PlexaRunnerEngine::WeatherEnum::values);
}

namespace PlexaRunnerEngine {
namespace {

using platform::Ref;
using platform::testing::TestWorld;

std::shared_ptr<WinConditionData> Condition(const std::string& id, int quantity) {
    auto condition = std::make_shared<WinConditionData>();
    condition->Id = id;
    condition->Quantity = quantity;
    return condition;
}

TEST(SerializableUtils, FittingComponentsToRecordsReusesReplacesAndAppends) {
    TestWorld world;
    platform::GameObject* parent = world.Create("Conditions");
    std::vector<Ref<WinCondition>> components = {
        world.Create("kept", parent)->AddComponent<WinCondition>(),
        world.Create("destroyed", parent)->AddComponent<WinCondition>(),
        world.Create("beyond", parent)->AddComponent<WinCondition>(),
    };
    // The list keeps its second entry, whose object is now gone. That slot has to be told apart
    // from a live one and filled again.
    platform::Object::DestroyImmediate(components[1]->gameObject());

    // Three components, four records: the first is refilled, the destroyed one and the one
    // past the end are made anew; a component past the records would stay.
    auto records =
        std::vector{Condition("a", 1), Condition("b", 2), Condition("c", 3), Condition("d", 4)};
    auto fitted =
        SerializableUtils::DeserializeList(records, components, parent->transform(), "Condition");
    ASSERT_EQ(fitted.size(), 4u);
    EXPECT_EQ(fitted[0]->gameObject()->name(), "kept");
    // A newly made object is named by the given prefix and its position in the list, so slot 1
    // gives "Condition1". Reused objects keep their names.
    EXPECT_EQ(fitted[1]->gameObject()->name(), "Condition1");
    EXPECT_EQ(fitted[2]->gameObject()->name(), "beyond");
    EXPECT_EQ(fitted[3]->gameObject()->name(), "Condition3");
    EXPECT_EQ(fitted[3]->transform()->parent(), parent->transform());
    std::vector<std::string> ids;
    // Reads the components back into records. Joining id and quantity, as in "a1", checks both
    // values and their order at once.
    for (const auto& record : SerializableUtils::SerializeList<WinConditionData>(fitted))
        ids.push_back(record->Id.value_or("") + std::to_string(record->Quantity));
    EXPECT_EQ(ids, (std::vector<std::string>{"a1", "b2", "c3", "d4"}));

    // No records leave the components where they are.
    EXPECT_TRUE(SerializableUtils::DeserializeList(std::vector<std::shared_ptr<WinConditionData>>{},
                                                   components, parent->transform(), "Condition")
                    .empty());
    // Four and not three, because the first call extended the caller's own list. The call without
    // records neither shortens nor clears it.
    EXPECT_EQ(components.size(), 4u);
}

TEST(DataComponent, AchievementCopiesCommonAndOwnFields) {
    TestWorld world;
    auto* achievement = world.Create("Jumper")->AddComponent<Achievement>();
    achievement->Id = "Jumper";
    achievement->ImagePath = "icons/jump";
    achievement->Type = 2;
    achievement->PrizeId = "p1";
    auto data = achievement->ToData();
    // The numeric type is written as the string "2". The whole text is compared, so the order of
    // the keys counts too.
    EXPECT_EQ(data->Serialize(),
              R"({"id":"Jumper","image":"icons/jump","type":"2","prizeid":"p1"})");

    auto* copy = world.Create("copy")->AddComponent<Achievement>();
    copy->FromData(data);
    // A null record is ignored, and the values copied just before must still be there.
    copy->FromData(nullptr);
    EXPECT_EQ(copy->Id, "Jumper");
    EXPECT_EQ(copy->ImagePath, "icons/jump");
    EXPECT_EQ(copy->PrizeId, "p1");
}

TEST(Enums, NamesAndValuesInValueOrder) {
    EXPECT_EQ(Enums::GetEnumNames<EnemyType>(),
              (std::vector<std::string>{"Base", "Flyer", "BaseShooter", "FlyerShooter"}));
    EXPECT_EQ(Enums::GetEnumIntValues<EnemyType>(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Enums::GetStringForEnumValue<EnemyType>(2), "BaseShooter");
    // A value without a name gives an empty string and no error.
    EXPECT_EQ(Enums::GetStringForEnumValue<EnemyType>(9), "");
}

TEST(ScriptableEnum, FoundUnderEnumsAndLookedUpByIndex) {
    platform::TempDataFolder resources;
    std::filesystem::create_directories(resources.Path() / "Enums");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // world opens the folder.
    std::ofstream(resources.Path() / "Enums/Weather.json")
        << R"({"type":"Tests.Data.WeatherEnum","fields":{"values":["Sunny","","Stormy","Sunny"]}})";
    TestWorld world(resources.Path());
    WeatherEnum* weather = WeatherEnum::Instance();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(WeatherEnum::Instance(), weather);
    EXPECT_EQ(weather->GetEnumFromString("Stormy"), 2);
    // "Sunny" stands at positions 0 and 3, and the first match wins.
    EXPECT_EQ(weather->GetEnumFromString("Sunny"), 0);
    // An empty string is listed at position 1, yet looking it up gives -1, the same as an unknown
    // name.
    EXPECT_EQ(weather->GetEnumFromString(""), -1);
    EXPECT_EQ(weather->GetEnumFromString("Foggy"), -1);
    EXPECT_EQ(weather->GetStringFromEnum(2), "Stormy");
    // Four entries make 3 the last valid index, so 4 and -1 fall just outside on either side.
    EXPECT_EQ(weather->GetStringFromEnum(4), std::nullopt);
    EXPECT_EQ(weather->GetStringFromEnum(-1), std::nullopt);
    // Positions are counted without regard to content, so the empty and the repeated entry each
    // keep a number.
    EXPECT_EQ(weather->GetIntArray(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ScriptableEnum, NoneWithoutAnAsset) {
    platform::TempDataFolder resources;
    TestWorld world(resources.Path());
    // A missing asset gives null and no empty enumeration, so callers must check before a look-up.
    EXPECT_EQ(WeatherEnum::Instance(), nullptr);
}

}  // namespace
}  // namespace PlexaRunnerEngine
