/*
 * Checks where the hero is put back into a run and what a continue builds for him. The
 * RespawnPoints tests place tagged points by hand on a bare test track, call the game manager and
 * read the hero's position and state. The last test generates a real level instead, edits the
 * record of its first module and looks at the child module that each continue adds under it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleConfig.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/TrackScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Vorta {
namespace {

using platform::Vector3;

// The hero standing at depth 100 of a test track, with points to respawn at.
class RespawnPoints : public ::testing::Test {
  protected:
    RespawnPoints() {
        track.SpawnHero(7.5f, kHeroZ);
        // The respawn calls are given no hero, so he has to be registered here first.
        VortaPlayerManager::Instance()->SetPlayerController(track.hero);
        game = VortaGameManager::Instance();
    }

    platform::GameObject* Point(const std::string& tag, Vector3 at) {
        platform::GameObject* point = track.world.Create("Point");
        point->SetTag(tag);
        point->transform()->SetPosition(at);
        points.push_back(point);
        return point;
    }
    void ClearPoints() {
        // Destroyed at once because no frame is stepped between the cases; points left over would
        // compete in the next one.
        for (platform::GameObject* point : points) platform::Object::DestroyImmediate(point);
        points.clear();
    }
    Vector3 Start() const { return {7.5f, testing::HeroTrack::kStandingY, kHeroZ}; }

    static constexpr float kHeroZ = 100.f;
    testing::HeroTrack track;
    VortaGameManager* game = nullptr;
    std::vector<platform::GameObject*> points;
};

TEST_F(RespawnPoints, TheHeroGoesToThePointHeIsLeastPastWithinFiveHundredUnits) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        // Index of the chosen point, -1 for none.
        int chosen;
    };
    // What counts is the hero's depth minus the point's, and the smallest value wins. From depth
    // 100, points at 40 and 90 give 60 and 10, so 90 is chosen; points at 110 and 150 give -10 and
    // -50, so 150 is chosen. A value of 500 is already too far while 499 is not, and a tie keeps
    // the first point.
    const std::vector<Case> cases{
        {"no point at all", {}, -1},
        {"the nearer of two behind", {{4.5f, 0.f, 40.f}, {10.5f, 0.f, 90.f}}, 1},
        {"a point ahead beats one behind", {{4.5f, 0.f, 95.f}, {10.5f, 0.f, 130.f}}, 1},
        {"the farthest ahead", {{4.5f, 0.f, 110.f}, {10.5f, 0.f, 150.f}}, 1},
        {"exactly 500 behind", {{4.5f, 0.f, kHeroZ - 500.f}}, -1},
        {"just inside 500 behind", {{4.5f, 0.f, kHeroZ - 499.f}}, 0},
        {"equal distances: the first", {{4.5f, 0.f, 90.f}, {10.5f, 0.f, 90.f}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPoints();
        track.hero->transform()->SetPosition(Start());
        // The case before may have left him running. Starting from Idle lets the state show
        // whether a respawn took place.
        track.hero->ChangeState(VortaPlayerStateEnum::Idle);
        for (const Vector3& at : c.points) Point("RespawnPoint", at);
        // Another tag's point right under the hero is never a respawn point.
        platform::GameObject* underground = Point("EndUnderground", {4.5f, -5.f, kHeroZ});

        game->RespawnPlayer();
        if (c.chosen < 0) {
            EXPECT_EQ(track.HeroPosition(), Start());
            EXPECT_EQ(track.CurrentId(), VortaPlayerStateEnum::Idle);
        } else {
            EXPECT_EQ(track.HeroPosition(), c.points[size_t(c.chosen)]);
            EXPECT_EQ(track.CurrentId(), VortaPlayerStateEnum::Run);
        }

        // Naming the tag reaches the very point that the plain respawn passed over, even in the
        // cases where that one found nothing.
        game->RespawnPlayerToTag("EndUnderground");
        EXPECT_EQ(track.HeroPosition(), underground->transform()->position());
    }
}

TEST_F(RespawnPoints, WithoutATrackTheContinueStillRespawnsHalfASecondLater) {
    const Vector3 point{7.5f, 0.f, 300.f};
    Point("RespawnPoint", point);
    game->ContinueLevelFromCheckPoint();
    // Together the two steps make 0.55 s and straddle the half second. The limit of 200 lies
    // between his start at 100 and the point at 300.
    track.world.StepSeconds(0.45);
    EXPECT_LT(track.HeroPosition().z, 200.f);
    track.world.StepSeconds(0.1);
    EXPECT_NEAR(track.HeroPosition().x, point.x, 1e-4f);
    // He already runs on during the rest of the second step, so his depth may be beyond the
    // point's.
    EXPECT_GE(track.HeroPosition().z, point.z);
    EXPECT_EQ(track.CurrentId(), VortaPlayerStateEnum::Run);
}

// The respawn module a continue builds under the run's first module, by that module's record.
TEST(ContinueFromCheckPoint, TheRespawnModuleFollowsTheFirstModulesRecord) {
    testing::TrackScene scene;
    VortaModuleGenerator* generator = scene.Generator();
    generator->InitLevel("LVL_0001");
    scene.world.StepSeconds(2.1);
    PlexaRunnerEngine::Module* first = generator->ActiveModules->front().Get();
    ASSERT_TRUE(first && first->Data);
    // A reference into the module's own data, so the edits below are what the next continue reads.
    PlexaRunnerEngine::ModuleConfig& record = *first->Data;
    record.Environments = {"Forest"};

    struct Case {
        const char* name;
        std::vector<std::string> fixed;
        std::string moduleId;
        std::string built;
    };
    // A fixed respawn module that has a name is used as it is; an empty name counts as none.
    // Without one the Forest environment gives 0001, except that the modules 0122 and 0125 give
    // 0002.
    const std::vector<Case> cases{
        {"its one fixed respawn module",
         {"M_Forest_Respawn_0002"},
         "M_Forest_Start_0001",
         "M_Forest_Respawn_0002"},
        {"an empty fixed entry: by environment",
         {""},
         "M_Forest_Start_0001",
         "M_Forest_Respawn_0001"},
        {"none listed: by environment", {}, "M_Forest_Start_0001", "M_Forest_Respawn_0001"},
        {"none listed on module 0122", {}, "M_Forest_Generic_0122", "M_Forest_Respawn_0002"},
        {"none listed on module 0125", {}, "M_Forest_Generic_0125", "M_Forest_Respawn_0002"},
    };
    VortaGameManager* game = VortaGameManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.FixedRespawnModules = c.fixed;
        record.Id = c.moduleId;
        // Respawn modules of earlier cases stay under the first module, so the new one is found at
        // the index equal to the old count.
        const int children = first->transform()->childCount();
        game->ContinueLevelFromCheckPoint();
        scene.world.StepFrames(3);
        ASSERT_EQ(first->transform()->childCount(), children + 1);
        EXPECT_EQ(first->transform()->GetChild(children)->gameObject()->name(),
                  "Generated Respawn Module " + c.built);
    }
}

}  // namespace
}  // namespace Vorta
