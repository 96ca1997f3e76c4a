/*
 * Checks how device levels are read from the table, how experience and level changes reach the
 * player's stored record, and how a hero's device picks up its times. The first tests feed a
 * ShiftcoreDataController and let the manager load from it, with a forced Init needed to replace a
 * table already held. The player tests use a profile scene and read the stored record back after
 * each call. The last one sets the player and table directly, then initialises the device again
 * for each level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/flow/VortaPlayerData.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerController.h"
#include "game/progression/ShiftcoreDataController.h"
#include "game/progression/ShiftcoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

class ShiftcoreManagerTest : public ::testing::Test {
  protected:
    ShiftcoreManagerTest() {
        data = world.Create("DataManager")->AddComponent<PlexaRunnerEngine::DataManager>();
        // The controller sits on a child of the data manager's object, so destroying that object
        // takes both away.
        controller =
            world.Create("Shiftcore", data->gameObject())->AddComponent<ShiftcoreDataController>();
        controller->ControllerType = static_cast<int>(VortaDataControllerType::Shiftcore);
        // The manager is the shared instance and not one made by this fixture, so tests reach
        // their table through Init.
        manager = ShiftcoreManager::Instance();
    }

    platform::testing::TestWorld world;
    PlexaRunnerEngine::DataManager* data = nullptr;
    ShiftcoreDataController* controller = nullptr;
    ShiftcoreManager* manager = nullptr;
};

TEST_F(ShiftcoreManagerTest, ThePackagedTableGivesOneRecordPerLevelFromLevelOne) {
    manager->Init(false);
    const int levels = manager->GetMaxShiftcoreLevel();
    // Asserted so that the checks on the last level below really look at another record than the
    // first.
    ASSERT_GT(levels, 1);

    auto first = manager->GetLevelData(1, "Shiftcore");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Level, 1);
    EXPECT_FLOAT_EQ(first->ExpToNextLevel, 500.f);
    EXPECT_FLOAT_EQ(first->TransformationTime, 20.f);
    EXPECT_FLOAT_EQ(first->RechargeingTimeUIPercentage, 0.2f);
    EXPECT_EQ(manager->GetLevelData(levels, "Shiftcore")->Level, levels);
    // Levels run from 1 to the maximum, so 0 and one past the end give null, as does an id the
    // table does not have. There is no fallback to the nearest level.
    for (auto [level, id] :
         {std::pair{0, "Shiftcore"}, {levels + 1, "Shiftcore"}, {1, ""}, {1, "Omnitrix"}}) {
        SCOPED_TRACE(std::to_string(level) + " " + id);
        EXPECT_EQ(manager->GetLevelData(level, id), nullptr);
    }
}

TEST_F(ShiftcoreManagerTest, ALoadedTableIsKeptUnlessAReloadIsForced) {
    manager->Init(false);
    // Holding the pointer lets the test compare identity: the unforced load must return this same
    // table although the controller's text has changed.
    auto table = manager->ShiftcoreData;
    // The level is given as text and is still read as the number 2. The first entry is empty and
    // names no level, yet it is found as level 1.
    controller->SetData(
        R"({"shiftcore":{"shiftcore":[{"id":"Shiftcore","levels":[{}, {"level":"2"}]}]}})");

    EXPECT_EQ(manager->LoadAllShiftcore(false), table);
    manager->Init(true);
    EXPECT_EQ(manager->GetMaxShiftcoreLevel(), 2);
    // An empty level object reads with the record's defaults, a partial one with zeros.
    auto empty = manager->GetLevelData(1, "Shiftcore");
    auto partial = manager->GetLevelData(2, "Shiftcore");
    ASSERT_TRUE(empty && partial);
    EXPECT_FLOAT_EQ(empty->RechargingTime, 5.f);
    EXPECT_FLOAT_EQ(empty->TransformationTime, 20.f);
    EXPECT_FLOAT_EQ(empty->Randomness, 0.5f);
    EXPECT_EQ(partial->Level, 2);
    EXPECT_FLOAT_EQ(partial->TransformationTime, 0.f);
    EXPECT_FLOAT_EQ(partial->Randomness, 0.f);
}

TEST_F(ShiftcoreManagerTest, UnreadableOrMissingDataLeavesNoLevels) {
    // A good table is loaded first, so the loop also shows that a forced reload drops it when the
    // new text yields nothing.
    manager->Init(false);
    // The three texts are an empty list, an array where an object is expected, and a string in
    // place of the inner object. They end alike: no record, and a maximum of -1 rather than 0.
    for (const char* text :
         {R"({"shiftcore":{"shiftcore":[]}})", R"([1, 2])", R"({"shiftcore":"levels"})"}) {
        SCOPED_TRACE(text);
        controller->SetData(text);
        manager->Init(true);
        EXPECT_EQ(manager->GetLevelData(1, "Shiftcore"), nullptr);
        EXPECT_EQ(manager->GetMaxShiftcoreLevel(), -1);
    }
    // Takes away the source itself, controller included, so the last reload has nothing to read
    // from and must still come out at -1.
    platform::Object::DestroyImmediate(data->gameObject());
    manager->Init(true);
    EXPECT_EQ(manager->GetMaxShiftcoreLevel(), -1);
}

// The player's device as the stored record holds it after each step.
TEST(ShiftcoreManagerPlayer, ExperienceAddsUpAndGoingUpALevelStartsItAfresh) {
    testing::ProfileScene scene;
    scene.Players();
    ShiftcoreManager* manager = ShiftcoreManager::Instance();
    ASSERT_TRUE(manager->GetPlayerShiftcoreLevelData());

    // The same 12 is added twice and the stored value is read after each call, so 24 shows that
    // experience adds up and that every step is saved.
    for (float stored : {12.f, 24.f}) {
        manager->AddExperience(12.f);
        EXPECT_FLOAT_EQ(scene.Stored()->Shiftcore->Exp, stored);
    }
    // The new level is taken from the record passed in. Its other fields keep their defaults, as
    // the stored record is checked for the level and experience alone.
    auto next = std::make_shared<ShiftcoreLevelData>();
    next->Level = 3;
    manager->GoUpLevel(next, ShiftcoreManager::SHIFTCORE_ID);
    EXPECT_EQ(scene.Stored()->Shiftcore->Level, 3);
    EXPECT_FLOAT_EQ(scene.Stored()->Shiftcore->Exp, 0.f);

    manager->AddExperience(5.f);
    // Without a next level nothing changes: the 5 points just added are kept, where a real step up
    // would have reset them to 0.
    manager->GoUpLevel(nullptr, ShiftcoreManager::SHIFTCORE_ID);
    EXPECT_EQ(scene.Stored()->Shiftcore->Level, 3);
    EXPECT_FLOAT_EQ(scene.Stored()->Shiftcore->Exp, 5.f);
}

TEST(ShiftcoreManagerPlayer, APlayerWithoutADeviceRecordIsLeftAsItWas) {
    testing::ProfileScene scene;
    VortaPlayerManager* players = scene.Players();
    // Taken before the player in memory loses its device, so that a save made by either call below
    // would show up as a difference from this text.
    const std::string before = scene.Stored()->Serialize();
    players->VortaPlayer()->Shiftcore = nullptr;
    ShiftcoreManager* manager = ShiftcoreManager::Instance();

    EXPECT_EQ(manager->GetPlayerShiftcoreLevelData(), nullptr);
    manager->AddExperience(12.f);
    manager->GoUpLevel(std::make_shared<ShiftcoreLevelData>(), ShiftcoreManager::SHIFTCORE_ID);
    EXPECT_FALSE(players->VortaPlayer()->Shiftcore);
    EXPECT_EQ(scene.Stored()->Serialize(), before);
}

// The hero's device takes its times from the player's device level, and keeps its own where
// the table has no such level.
TEST(ShiftcoreManagerPlayer, TheDeviceOfARunTakesThePlayersLevel) {
    testing::HeroTrack track(100.f);
    // The player and the table are set before the hero is spawned, since the hero's device reads
    // both when it is initialised.
    VortaPlayerManager::Instance()->SetPlayer(VortaPlayerData().Deserialize(
        platform::Resources::LoadText("GameData/playerdata").value_or("")));
    ShiftcoreManager::Instance()->ShiftcoreData = ShiftcoreListData().Deserialize(
        platform::Resources::LoadText("GameData/shiftcoreData").value_or(""));
    track.SpawnHero();
    TransformationManager* device = track.hero->TransformationManager.Get();
    ASSERT_TRUE(device);
    struct Case {
        int level;
        float transform, recharge, mid;
    };
    // Levels 2 and 5 are in the table and replace all three values. Levels 6 and 0 are not, so the
    // device keeps the 11, 3 and 0.25 it is given below.
    for (const Case& c : {Case{2, 25.f, 8.f, 0.55f}, Case{5, 40.f, 5.f, 0.7f},
                          Case{6, 11.f, 3.f, 0.25f}, Case{0, 11.f, 3.f, 0.25f}}) {
        SCOPED_TRACE(c.level);
        VortaPlayerManager::Instance()->VortaPlayer()->Shiftcore->Level = c.level;
        // The device is reused, so its values are put back before each case. Otherwise level 6
        // would still show the 40, 5 and 0.7 taken from level 5.
        device->TransformationTime = 11.f;
        device->RechargeTime = 3.f;
        device->MidRechargePercentage = 0.25f;
        device->Init(false);
        EXPECT_FLOAT_EQ(device->TransformationTime, c.transform);
        EXPECT_FLOAT_EQ(device->RechargeTime, c.recharge);
        EXPECT_FLOAT_EQ(device->MidRechargePercentage, c.mid);
    }
}

}  // namespace
}  // namespace Vorta
