/*
 * Checks how the adventure map turns a player's results into locked, open and completed bases, and
 * where its player indicator stands. MapRig supplies the progress and the map; Init then sorts the
 * bases, gives them their state and places the indicator. Later tests build bases by hand to try
 * sorting, facing and walking apart from the packaged map. The last ones follow a button click to
 * its listeners and the delayed diagnostic map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/VortaGameManager.h"
#include "game/progression/Map.h"
#include "game/progression/MapBase.h"
#include "game/progression/MapBaseState.h"
#include "game/progression/MapPlayerIndicator.h"
#include "game/progression/MapRig.h"
#include "game/progression/MapRoadPoint.h"
#include "game/progression/MapTest.h"
#include "game/ui/menus/UILevelStarsController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Vorta::testing {
namespace {

using Pose = MapPlayerIndicatorAvatarDirection;

// Skips empty entries, which a map's list may hold, and returns null when no base has the id.
MapBase* BaseOf(const Map& map, const std::string& levelId) {
    for (const auto& base : map.Bases)
        if (base && base->LevelId == levelId) return base.Get();
    return nullptr;
}

// A missing image or sprite gives an empty name, so a comparison fails with a readable message
// instead of crashing.
std::string SpriteName(const platform::Image* image) {
    return image && image->sprite() ? image->sprite()->name() : "";
}

// Chapter 0's packaged map for a player who finished level 1 with three stars and level 2
// with none, and whose top level is 3: level 4 has a result the top level overrides.
TEST(AdventureMapSetUp, BasesInLevelOrderShowTheirLevelsStateAndTheIndicatorTheNextLevel) {
    MapRig rig;
    rig.Player({MapRig::Result("LVL_0001", 3), MapRig::Result("LVL_0002", 0),
                MapRig::Result("LVL_0004", 2)},
               "LVL_0003", "LVL_0002");
    Map* map = rig.maps->InstantiateMapById("0");
    ASSERT_TRUE(map);
    map->LoadBases();
    // The bases are loaded and turned round beforehand, so the order checked below can only come
    // from the sorting in Init.
    std::reverse(map->Bases.begin(), map->Bases.end());
    map->Init(true);

    // Levels 1 to 30, the chapter's boss level last.
    ASSERT_EQ(map->Bases.size(), 30u);
    for (size_t i = 0; i < map->Bases.size(); ++i) {
        ASSERT_TRUE(map->Bases[i]);
        const int level = int(i) + 1;
        // Pads to two digits after the fixed part: level 1 gives LVL_0001 and level 10 gives
        // LVL_0010.
        EXPECT_EQ(map->Bases[i]->LevelId,
                  "LVL_00" + std::string(level < 10 ? "0" : "") + std::to_string(level));
        EXPECT_EQ(map->Bases[i]->ParentMap.Get(), map);
    }

    struct Case {
        const char* levelId;
        bool locked, completed;
        int stars;
    };
    // Level 2 has a result without stars, so it is open but not completed. Level 4 has two stars
    // on record, yet it lies above the top level 3 and shows as locked with none.
    for (const Case c : {Case{"LVL_0001", false, true, 3}, Case{"LVL_0002", false, false, 0},
                         Case{"LVL_0003", false, false, 0}, Case{"LVL_0004", true, false, 0},
                         Case{"LVL_0010", true, false, 0}}) {
        SCOPED_TRACE(c.levelId);
        MapBase* base = BaseOf(*map, c.levelId);
        ASSERT_TRUE(base && base->State);
        EXPECT_TRUE(base->Level);
        EXPECT_EQ(base->State->IsLocked, c.locked);
        EXPECT_EQ(base->State->IsCompleted, c.completed);
        EXPECT_EQ(base->State->Stars, c.stars);
        EXPECT_EQ(SpriteName(base->BaseImage.Get()), c.locked ? "level_locked" : "level_open");
        EXPECT_EQ(base->GetComponent<platform::Button>()->interactable(), !c.locked);
        ASSERT_TRUE(base->LevelStarsController);
        EXPECT_EQ(base->LevelStarsController->LevelId, c.levelId);
        EXPECT_EQ(base->LevelStarsController->StarCount, c.stars);
        EXPECT_EQ(base->LevelStarsController->Star01->gameObject()->activeSelf(), c.stars > 0);
        // The points of the road take over the lock and completion of the base they belong to.
        for (const auto& point : base->RoadPoints) {
            ASSERT_TRUE(point);
            EXPECT_EQ(point->IsLocked, c.locked);
            EXPECT_EQ(point->IsCompleted, c.completed);
        }
    }
    const UILevelStarsController& three = *BaseOf(*map, "LVL_0001")->LevelStarsController;
    EXPECT_EQ(three.Star03->overrideSprite(), three.StarOn.Get());

    // The next level to play after level 2 is level 3.
    MapPlayerIndicator* indicator = map->PlayerIndicator.Get();
    ASSERT_TRUE(indicator);
    MapBase* third = BaseOf(*map, "LVL_0003");
    EXPECT_EQ(indicator->TargetBase.Get(), third);
    EXPECT_EQ(indicator->transform()->parent(), third->MapPlayerIndicatorPivot.Get());
    const auto* own = dynamic_cast<platform::RectTransform*>(indicator->transform());
    const auto* pivot =
        dynamic_cast<platform::RectTransform*>(third->MapPlayerIndicatorPivot.Get());
    ASSERT_TRUE(own && pivot);
    EXPECT_EQ(own->GetWorldCorners(), pivot->GetWorldCorners()) << "it fills its pivot";
    // The indicator covers the number of the base it stands on, so that one is hidden and the
    // others stay visible.
    for (const auto& base : map->Bases)
        EXPECT_EQ(base->BaseNumber->gameObject()->activeSelf(), base.Get() != third)
            << base->LevelId;
    // Level 4 lies to the upper right of level 3.
    EXPECT_EQ(indicator->Avatar->CurrentDirection, Pose::Right);
    EXPECT_EQ(SpriteName(indicator->Avatar->AvatarImage.Get()), "avatar_right");
}

TEST(AdventureMapSetUp, WithoutResultsTheIndicatorStandsOnTheFirstBase) {
    MapRig rig;
    rig.Player({});
    Map* map = rig.ShowMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->PlayerIndicator->TargetBase.Get(), BaseOf(*map, "LVL_0001"));
    EXPECT_FALSE(BaseOf(*map, "LVL_0001")->State->IsLocked);
    EXPECT_TRUE(BaseOf(*map, "LVL_0002")->State->IsLocked);
}

// Bases built by hand: a level the catalogue lacks, and a map without an indicator.
TEST(AdventureMapSetUp, ALevelTheCatalogueLacksIsNeverLockedAndAMapWithoutIndicatorShowsNone) {
    MapRig rig;
    rig.Player({}, "LVL_0001");
    platform::GameObject* root = rig.scene.world.Create("Map");
    Map* map = root->AddComponent<Map>();
    // The bases are created under the map's object and not put into its list, so Init has to
    // collect them itself.
    MapBase* unknown = rig.scene.world.Create("Unknown", root)->AddComponent<MapBase>();
    unknown->LevelId = "LVL_0404";
    MapBase* locked = rig.scene.world.Create("Locked", root)->AddComponent<MapBase>();
    locked->LevelId = "LVL_0002";
    map->Init(true);

    ASSERT_TRUE(unknown->State && locked->State);
    EXPECT_FALSE(unknown->Level);
    EXPECT_FALSE(unknown->State->IsLocked);
    EXPECT_TRUE(locked->State->IsLocked);
    EXPECT_FALSE(map->PlayerIndicator);
    // LVL_0002 was created second but comes before LVL_0404.
    EXPECT_EQ(map->Bases.front().Get(), locked) << "in level order";

    // A map with no bases at all sets up to nothing.
    Map* empty = rig.scene.world.Create("Empty")->AddComponent<Map>();
    empty->Init(true);
    EXPECT_TRUE(empty->Bases.empty());
}

TEST(AdventureMapSetUp, BasesWithoutLevelIdsSortFirstAndEqualAndTheSortKeepsTheirOrder) {
    platform::testing::TestWorld world;
    auto make = [&](const std::string& id) {
        MapBase* base = world.Create("Base " + id)->AddComponent<MapBase>();
        base->LevelId = id;
        return base;
    };
    MapBase* a = make("LVL_0002");
    MapBase* b = make("");
    MapBase* c = make("LVL_0001");
    MapBase* d = make("");
    struct Case {
        const MapBase* left;
        const MapBase* right;
        int sign;
    };
    // A missing base compares like one without an id: equal to an empty id and before any real
    // one. Pairs are tried both ways round, because a sort needs the two answers to mirror each
    // other.
    for (const Case k : {Case{a, c, 1}, Case{c, a, -1}, Case{a, a, 0}, Case{b, d, 0}, Case{d, b, 0},
                         Case{b, a, -1}, Case{a, b, 1}, Case{b, nullptr, 0}, Case{a, nullptr, 1}}) {
        SCOPED_TRACE((k.left->LevelId) + " vs " + (k.right ? k.right->LevelId : "none"));
        const int order = k.left->CompareTo(k.right);
        // Reduces the result to -1, 0 or 1, since the sign is all that a comparison promises.
        EXPECT_EQ((order > 0) - (order < 0), k.sign);
    }

    Map* map = world.Create("Map")->AddComponent<Map>();
    // The empty slot counts as equal to the bases without ids, so b, the slot and d keep their
    // relative order at the front. LVL_0001 and LVL_0002 follow.
    map->Bases = {a, b, nullptr, c, d};
    map->OrderBases();
    const std::vector<platform::Ref<MapBase>> expected{b, nullptr, d, c, a};
    EXPECT_EQ(map->Bases, expected);
}

// Two bases on a road, left to right.
class IndicatorRoad : public ::testing::Test {
  protected:
    void SetUp() override { rig.Player({}); }

    // Sets up no pivot, so the indicator has to attach to the base itself. The number object is
    // supplied because the indicator hides and shows it.
    MapBase* Base(const std::string& id, platform::Vector3 at) {
        MapBase* base = rig.scene.world.Create(id, root)->AddComponent<MapBase>();
        base->LevelId = id;
        base->transform()->SetLocalPosition(at);
        base->BaseNumber = rig.scene.world.Create("Number", base->gameObject())->transform();
        return base;
    }
    MapPlayerIndicator* Indicator() {
        platform::GameObject* object = rig.scene.world.Create("Indicator");
        auto* indicator = object->AddComponent<MapPlayerIndicator>();
        indicator->Avatar = object->AddComponent<MapPlayerIndicatorAvatar>();
        return indicator;
    }

    // Must stay declared before root, whose initializer creates an object in the rig's world;
    // members are initialized in order of declaration.
    MapRig rig;
    platform::GameObject* root = rig.scene.world.Create("Road");
};

TEST_F(IndicatorRoad, ItFacesTheNextBaseElseAlongTheRoadFromThePreviousElseLeft) {
    MapBase* first = Base("LVL_0001", {0.f, 0.f, 0.f});
    MapBase* last = Base("LVL_0002", {0.f, 10.f, 0.f});
    MapBase* lone = Base("LVL_0003", {5.f, 5.f, 0.f});
    first->NextBases = {lone};
    last->PreviousBases = {first};
    // The previous base's own next entry points the other way.
    last->NextBases = {nullptr};
    struct Case {
        MapBase* base;
        Pose pose;
    };
    MapPlayerIndicator* indicator = Indicator();
    // The next base lies at (5, 5) from the first one, hence RightUp. The last has no usable next
    // base, so the way from the previous one, (0, 10), gives Up. The lone base has neither and
    // falls back to Left.
    for (const Case c :
         {Case{first, Pose::RightUp}, Case{last, Pose::Up}, Case{lone, Pose::Left}}) {
        SCOPED_TRACE(c.base->LevelId);
        // Right is not expected in any row, so a pose left unchanged cannot pass.
        indicator->Avatar->LookAtDirection(Pose::Right);
        indicator->SetNewTargetBase(c.base);
        EXPECT_EQ(indicator->TargetBase.Get(), c.base);
        EXPECT_EQ(indicator->transform()->parent(), c.base->transform()) << "no pivot: the base";
        EXPECT_EQ(indicator->Avatar->CurrentDirection, c.pose);
    }
    EXPECT_TRUE(first->BaseNumber->gameObject()->activeSelf());
    EXPECT_TRUE(last->BaseNumber->gameObject()->activeSelf()) << "shown again once left";
    EXPECT_FALSE(lone->BaseNumber->gameObject()->activeSelf());
}

TEST(MapPlayerIndicatorPoses, EachDirectionTakesItsPoseAndDownwardOnesLookUp) {
    struct Case {
        platform::Vector2 direction;
        Pose pose;
    };
    // There is no downward pose. Steep directions such as (0.2, -1) become Up, while (1, -1) keeps
    // its side and becomes Right, unlike (1, 1), which gives RightUp.
    for (const Case c : {Case{{0.f, -1.f}, Pose::Up}, Case{{1.f, -0.1f}, Pose::Right},
                         Case{{-1.f, -1.f}, Pose::Left}, Case{{1.f, 0.f}, Pose::Right},
                         Case{{1.f, 1.f}, Pose::RightUp}, Case{{0.f, 1.f}, Pose::Up},
                         Case{{-1.f, 1.f}, Pose::LeftUp}, Case{{-1.f, 0.f}, Pose::Left},
                         Case{{1.f, -1.f}, Pose::Right}, Case{{0.2f, -1.f}, Pose::Up}}) {
        SCOPED_TRACE(::testing::Message() << c.direction.x << ", " << c.direction.y);
        EXPECT_EQ(MapPlayerIndicator::PoseOf(c.direction), c.pose);
    }
}

TEST_F(IndicatorRoad, WithWalkingEnabledANewTargetLeavesItWhereItIsAndARouteIsWalked) {
    MapBase* first = Base("LVL_0001", {0.f, 0.f, 0.f});
    MapBase* second = Base("LVL_0002", {2.f, 0.f, 0.f});
    MapBase* third = Base("LVL_0003", {4.f, 0.f, 0.f});
    MapPlayerIndicator* indicator = Indicator();
    indicator->MoveBeteweenBasesEnabled = true;
    indicator->SetNewTargetBase(first);
    ASSERT_EQ(indicator->TargetBase.Get(), first) << "the first target is taken at once";
    // With walking enabled and a target already set, a new one is not jumped to. The indicator
    // keeps base and parent until FollowPath gives it a route.
    indicator->SetNewTargetBase(third);
    EXPECT_EQ(indicator->TargetBase.Get(), first);
    EXPECT_EQ(indicator->transform()->parent(), first->transform());
    EXPECT_FALSE(indicator->IsMoving);

    indicator->FollowPath({second, third});
    EXPECT_TRUE(indicator->IsMoving);
    // Half a second covers 2.5 of the 4 units, past the second base but short of the third. The
    // further second is more than the rest needs.
    rig.scene.world.StepSeconds(0.5);
    EXPECT_TRUE(indicator->IsMoving) << "5 units a second cover 4 in 0.8 s";
    rig.scene.world.StepSeconds(1.0);
    EXPECT_FALSE(indicator->IsMoving);
    EXPECT_EQ(indicator->TargetBase.Get(), third);
    EXPECT_EQ(indicator->transform()->parent(), third->transform());
    // An arrival clears the route and the step counter, so the next walk starts from its
    // beginning.
    EXPECT_EQ(indicator->CurrentPathStep, 0);
    EXPECT_TRUE(indicator->MovementPath.empty());
    EXPECT_TRUE(second->BaseNumber->gameObject()->activeSelf());
    EXPECT_FALSE(third->BaseNumber->gameObject()->activeSelf());

    indicator->SetNewTargetBase(nullptr);
    EXPECT_EQ(indicator->TargetBase.Get(), third) << "no base changes nothing";
}

TEST(AdventureMapSelect, ABasesButtonSetsTheLevelOpensItsDetailsAndTellsTheListeners) {
    MapRig rig;
    rig.Player({MapRig::Result("LVL_0001", 1)});
    Map* map = rig.ShowMap();
    ASSERT_TRUE(map);
    std::vector<MapBase*> selected;
    // The listener runs inside the click, so its check on the pop-up list proves the order and not
    // just the final result. The event is shared by all bases and the lambda refers to locals,
    // hence the removal after the click.
    const int token = MapBase::OnMapBaseSelected.Subscribe([&](MapBase* b) {
        selected.push_back(b);
        EXPECT_EQ(rig.popUps->shown.size(), 1u) << "the details are asked for first";
    });
    MapBase* second = BaseOf(*map, "LVL_0002");
    second->GetComponent<platform::Button>()->onClick().Invoke();
    MapBase::OnMapBaseSelected.Unsubscribe(token);

    EXPECT_EQ(VortaGameManager::Instance()->GetCurrentLevelId(), "LVL_0002");
    EXPECT_EQ(rig.popUps->shown, (std::vector<std::pair<int, bool>>{{2, true}}));
    EXPECT_EQ(selected, std::vector<MapBase*>{second});
}

TEST(AdventureMapDiagnostic, ItShowsChapterZerosMapUnderItselfAfterItsDelay) {
    MapRig rig;
    rig.Player({});
    MapTest* test = rig.scene.world.Create("MapTest")->AddComponent<MapTest>();
    EXPECT_EQ(test->MapId, "0");
    // The two waits bracket the delay: nothing is there at 2.9 seconds and the map is there at
    // 3.1.
    rig.scene.world.StepSeconds(2.9);
    EXPECT_FALSE(test->GetComponentInChildren<Map>());
    rig.scene.world.StepSeconds(0.2);
    Map* map = test->GetComponentInChildren<Map>();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->IsInitialized);
    EXPECT_EQ(map->PlayerIndicator->TargetBase.Get(), BaseOf(*map, "LVL_0001"));

    MapTest* unknown = rig.scene.world.Create("Unknown")->AddComponent<MapTest>();
    // An id without a map must leave nothing behind, even after the delay has surely passed.
    unknown->MapId = "7";
    rig.scene.world.StepSeconds(3.5);
    EXPECT_FALSE(unknown->GetComponentInChildren<Map>());
}

}  // namespace
}  // namespace Vorta::testing
