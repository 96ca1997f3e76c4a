/*
 * Holds the packaged track content against its catalogue: modules and track objects are loaded
 * through ModulesManager and ModuleObjectProvider, and their prefabs are compared with the records
 * that list them. The geometry tests go further and instantiate modules beside the hero of a
 * TrackScene, step one frame, and then probe with physics rays and with the hero's own lane and
 * wall queries. The fixture initialises both managers before a test body runs, because the tests
 * read the lists straight from them. The last two tests look at timing and at the packaged
 * gameplay scene, the final one in a world of its own without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "game/track/TrackScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Gui.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::CollisionAction;
using PlexaRunnerEngine::ModuleObject;

// The lanes' x inside a module.
constexpr float kLaneX[] = {4.5f, 7.5f, 10.5f};

// The track objects a ray down from above the track meets at (x, z).
std::vector<ModuleObject*> ObjectsBelow(float x, float z) {
    // The ray starts at y 10 and is 20 long, so it reaches down to y -10. Hits without a
    // ModuleObject on themselves or a parent are dropped, and an object hit through two colliders
    // is listed twice, so callers may ask what is present but not count.
    std::vector<ModuleObject*> objects;
    for (const auto& hit : platform::Physics::RaycastAll({x, 10.f, z}, {0.f, -1.f, 0.f}, 20.f))
        if (auto* object = hit.gameObject()->GetComponentInParent<ModuleObject>())
            objects.push_back(object);
    return objects;
}

// An object without a Config has no type and answers false, so callers need no null check of their
// own.
bool IsOfType(const ModuleObject* object, PlexaRunnerEngine::ModuleObjectType type) {
    return object->Config && object->Config->ObjectType == int(type);
}

class TrackContentTest : public ::testing::Test {
  protected:
    // The scene member is constructed before this body runs, so both managers are initialised with
    // its world already in place.
    TrackContentTest() {
        PlexaRunnerEngine::ModulesManager::Instance()->Init(true);
        PlexaRunnerEngine::ModuleObjectProvider::Instance()->Init(true);
    }
    TrackScene scene;
};

TEST_F(TrackContentTest, EveryModuleLoadsAsCataloguedAndEveryFilterHasAnObject) {
    auto* modules = PlexaRunnerEngine::ModulesManager::Instance();
    ASSERT_TRUE(modules->ModuleList);
    int generic = 0;
    // Lengths are cut to whole numbers before they are compared, so 30.2 and 30.7 would count as
    // one length.
    std::set<int> lengths;
    for (const auto& [id, record] : modules->ModuleList->Modules) {
        EXPECT_TRUE(record->Validate(id)) << id;
        PlexaRunnerEngine::Module* prefab = record->Prefab();
        // Fatal, unlike the checks around it, because the lines below dereference the prefab; the
        // first missing one ends the whole test.
        ASSERT_NE(prefab, nullptr) << id;
        ASSERT_TRUE(prefab->Data) << id;
        EXPECT_EQ(prefab->Data->Id, id);
        EXPECT_EQ(prefab->Data->ModuleLength, record->Setting->ModuleLength) << id;
        EXPECT_FALSE(prefab->StartAnchorPoints.empty() || prefab->FinishAnchorPoints.empty()) << id;
        EXPECT_TRUE(prefab->gameObject()
                        ->GetComponentsInChildren<PlexaRunnerEngine::ModuleObject>(true)
                        .empty())
            << id << " holds no track objects of its own";
        // A filter is a place that an object is chosen for, so a filter with no candidate would
        // leave its place empty on the track.
        for (auto* filter :
             prefab->gameObject()->GetComponentsInChildren<PlexaRunnerEngine::ModuleObjectFilter>(
                 true)) {
            EXPECT_FALSE(PlexaRunnerEngine::ModuleObjectProvider::Instance()
                             ->GetModuleObjectsByFilter(filter)
                             .empty())
                << id << " / " << filter->gameObject()->name();
        }
        // Respawn modules do not carry this word in their ids and so cannot help to reach the
        // minimum of eight modules and four lengths.
        if (id.find("Generic") != std::string::npos) {
            ++generic;
            lengths.insert(int(record->Setting->ModuleLength));
        }
    }
    EXPECT_GE(generic, 8);
    EXPECT_GE(lengths.size(), 4u);
    for (const char* named :
         {"M_Forest_Generic_0122", "M_Forest_Generic_0125", "M_Forest_Respawn_0002"})
        EXPECT_TRUE(modules->GetModule(named)) << named;
    // The list above names a second Forest respawn module, 0002, so this also pins which one the
    // lookup by environment picks.
    EXPECT_EQ(modules->GetRespawnModuleForEnvironment("Forest")->Id, "M_Forest_Respawn_0001");
}

// A module whose record says two lanes at an end has floors under two lanes there; the third
// is closed by a blocking object that refuses a lane change towards it and that nothing else
// stands on.
TEST_F(TrackContentTest, TwoLaneEndsHaveTwoFloorsAndTheThirdLaneClosed) {
    scene.Generator();
    float offset = 0.f;
    int checked = 0;
    for (const auto& [id, record] :
         PlexaRunnerEngine::ModulesManager::Instance()->ModuleList->Modules) {
        const auto& setting = *record->Setting;
        std::vector<float> twoLaneZ;
        // The probes stand 2 inside the end and not on the border. A module 60 long with two lanes
        // at both ends is probed at z 2 and z 58.
        if (setting.InitialLaneCount == 2) twoLaneZ.push_back(2.f);
        if (setting.FinalLaneCount == 2) twoLaneZ.push_back(setting.ModuleLength - 2.f);
        if (twoLaneZ.empty()) continue;
        SCOPED_TRACE(id);
        ++checked;
        // Each module on its own stretch of x, its objects placed at once.
        offset += 50.f;
        PlexaRunnerEngine::Module* prefab = record->Prefab();
        ASSERT_NE(prefab, nullptr);
        // Set on the prefab, so the value is there before the instance is made and switched on.
        prefab->LoadWithCoroutine = false;
        PlexaRunnerEngine::Module* module = platform::Object::Instantiate(prefab);
        module->transform()->SetPosition({offset, 0.f, 0.f});
        module->gameObject()->SetActive(true);
        scene.world.StepFrames(1);

        for (float z : twoLaneZ) {
            SCOPED_TRACE(z);
            std::vector<int> floored;
            int closed = -1;
            // A floor wins over a blocking object in the same lane, so a lane lands in one group
            // at most. Floors under lanes 1 and 2 and a block in lane 0 give floored {1, 2} and
            // closed 0; a lane with neither leaves closed at -1.
            for (int lane = 0; lane < 3; ++lane) {
                const auto below = ObjectsBelow(offset + kLaneX[lane], z);
                if (std::any_of(below.begin(), below.end(), [](auto* object) {
                        return IsOfType(object, PlexaRunnerEngine::ModuleObjectType::Floor);
                    }))
                    floored.push_back(lane);
                else if (std::any_of(below.begin(), below.end(), [](auto* object) {
                             return object->Config && object->Config->IsBlockingModuleObject;
                         }))
                    closed = lane;
            }
            ASSERT_EQ(floored.size(), 2u);
            ASSERT_NE(closed, -1) << "the lane without floor is closed";
            ASSERT_NE(closed, 1) << "the middle lane runs through every module";
            // Seen from the middle lane, lane 0 at x 4.5 lies to the left and lane 2 at x 10.5 to
            // the right.
            const auto towards =
                closed == 0 ? ChangeLaneDirection::Left : ChangeLaneDirection::Right;
            const auto away = closed == 0 ? ChangeLaneDirection::Right : ChangeLaneDirection::Left;
            // The hero is moved to the row being probed, since the lane change is judged from
            // where he stands.
            scene.hero->transform()->SetPosition({offset + kLaneX[1], 1.f, z});
            EXPECT_FALSE(scene.hero->CanChangeLane(towards, false));
            // The refusal has to hold for both values of the second argument, while the open side
            // is asked with false alone.
            EXPECT_FALSE(scene.hero->CanChangeLane(towards, true));
            EXPECT_TRUE(scene.hero->CanChangeLane(away, false));
        }

        const auto objects = module->gameObject()->GetComponentsInChildren<ModuleObject>(true);
        for (ModuleObject* block : objects) {
            if (!block->Config || !block->Config->IsBlockingModuleObject) continue;
            // Expects a blocking object to carry its collider on its own game object; one with the
            // collider on a child would be dereferenced as null here.
            const platform::Bounds closedArea = block->GetComponent<platform::Collider>()->bounds();
            for (ModuleObject* other : objects) {
                const platform::Vector3 at = other->transform()->position();
                // The test is on the object's position, not its extent, and height is ignored. In
                // z the near edge counts as inside and the far edge as outside: with a block from
                // 0 to 15, an object at 15 belongs to the next stretch and passes, one at 0 fails.
                const bool inside = at.x > closedArea.min().x && at.x < closedArea.max().x &&
                                    at.z >= closedArea.min().z && at.z < closedArea.max().z;
                EXPECT_TRUE(other == block || !inside)
                    << other->gameObject()->name() << " stands on the closed lane";
            }
        }
    }
    // Modules with three lanes at both ends are skipped, so without this the test would pass on a
    // catalogue that has no two-lane end.
    EXPECT_GT(checked, 0);
}

// The corridor module narrows the track to the middle lane between two walls that can be run
// along from inside only: a swipe out of the corridor starts a wall run, one into it from an
// outer lane is refused.
TEST_F(TrackContentTest, TheCorridorModuleHasRunWallsFacingOnlyTheMiddleLane) {
    scene.Generator();
    const auto& modules = PlexaRunnerEngine::ModulesManager::Instance()->ModuleList->Modules;
    const auto record = modules.Find("M_Forest_Generic_0130");
    ASSERT_TRUE(record);
    PlexaRunnerEngine::Module* prefab = record->Prefab();
    ASSERT_NE(prefab, nullptr);
    prefab->LoadWithCoroutine = false;
    constexpr float kOffset = 200.f;
    PlexaRunnerEngine::Module* module = platform::Object::Instantiate(prefab);
    module->transform()->SetPosition({kOffset, 0.f, 0.f});
    module->gameObject()->SetActive(true);
    scene.world.StepFrames(1);

    // With the module at 200 this is x 207.5, and z 30 is halfway along the corridor.
    const platform::Vector3 middle(kOffset + kLaneX[1], 1.f, 30.f);
    // The faces at 6 and 9 are 1.5 to either side of the middle lane's 7.5, well within the ray
    // length of 3. In the world they are expected at 206 and 209.
    for (const auto& [side, face] :
         {std::pair{ChangeLaneDirection::Left, 6.f}, std::pair{ChangeLaneDirection::Right, 9.f}}) {
        SCOPED_TRACE(face);
        const bool left = side == ChangeLaneDirection::Left;
        platform::RaycastHit hit;
        ASSERT_TRUE(platform::Physics::Raycast(
            middle, platform::Vector3(left ? -1.f : 1.f, 0.f, 0.f), hit, 3.f));
        EXPECT_NEAR(hit.point.x, kOffset + face, 1e-3f);
        auto* wall = hit.collider->GetComponent<ModuleObject>();
        ASSERT_TRUE(wall && wall->Config);
        // These two flags set the corridor's walls apart from the object that closes a lane: they
        // can be run along and do not block.
        EXPECT_TRUE(wall->Config->IsWallRunEnabled);
        EXPECT_FALSE(wall->Config->IsBlockingModuleObject);
        // From the middle lane towards the wall, and from the outer lane on its other side.
        EXPECT_FALSE(scene.hero->WrongWallRunSide(wall, side));
        // For the left wall at 206 this is a swipe to the right, which comes from the outer lane
        // at 204.5.
        EXPECT_TRUE(scene.hero->WrongWallRunSide(
            wall, left ? ChangeLaneDirection::Right : ChangeLaneDirection::Left));
    }
    // Both depths lie 5 beyond an end of the corridor, and the ray has the length that met the
    // wall at z 30, so a miss means there is no wall.
    for (const float z : {10.f, 50.f})
        EXPECT_FALSE(platform::Physics::Raycast({middle.x, middle.y, z}, {-1.f, 0.f, 0.f}, 3.f))
            << "the corridor runs from 15 to 45 only";
}

TEST_F(TrackContentTest, TrackObjectsCoverEveryActionAndFloorsKeepTheirColliders) {
    std::set<CollisionAction> actions;
    for (const auto& [id, record] :
         PlexaRunnerEngine::ModuleObjectProvider::Instance()->ModuleObjectList->ModuleObjects) {
        EXPECT_TRUE(record->Validate(id)) << id;
        PlexaRunnerEngine::ModuleObject* prefab = record->Prefab();
        ASSERT_NE(prefab, nullptr) << id;
        ASSERT_TRUE(prefab->Config && prefab->CollisionConfig) << id;
        EXPECT_EQ(prefab->Config->Id, id);
        EXPECT_EQ(prefab->Config->ObjectType, record->Setting->ObjectType) << id;
        // These types carry the hero, so a collider that switched itself off on contact would take
        // the ground from under him.
        const int type = prefab->Config->ObjectType;
        if (type == 0 || type == 1 || type == 2) {
            EXPECT_FALSE(prefab->DisableColliderOnCollide) << id << " is stood or run on";
        }
        // Two sides are asked of each object; an action configured for another side alone does not
        // count as covered.
        for (auto side :
             {PlexaRunnerEngine::VectorDirection::Back, PlexaRunnerEngine::VectorDirection::Up})
            actions.insert(prefab->CollisionConfig->GetCollisionAction(side));
    }
    for (CollisionAction wanted : {CollisionAction::Block, CollisionAction::Hurt,
                                   CollisionAction::Return, CollisionAction::Run})
        EXPECT_TRUE(actions.count(wanted)) << int(wanted);
}

TEST_F(TrackContentTest, ThePreloadWarmsTheCachesBeforeTheLevelStarts) {
    VortaModuleGenerator* generator = scene.Generator(true);
    generator->InitLevel("LVL_0001");
    // InitLevel itself must leave the cache empty: the filling is spread over the frames that
    // follow.
    EXPECT_EQ(scene.cache->CachedCount(), 0u);
    scene.world.StepSeconds(1.0);
    EXPECT_GE(scene.cache->CachedCount(), 5u);
    // After one second the cache is filling but no level is announced yet; by five seconds there
    // is exactly one announcement, with two modules active.
    EXPECT_TRUE(scene.Announced().empty());
    scene.world.StepSeconds(4.0);
    EXPECT_EQ(scene.Announced().size(), 1u);
    EXPECT_EQ(scene.ActiveIds().size(), 2u);
}

TEST(GameplayScene, TheTrackManagersStandInItWithoutDebugButtons) {
    platform::testing::TestWorld world;
    ASSERT_FALSE(world.LoadScene("Scenes/Gameplay").empty());
    auto* generator = platform::World::Current().FindObjectOfType<VortaModuleGenerator>();
    ASSERT_NE(generator, nullptr);
    EXPECT_FALSE(generator->ShowGUIButtons);
    auto* checker =
        platform::World::Current().FindObjectOfType<PlexaRunnerEngine::RunnerPerformanceChecker>();
    ASSERT_TRUE(checker && checker->FPSCounter);
    // Called by hand before the frames are stepped, so that the counter has been set up when it
    // takes its samples.
    checker->Init();
    world.StepFrames(3);
    // Other recorded elements are allowed, since the frame counter draws in the same pass; a
    // button is not.
    for (const auto& element : platform::Gui::Recorded())
        EXPECT_NE(element.kind, platform::Gui::Element::Kind::Button) << element.text;
    EXPECT_GT(checker->GetCurrentFPS(), 0.f) << "the counter samples in the GUI pass";
}

}  // namespace
}  // namespace Vorta::testing
