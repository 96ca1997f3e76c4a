/*
 * Checks how the hero flies: which run state he gets, when he holds his height or falls, how he
 * closes on his lane, and what his swipes start. Each test builds a FlightTrack, which leaves him
 * in the flying run, then changes the ground, enemies or settings around him and steps the world.
 * Settings that a state should begin with are made before ChangeState, and tests that look at the
 * first state after a swipe clear the list of started states before swiping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/track/HoleTriggerModuleObject.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaFlyJumpPlayerState.h"
#include "game/hero/VortaFlyRunPlayerState.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta::testing {
namespace {

using platform::Vector3;
using PlexaRunnerEngine::ModuleObjectType;
using S = VortaPlayerStateEnum;

// The packaged hero as the flying alien, flying on the hero track from z 100.
class FlightTrack {
  public:
    // The form's id and CanFly are set before the change to Run because the run state is picked at
    // that change. Setting them later would leave the hero in the state he already has until Run
    // is entered again.
    FlightTrack() {
        track.SpawnHero(7.5f, 100.f);
        track.hero->CurrentCharacter->Id = "Buzzmire";
        track.hero->Config->JumpConfig.CanFly = true;
        track.hero->ChangeState(S::Run);
        // Past the animation blend, which holds back state changes.
        track.world.StepFrames(4);
    }

    // Takes away every floor piece that reaches past z `from`.
    void CutFloor(float from) {
        // A piece reaches 10 past its own position. With `from` at 100, a piece at z 95 ends at
        // 105 and goes, while one at 90 ends at exactly 100 and stays. A piece that begins before
        // `from` goes as a whole, so the floor under a hero standing at `from` vanishes too. The
        // pieces are gathered into a list first, so destroying them does not disturb the search.
        for (platform::GameObject* floor : Objects("Floor"))
            if (floor->transform()->position().z + 10.f > from)
                platform::Object::DestroyImmediate(floor);
    }
    // A hole trigger of `type` under the whole track, its top at y `top`.
    PlexaRunnerEngine::HoleTriggerModuleObject* AddHole(ModuleObjectType type, float top) {
        platform::GameObject* object = track.world.Create("Hole");
        // The box is 1 high and centred half a unit below `top`. Its length of 400 around z 200
        // covers z 0 to 400, and its width of 9 around 7.5 covers x 3 to 12, which is all three
        // lanes.
        object->transform()->SetPosition({7.5f, top - 0.5f, 200.f});
        auto* box = object->AddComponent<platform::BoxCollider>();
        box->SetSize({9.f, 1.f, 400.f});
        box->SetIsTrigger(true);
        auto* config = object->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
        config->ObjectType = int(type);
        auto* hole = object->AddComponent<PlexaRunnerEngine::HoleTriggerModuleObject>();
        hole->Config = config;
        hole->CollisionConfig = object->AddComponent<PlexaRunnerEngine::CollisionConfig>();
        return hole;
    }
    std::vector<platform::GameObject*> Objects(const std::string& name) {
        std::vector<platform::GameObject*> found;
        // The search goes through box colliders, so an object of that name without one is not
        // found.
        for (auto* object : platform::World::Current().FindObjectsOfType<platform::BoxCollider>())
            if (object->gameObject()->name() == name) found.push_back(object->gameObject());
        return found;
    }
    bool Started(int id) const {
        return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
    }
    // Steps until the current state is no longer `id`, for at most `seconds`; the time taken.
    float Leave(int id, float seconds) {
        // Adds up the real frame times, so the result can pass `seconds` by up to one frame. It is
        // 0 when the hero is not in state `id` to begin with.
        float elapsed = 0.f;
        while (elapsed < seconds && track.CurrentId() == id) {
            track.world.StepFrames(1);
            elapsed += platform::Time::deltaTime();
        }
        return elapsed;
    }

    HeroTrack track;
};

// Steps until a state has started, for a few frames.
void Await(FlightTrack& t) {
    // Any id already in the list ends the wait at once, so callers clear it before the swipe.
    // After six frames without a start the list is still empty, which the callers assert against.
    for (int frame = 0; frame < 6 && t.track.started.empty(); ++frame) t.track.world.StepFrames(1);
}

TEST(HeroFlight, TheFlyingAlienRunsByFlyingAndOthersRunOnFoot) {
    FlightTrack t;
    EXPECT_NE(dynamic_cast<VortaFlyRunPlayerState*>(t.track.Current()), nullptr);
    // Changing the id alone does not swap the running state; entering Run again picks the state
    // for the new form.
    t.track.hero->CurrentCharacter->Id = "Crystallor";
    t.track.hero->ChangeState(S::Run);
    EXPECT_EQ(dynamic_cast<VortaFlyRunPlayerState*>(t.track.Current()), nullptr);
}

TEST(HeroFlight, OverAHoleTriggerTheFlyerHoldsItsHeightElseItFallsAfterATenth) {
    for (const bool hole : {true, false}) {
        SCOPED_TRACE(hole ? "over a hole" : "over nothing");
        FlightTrack t;
        if (hole) t.AddHole(ModuleObjectType::InteractiveObject, -0.5f);
        // Cutting at the hero's own z takes the piece beneath him as well, so from the next frame
        // on only the hole trigger, if there is one, lies below.
        t.CutFloor(t.track.HeroPosition().z);
        const float y = t.track.HeroPosition().y;
        const float elapsed = t.Leave(S::Run, 5.f);
        if (hole) {
            EXPECT_EQ(t.track.CurrentId(), S::Run);
            EXPECT_NEAR(t.track.HeroPosition().y, y, 0.2f);
            EXPECT_FLOAT_EQ(
                dynamic_cast<VortaFlyRunPlayerState*>(t.track.Current())->VerticalMovement, 0.f);
            EXPECT_FALSE(t.Started(S::Die));
        } else {
            EXPECT_EQ(t.track.CurrentId(), S::Fall);
            // The fall is due after 0.1 seconds, but the time is counted in whole frames, hence
            // the slack of 0.03 below and the looser limit above.
            EXPECT_GT(elapsed, 0.1f - 0.03f);
            EXPECT_LT(elapsed, 0.2f);
        }
    }
}

TEST(HeroFlight, AtSpeed12And40FramesASecondTheFlyerClosesATenthOfTheWayToItsLaneEachFrame) {
    for (const int state : {int(S::Run), int(S::FlyJump)}) {
        SCOPED_TRACE(state);
        FlightTrack t;
        auto& move = t.track.hero->Config->MoveConfig;
        // Equal start and top speed with no acceleration pin the speed at 12, so the share closed
        // per frame stays the same. The state is entered again afterwards so that it starts with
        // these values.
        move.RunSpeed = move.MaxVelocity = 12.f;
        move.Acceleration = 0.f;
        t.track.hero->ChangeState(state);
        platform::Application::SetTargetFrameRate(40);
        Vector3 at = t.track.HeroPosition();
        // Two units right of the lane centre at 7.5. At 40 frames a second each frame lasts 0.025
        // seconds, and the distance left should go from 2 to 1.8, then 1.62, then 1.458.
        at.x = 9.5f;
        t.track.hero->transform()->SetPosition(at);
        for (int frame = 0; frame < 3; ++frame) {
            const float before = 7.5f - t.track.HeroPosition().x;
            t.track.world.StepFrames(1);
            ASSERT_FLOAT_EQ(platform::Time::deltaTime(), 0.025f);
            EXPECT_NEAR(7.5f - t.track.HeroPosition().x, 0.9f * before, 1e-4f);
        }
    }
}

TEST(HeroFlight, ASwipeUpAttacksOnlyAnEnemyAboveInTheFlyersLane) {
    for (const bool sameLane : {true, false}) {
        SCOPED_TRACE(sameLane ? "same lane" : "another lane");
        FlightTrack t;
        t.track.hero->Config->AttackConfig.JumpAttack = true;
        auto* enemy = t.track.AddEnemy<VortaEnemyController>(
            "Enemy", t.track.HeroPosition() + Vector3(0.f, 1.5f, 7.f));
        // Shifts only the attack point by 3, one lane's width, and leaves the enemy where it is.
        // The assertion below shows that the detector still reports the enemy as the nearest one
        // above, so the differing outcome comes from the lane of the attack point and not from
        // detection.
        if (!sameLane) enemy->AttackPosition->SetLocalPosition({3.f, 0.5f, 0.f});
        ASSERT_EQ(t.track.hero->GetEnemyDetector()->GetNearestEnemyAtLocation(
                      PlexaRunnerEngine::EnemyLocation::Up),
                  enemy);
        // Drops the states started during setup, so the front of the list is the first one the
        // swipe causes.
        t.track.started.clear();
        t.track.Swipe("up");
        Await(t);
        ASSERT_FALSE(t.track.started.empty());
        EXPECT_EQ(t.track.started.front(), sameLane ? S::UpAttack : S::Jump);
    }
}

TEST(HeroFlight, ASideSwipeAvoidingABoxBesideIsAPlainLaneChangeWithTheEnemiesStillHandedOver) {
    struct Case {
        const char* name;
        bool box;
        bool avoids;
        int expected;
    };
    // The box alone does not turn the attack into a lane change, and neither does AvoidAttack
    // alone: both are needed, as in the second case.
    const Case cases[] = {
        {"enemy", false, true, S::RightAttack},
        {"enemy and box, avoiding", true, true, S::ChangeLaneRight},
        {"enemy and box", true, false, S::RightAttack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightTrack t;
        auto& attack = t.track.hero->Config->AttackConfig;
        attack.MoveAttack = true;
        attack.AvoidAttack = c.avoids;
        // One lane to the right and 4 ahead. The box, when there is one, stands 1 further on in
        // the same lane.
        const Vector3 beside = t.track.HeroPosition() + Vector3(3.f, 0.f, 4.f);
        t.track.AddEnemy<VortaEnemyController>("Enemy", beside);
        if (c.box)
            t.track.AddEnemy<VortaDestructibleBoxController>("Box",
                                                             beside + Vector3(0.f, 0.f, 1.f));
        t.track.started.clear();
        t.track.Swipe("right");
        Await(t);
        ASSERT_FALSE(t.track.started.empty());
        EXPECT_EQ(t.track.started.front(), c.expected);
        // The count is the same whether the swipe attacks or avoids: two with the box, one
        // without. A plain lane change must therefore still fill the list of objects to destroy.
        EXPECT_EQ(t.track.hero->GetEnemyDetector()->ObjectsToDestroy.size(), c.box ? 2u : 1u);
    }
}

TEST(HeroFlight, TheFlyingJumpComesDownOnlyOverALandingHoleTriggerOrNothingOrWhenItCannotFly) {
    enum class Below { FloorHole, PackagedHole, OtherHole, FarFloor, Nothing };
    struct Case {
        const char* name;
        Below below;
        float depth;
        bool canFly;
        bool falls;
    };
    // A floor or ramp hole ends the flight at a depth of 1.5 but not at 3, and a hole trigger of
    // another type does not end it even at 1.5. A floor 5 below keeps the hero up, while no ground
    // at all lets him fall. The last two floor cases differ only in CanFly.
    const Case cases[] = {
        {"floor hole trigger 1.5 below", Below::FloorHole, 1.5f, true, true},
        {"ramp hole trigger 1.5 below", Below::FloorHole, 1.5f, true, true},
        {"floor hole trigger 3 below", Below::FloorHole, 3.f, true, false},
        {"packaged hole 1.5 below", Below::PackagedHole, 1.5f, true, true},
        {"other hole trigger 1.5 below", Below::OtherHole, 1.5f, true, false},
        {"floor 5 below", Below::FarFloor, 5.f, true, false},
        {"nothing within 7", Below::Nothing, 0.f, true, true},
        {"floor 5 below, no longer flying", Below::FarFloor, 5.f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightTrack t;
        // Takes away the floor pieces reaching past z 0, so what each case adds is the ground that
        // decides the outcome.
        t.CutFloor(0.f);
        Vector3 at = t.track.HeroPosition();
        at.y = 10.f;
        t.track.hero->transform()->SetPosition(at);
        t.track.hero->ChangeState(S::FlyJump);
        ASSERT_NE(dynamic_cast<VortaFlyJumpPlayerState*>(t.track.Current()), nullptr);
        // Depths are measured from the hero's centre, where the rays start.
        const float top = at.y - c.depth;
        // The case's name picks the trigger type: one starting with "ramp" gets a Ramp, others a
        // Floor. Renaming that case would quietly change what it tests.
        if (c.below == Below::FloorHole)
            t.AddHole(std::string(c.name).starts_with("ramp") ? ModuleObjectType::Ramp
                                                              : ModuleObjectType::Floor,
                      top);
        if (c.below == Below::OtherHole) t.AddHole(ModuleObjectType::InteractiveObject, top);
        if (c.below == Below::PackagedHole) {
            auto* hole = platform::Object::Instantiate(
                platform::Resources::LoadTemplate("ModuleObjects/Forest/MO_Forest_Hole"));
            // Its volume's top lies half a unit under the object.
            hole->transform()->SetPosition({7.5f, top + 0.5f, 200.f});
            hole->transform()->SetLocalScale({3.f, 1.f, 140.f});
        }
        // The floor is 1 thick, so for a depth of 5 its centre is put at 4.5 to bring its top to y
        // 5.
        if (c.below == Below::FarFloor)
            t.track.AddObject("Floor", ModuleObjectType::Floor, {7.5f, top - 0.5f, 200.f},
                              {9.f, 1.f, 400.f});
        // Set only after the flying jump has begun, so the last case loses the ability to fly in
        // the middle of the jump. Set earlier, it could keep that jump from starting as the flying
        // one, which is asserted above.
        t.track.hero->Config->JumpConfig.CanFly = c.canFly;
        t.Leave(S::FlyJump, 1.f);
        EXPECT_EQ(t.track.CurrentId() != S::FlyJump, c.falls);
        if (c.falls) {
            EXPECT_TRUE(t.Started(S::Fall));
        } else {
            // Staying in the state is not enough: over the full second the hero may not sink
            // either.
            EXPECT_NEAR(t.track.HeroPosition().y, 10.f, 1e-3f);
        }
    }
}

TEST(HeroFlight, TheStepsAndTheShadowShowOnlyInTheFlyingRunAndTheStepsPauseWithTheGame) {
    FlightTrack t;
    auto* character = t.track.hero->CurrentCharacter.Get();
    auto* shadow = t.track.world.Create("Shadow", character->gameObject());
    character->Shadow = shadow;
    auto* steps = t.track.world.Create("Steps", t.track.hero->gameObject())
                      ->AddComponent<platform::ParticleSystem>();
    t.track.hero->StepsEffect = steps;
    // Run is entered again because the shadow and the steps were attached after the first entry,
    // and it is the start of the state that shows them.
    t.track.hero->ChangeState(S::Run);
    auto* run = t.track.Current();
    EXPECT_TRUE(shadow->activeSelf());
    EXPECT_TRUE(steps->gameObject()->activeSelf());
    EXPECT_TRUE(steps->isPlaying());
    // Pausing is called on the state itself, which stays the current one, so the effect must stop
    // and resume without a state change.
    run->PauseState(true);
    EXPECT_FALSE(steps->isPlaying());
    run->PauseState(false);
    EXPECT_TRUE(steps->isPlaying());
    t.track.hero->ChangeState(S::FlyJump);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_FALSE(steps->gameObject()->activeSelf());
    EXPECT_FALSE(steps->isPlaying());
}

}  // namespace
}  // namespace Vorta::testing
