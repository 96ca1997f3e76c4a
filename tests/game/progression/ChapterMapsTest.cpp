/*
 * Checks the packaged chapter maps against a table of the level range and night setting expected
 * for each chapter. The map rows are read once per test from the gameplay scene in a world of
 * their own. One test compares the rows with the table; the other gives the same rows to a rig,
 * builds each map in turn and walks its bases in order, checking level, number, picture, links and
 * position. Each map is destroyed before the next one is built.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/Map.h"
#include "game/progression/MapBase.h"
#include "game/progression/MapManager.h"
#include "game/progression/MapPlayerIndicator.h"
#include "game/progression/MapRig.h"
#include "game/progression/MapRoadPoint.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta::testing {
namespace {

// Both ends of the level range belong to the chapter.
struct Chapter {
    const char* mapId;
    int firstLevel, lastLevel;
    bool night;
};

// The ranges join without a gap or overlap from level 1 to 120, so each level has exactly one home
// map.
constexpr Chapter kChapters[] = {{"0", 1, 30, false},  {"1", 31, 60, false}, {"2", 61, 75, false},
                                 {"3", 76, 90, false}, {"4", 91, 105, true}, {"5", 106, 120, true}};

constexpr std::array<std::string_view, 1> kPictures{".png"};

// Pads the number to four digits, so 7 gives LVL_0007. Sixteen characters hold the prefix, the
// longest int with its sign and the closing zero.
std::string LevelId(int number) {
    char id[16];
    std::snprintf(id, sizeof id, "LVL_%04d", number);
    return id;
}

// The map rows as the gameplay scene carries them.
std::vector<MapData> PackagedRows() {
    // This world ends with the function, so the rows are returned as copies and nothing of the
    // scene is left when the caller builds its own.
    platform::testing::TestWorld world;
    platform::SceneManager::LoadScene(3);
    world.StepFrames(1);
    MapManager* maps = MapManager::Instance();
    // Without a manager the list is empty, which fails the size check in the first test instead of
    // reading through null.
    return maps ? maps->MapList : std::vector<MapData>{};
}

TEST(ChapterMaps, TheGameplaySceneListsEachChapterWithItsFirstLevelAndItsNight) {
    const std::vector<MapData> rows = PackagedRows();
    // This has to stop the test on a mismatch, because the loop uses the row's index in the
    // chapter table as well.
    ASSERT_EQ(rows.size(), std::size(kChapters));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Chapter& c = kChapters[i];
        SCOPED_TRACE(c.mapId);
        EXPECT_EQ(rows[i].Id, c.mapId);
        EXPECT_EQ(rows[i].FirstLevelIndex, c.firstLevel);
        EXPECT_EQ(rows[i].MapPath, std::string("Map_") + c.mapId);
        EXPECT_EQ(rows[i].Atlas, SpriteAtlas::Map);
        EXPECT_EQ(rows[i].IsNightMap, c.night);
    }
}

// Every packaged map, set up for a player who has reached every level: one base per level of
// its chapter in level order, each base's level leading back to this map, its picture's texture
// packaged, the road running from each base to the next, no two bases on top of each other or
// off the screen, and no warning.
TEST(ChapterMaps, EachMapHoldsItsChaptersLevelsAlongOneRoad) {
    const std::vector<MapData> rows = PackagedRows();
    MapRig rig;
    rig.maps->MapList = rows;
    rig.Player({}, "LVL_0120");
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.mapId);
        // Capture starts before the map is instantiated, so messages from creation count as well
        // as those from Init. Each chapter gets its own capture.
        platform::LogCapture log;
        Map* map = rig.maps->InstantiateMapById(c.mapId);
        ASSERT_TRUE(map);
        map->Init(true);
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.type, platform::LogType::Log) << line.text;
        EXPECT_EQ(map->Id, c.mapId);
        EXPECT_TRUE(map->PlayerIndicator && map->PlayerIndicator->Avatar);

        const auto& bases = map->Bases;
        // Both ends count: levels 31 to 60 need 60 - 31 + 1 = 30 bases.
        ASSERT_EQ(bases.size(), size_t(c.lastLevel - c.firstLevel + 1));
        for (size_t i = 0; i < bases.size(); ++i) {
            // The expected level comes from the position alone. In the chapter that starts at 31,
            // index 4 must be LVL_0035.
            const std::string levelId = LevelId(c.firstLevel + int(i));
            SCOPED_TRACE(levelId);
            const MapBase* base = bases[i].Get();
            ASSERT_TRUE(base);
            EXPECT_EQ(base->LevelId, levelId);
            EXPECT_TRUE(base->Level) << "no level record";
            const MapData* home = rig.maps->GetMapDataByLevelId(levelId);
            ASSERT_TRUE(home);
            EXPECT_EQ(home->Id, c.mapId);
            const auto* number =
                base->BaseNumber ? base->BaseNumber->GetComponent<platform::Text>() : nullptr;
            ASSERT_TRUE(number);
            EXPECT_EQ(number->text(), std::to_string(c.firstLevel + int(i)));
            // The window draws the picture from its texture's file.
            const platform::Sprite* picture = base->BaseImage ? base->BaseImage->sprite() : nullptr;
            ASSERT_TRUE(picture);
            EXPECT_TRUE(platform::Resources::Locate(picture->textureName(), kPictures))
                << picture->textureName() << " is not packaged";

            // The links must form one chain in both directions. The first base has no previous
            // base and the last no next one, so no link leaves the chapter.
            const bool first = i == 0, last = i + 1 == bases.size();
            ASSERT_EQ(base->NextBases.size(), last ? 0u : 1u);
            if (!last) {
                EXPECT_EQ(base->NextBases.front().Get(), bases[i + 1].Get());
            }
            ASSERT_EQ(base->PreviousBases.size(), first ? 0u : 1u);
            if (!first) {
                EXPECT_EQ(base->PreviousBases.front().Get(), bases[i - 1].Get());
            }
            // The road point belongs to the base the road arrives at, so a chapter of 30 bases has
            // 29 of them.
            ASSERT_EQ(base->RoadPoints.size(), first ? 0u : 1u);
            if (!first) {
                EXPECT_TRUE(base->RoadPoints.front());
            }

            const auto* rect = dynamic_cast<const platform::RectTransform*>(base->transform());
            ASSERT_TRUE(rect);
            const platform::Vector2 at = rect->anchoredPosition();
            // 75 is half of the 150 units a base is taken to cover. A position passes up to 465 to
            // either side and 885 up or down.
            EXPECT_LE(std::abs(at.x) + 75.f, 540.f) << "off the screen's side";
            EXPECT_LE(std::abs(at.y) + 75.f, 960.f) << "off the screen's end";
            // Comparing with earlier bases only covers each pair once. A distance of 150 along one
            // axis is enough: bases 20 apart sideways and 160 apart in height do not overlap.
            for (size_t j = 0; j < i; ++j) {
                const auto* other =
                    dynamic_cast<const platform::RectTransform*>(bases[j]->transform());
                const platform::Vector2 to = other->anchoredPosition();
                EXPECT_TRUE(std::abs(at.x - to.x) >= 150.f || std::abs(at.y - to.y) >= 150.f)
                    << "on top of " << bases[j]->LevelId;
            }
        }
        // The map is removed and a frame run, so that the next chapter is built without this one
        // in the world.
        platform::Object::Destroy(map->gameObject());
        rig.scene.world.StepFrames(1);
    }
}

}  // namespace
}  // namespace Vorta::testing
