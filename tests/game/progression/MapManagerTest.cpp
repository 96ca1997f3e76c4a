/*
 * Checks the map records that tie ranges of levels to map templates. Most tests build a MapRig,
 * extend its MapList where needed and call Player, which stores the results and sets the managers
 * up; the MapManager is then asked for records, paths, unlock states and map instances. The last
 * test loads the real gameplay scene instead, since the rig would bring a map manager of its own.
 * Unknown ids and levels are expected to give null or an empty path, not a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/VortaLoadingManager.h"
#include "game/progression/Map.h"
#include "game/progression/MapManager.h"
#include "game/progression/MapRig.h"
#include "game/services/SpriteProvider.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

TEST(MapCatalogue, RecordsAnswerByIdByTheLevelsChapterAndGiveTheirTemplatePath) {
    MapRig rig;
    // A second record for id 1 goes in before Player, whose last step is maps->Init(true), so the
    // manager is set up over the complete list.
    rig.maps->MapList.push_back(MapData{"1", 31, "Map_1b", SpriteAtlas::Map2, true});
    rig.Player({});
    MapManager* maps = rig.maps;

    struct Case {
        const char* levelId;
        const char* mapId;  // none: nullptr
    };
    // The packaged levels 1 to 10 are chapter 0's.
    for (const Case c : {Case{"LVL_0001", "0"}, Case{"LVL_0010", "0"}, Case{"LVL_0404", nullptr},
                         Case{"", nullptr}}) {
        SCOPED_TRACE(c.levelId);
        const MapData* map = maps->GetMapDataByLevelId(c.levelId);
        ASSERT_EQ(map != nullptr, c.mapId != nullptr);
        if (map) {
            EXPECT_EQ(map->Id, c.mapId);
        }
    }
    ASSERT_TRUE(maps->GetMapDataById("1"));
    EXPECT_EQ(maps->GetMapDataById("1")->MapPath, "Map_1b") << "a later duplicate id wins";
    EXPECT_FALSE(maps->GetMapDataById(""));
    EXPECT_FALSE(maps->GetMapDataById("7"));

    EXPECT_EQ(maps->GetMapPathById("0"), "Maps/Map_0");
    EXPECT_EQ(maps->GetMapPathById("7"), "");
    // An empty MapPath must give an empty path and not the bare "Maps/" folder that prefixing
    // alone would leave.
    const MapData noPath{"3", 76, "", SpriteAtlas::Map, false};
    EXPECT_EQ(maps->GetMapPath(&noPath), "");
    EXPECT_EQ(maps->GetMapPath(nullptr), "");
}

TEST(MapCatalogue, AMapIsUnlockedFromItsFirstLevelOnUnlessTheTopLevelIsBelowIt) {
    struct Case {
        const char* name;
        std::vector<std::string> results;
        const char* topLevel;
        int firstLevel;
        bool unlocked;
    };
    // A result on level 5 puts level 6 within reach but not 7, and without results only level 1
    // is. The top level is a second limit on top of that: with level 3 as the top, a map starting
    // at 5 stays locked although level 5 was played, and one starting at 3 is open.
    const Case cases[] = {
        {"no results, first map", {}, "", 1, true},
        {"no results, a later map", {}, "", 31, false},
        {"no results, the second level's map", {}, "", 2, false},
        {"first level reached", {MapRig::Result("LVL_0005", 1)}, "", 6, true},
        {"first level beyond reach", {MapRig::Result("LVL_0005", 1)}, "", 7, false},
        {"reached but above the top level", {MapRig::Result("LVL_0005", 1)}, "LVL_0003", 5, false},
        {"reached and at the top level", {MapRig::Result("LVL_0005", 1)}, "LVL_0003", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps one case's record with id 9 out of the next one's list.
        MapRig rig;
        rig.maps->MapList.push_back(MapData{"9", c.firstLevel, "Map_9", SpriteAtlas::Map, false});
        rig.Player(c.results, c.topLevel);
        EXPECT_EQ(rig.maps->IsMapUnlocked("9"), c.unlocked);
        EXPECT_FALSE(rig.maps->IsMapUnlocked("8")) << "a map without a record";
    }
}

TEST(MapCatalogue, InstantiatingLoadsTheMapsAtlasAndDestroyingTheMapUnloadsIt) {
    MapRig rig;
    rig.Player({});
    SpriteProvider* sprites = SpriteProvider::Instance();
    // A missing set, a missing entry, a null atlas and an empty one all count as not loaded, so
    // the check does not depend on which of these unloading leaves behind.
    auto loaded = [&] {
        return sprites->AtlasSet && sprites->AtlasSet->contains(SpriteAtlas::Map) &&
               sprites->AtlasSet->at(SpriteAtlas::Map) &&
               !sprites->AtlasSet->at(SpriteAtlas::Map)->empty();
    };
    ASSERT_FALSE(loaded());

    Map* map = rig.maps->InstantiateMapByLevelId("LVL_0003");
    ASSERT_TRUE(map);
    EXPECT_TRUE(loaded());
    EXPECT_EQ(map->Id, "0");
    EXPECT_NE(map->gameObject(), platform::Resources::LoadTemplate("Maps/Map_0"))
        << "a copy, not the template";

    platform::Object::Destroy(map->gameObject());
    // The unloading is checked a frame after Destroy, once the map's object has really gone.
    rig.scene.world.StepFrames(1);
    EXPECT_FALSE(loaded());

    rig.maps->MapList.push_back(MapData{"9", 121, "Map_9", SpriteAtlas::Map, false});
    EXPECT_FALSE(rig.maps->InstantiateMapById("9")) << "a record without a template";
    EXPECT_FALSE(rig.maps->InstantiateMapById("7"));
    EXPECT_FALSE(rig.maps->InstantiateMapByLevelId("LVL_0404"));
    EXPECT_FALSE(rig.maps->InstantiateMap(nullptr));
}

TEST(MapCatalogue, ChangingMapRemembersTheLevelAndReloadsTheMenuOnItsMapSection) {
    MapRig rig;
    rig.Player({MapRig::Result("LVL_0004", 2)});
    rig.maps->ChangeMap("LVL_0002");

    EXPECT_EQ(platform::Prefs::GetString("pref_last_played_level"), "LVL_0002");
    VortaLoadingManager* loading = VortaLoadingManager::Instance();
    EXPECT_EQ(loading->GameModeToStart, 2);
    ASSERT_TRUE(loading->GameModeInitialData);
    EXPECT_EQ(loading->GameModeInitialData->SectionToOpen, 1);
    EXPECT_EQ(loading->GameModeInitialData->PopUpToOpen, 36);
    // The level travels in the stored preference alone; the data for the menu's mode names no
    // level to start.
    EXPECT_EQ(loading->GameModeInitialData->LevelToInit, "");
    // Naming the active scene as the next one is what makes this a reload.
    EXPECT_EQ(loading->NextScene, platform::SceneManager::GetActiveScene().buildIndex());
}

// The gameplay scene carries the manager with the map list, so the singleton lookup finds the
// scene's list rather than creating an empty manager, and finds it again after a reload.
TEST(MapCatalogue, TheGameplaySceneCarriesTheMapListAcrossAReload) {
    platform::testing::TestWorld world;
    // The second pass loads the scene while it is already active, so a lookup still holding the
    // first load's manager would show up here.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        platform::SceneManager::LoadScene(3);
        world.StepFrames(1);
        MapManager* maps = MapManager::Instance();
        ASSERT_TRUE(maps);
        maps->Init(true);
        const MapData* map = maps->GetMapDataById("0");
        ASSERT_TRUE(map);
        EXPECT_EQ(map->FirstLevelIndex, 1);
        EXPECT_EQ(map->Atlas, SpriteAtlas::Map);
        EXPECT_FALSE(map->IsNightMap);
        // The record's path must lead to a template that carries a Map, not merely be well formed.
        EXPECT_TRUE(platform::Resources::Load<Map>(maps->GetMapPath(map)));
    }
}

}  // namespace
}  // namespace Vorta::testing
