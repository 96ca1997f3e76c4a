/*
 * Moves the hero between three lanes, centred at x 4.5, 7.5 and 10.5, and checks both the lane
 * index in his data and his real position. The index changes as a move starts and the position
 * follows over later frames, so the tests look at the two at different moments. Most drive the
 * hero through swipes and stepped frames, with a helper to leave the run and another to come back
 * to it. The game's own lane change queues a later swipe, while the framework's turns round at
 * once, and both are covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaChangeLanePlayerState.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

class HeroLaneChange : public ::testing::Test {
  protected:
    // Swipes from the run and waits until the lane change has started (a change waits for the
    // animator's blend).
    void StartMove(const std::string& direction) {
        track.Swipe(direction);
        for (int frame = 0; frame < 10 && track.CurrentId() == S::Run; ++frame)
            track.world.StepFrames(1);
        // This proves only that the run was left, not which state followed. It also passes at once
        // if the hero was not running beforehand, so callers start from the run.
        ASSERT_NE(track.CurrentId(), S::Run);
    }
    void Arrive() {
        // A queued move follows its predecessor without the run showing between frames, so one
        // call can cover two lanes.
        for (int frame = 0; frame < 200 && track.CurrentId() != S::Run; ++frame)
            track.world.StepFrames(1);
        ASSERT_EQ(track.CurrentId(), S::Run);
    }
    HeroTrack track;
};

TEST_F(HeroLaneChange, MovesOneLaneAndTakesTheLaneAtTheStart) {
    track.SpawnHero();
    track.Swipe("left");
    // Straight after the spawn the swipe takes effect with no frame stepped, so the helper's wait
    // is not needed here.
    ASSERT_EQ(track.CurrentId(), S::ChangeLaneLeft);
    EXPECT_EQ(track.hero->Data.ActualLane, 0);
    EXPECT_EQ(track.hero->Data.PreviousLane, 1);
    const float z = track.HeroPosition().z;
    Arrive();
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 4.5f);
    EXPECT_GT(track.HeroPosition().z, z);
    // Half a second of running must not pull him off the new centre, which would happen if the run
    // still aimed at the old lane.
    track.world.StepSeconds(0.5);
    EXPECT_NEAR(track.HeroPosition().x, 4.5f, 1e-3f);
}

TEST_F(HeroLaneChange, QueuesTheLastSwipeAndTakesItOnArrival) {
    // The spawn position and the lane index are set separately and have to agree, here as lane 0.
    track.SpawnHero(4.5f);
    track.hero->Data.ActualLane = 0;
    track.Swipe("right");
    track.world.StepFrames(2);
    track.Swipe("right");
    EXPECT_EQ(track.CurrentId(), S::ChangeLaneRight);
    // The second swipe is only remembered: the index stays at 1 until the first move arrives, then
    // goes to 2.
    EXPECT_EQ(track.hero->Data.ActualLane, 1);
    Arrive();
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 10.5f);
    EXPECT_EQ(track.hero->Data.ActualLane, 2);

    // Left twice, then right: the last swipe wins and nothing reverses mid-way.
    StartMove("left");
    Arrive();
    StartMove("left");
    track.Swipe("left");
    // From lane 2 the first move ended in lane 1 and the second is bound for lane 0. The queued
    // right then leads back to lane 1 at 7.5; had the queued left been kept, he would have stayed
    // at 4.5.
    track.Swipe("right");
    EXPECT_EQ(track.CurrentId(), S::ChangeLaneLeft);
    Arrive();
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 7.5f);
    EXPECT_EQ(track.hero->Data.ActualLane, 1);
}

// The first swipe takes him from lane 1 to lane 2. The queued one would need a lane 3, so it is
// dropped on arrival and he stays at 10.5.
TEST_F(HeroLaneChange, AQueuedMoveTowardsABlockedSideEndsInTheRun) {
    track.SpawnHero();
    track.Swipe("right");
    track.world.StepFrames(1);
    track.Swipe("right");
    Arrive();
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 10.5f);
    track.world.StepFrames(5);
    EXPECT_NEAR(track.HeroPosition().x, 10.5f, 1e-3f);
}

TEST_F(HeroLaneChange, ASwipeTowardsABlockedSideIsLostOrEndsTheMoveAtOnce) {
    track.SpawnHero(10.5f);
    track.hero->Data.ActualLane = 2;
    track.Swipe("right");
    EXPECT_EQ(track.CurrentId(), S::Run);

    StartMove("left");
    track.Swipe("right");
    // The change waits for the animator's blend into the lane change.
    track.world.StepFrames(3);
    EXPECT_EQ(track.CurrentId(), S::Run);
    // The index was set to 1 when the move began and is kept when the move is cut short. The run
    // therefore pulls him the rest of the way to 7.5.
    EXPECT_EQ(track.hero->Data.ActualLane, 1);
    EXPECT_LT(track.HeroPosition().x, 10.5f);
    track.world.StepSeconds(2.0);
    EXPECT_NEAR(track.HeroPosition().x, 7.5f, 1e-2f);
}

TEST_F(HeroLaneChange, OnArrivalAQueuedMoveBecomesAnAttackOnAnEnemyThere) {
    track.RemoveStateTemplates(S::LeftAttack);
    track.AddStateTemplate(S::LeftAttack);
    track.RemoveStateTemplates(S::UpAttack);
    track.AddStateTemplate(S::UpAttack);
    track.AddStateTemplate(S::Jump);
    track.SpawnHero(10.5f);
    track.hero->Data.ActualLane = 2;
    StartMove("left");
    track.Swipe("left");
    // Added after the swipe was queued, so the choice between a move and an attack must be made on
    // arrival. The enemy stands in lane 0, next to the lane he arrives in.
    track.AddEnemy<PlexaRunnerEngine::EnemyController>("Beside",
                                                       {4.5f, 1.f, track.HeroPosition().z + 8.f});
    for (int frame = 0; frame < 100 && track.CurrentId() == S::ChangeLaneLeft; ++frame)
        track.world.StepFrames(1);
    EXPECT_NE(std::find(track.started.begin(), track.started.end(), int(S::LeftAttack)),
              track.started.end());

    // A queued jump with nobody above is a plain jump; with an enemy ahead above, an up attack.
    track.hero->ChangeState(S::Run);
    StartMove("right");
    track.Swipe("up");
    for (int frame = 0; frame < 100 && track.CurrentId() == S::ChangeLaneRight; ++frame)
        track.world.StepFrames(1);
    EXPECT_EQ(track.CurrentId(), S::Jump);
    track.hero->ChangeState(S::Run);
    StartMove("left");
    track.Swipe("up");
    // Where the hero will be on arrival: the lane centre, with the enemy ahead above.
    track.AddEnemy<PlexaRunnerEngine::EnemyController>(
        "Above", {7.5f, track.HeroPosition().y + 1.f, track.HeroPosition().z + 9.f});
    for (int frame = 0; frame < 100 && track.CurrentId() == S::ChangeLaneLeft; ++frame)
        track.world.StepFrames(1);
    EXPECT_EQ(track.CurrentId(), S::UpAttack);
}

TEST_F(HeroLaneChange, TheFrameworkLaneChangeReversesAtOnceAndEndsInTheLaneItLeft) {
    // Both directions are replaced before the spawn, since a turn half way needs the framework's
    // state on either side.
    for (int id : {S::ChangeLaneLeft, S::ChangeLaneRight}) track.RemoveStateTemplates(id);
    track.AddStateTemplate(
        S::ChangeLaneLeft, true, "PlexaRunnerEngine.ChangeLanePlayerState",
        R"("CurrentChangeDirection": "Left", "Offset": 0.1, "DefaultTransitionOnFinish": 1)");
    track.AddStateTemplate(
        S::ChangeLaneRight, true, "PlexaRunnerEngine.ChangeLanePlayerState",
        R"("CurrentChangeDirection": "Right", "Offset": 0.1, "DefaultTransitionOnFinish": 1)");
    track.SpawnHero();
    StartMove("right");
    track.world.StepFrames(2);
    // The index runs from 1 to 2 with the first swipe and straight back to 1 with the second, so
    // the hero ends where he began.
    EXPECT_EQ(track.hero->Data.ActualLane, 2);
    track.Swipe("left");
    track.world.StepFrames(3);
    EXPECT_EQ(track.CurrentId(), S::ChangeLaneLeft);
    EXPECT_EQ(track.hero->Data.ActualLane, 1);
    Arrive();
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 7.5f);
}

TEST_F(HeroLaneChange, AirborneTimeAddsUpAndFallsOntoTheDestinationLane) {
    track.AddStateTemplate(S::Fall);
    track.SpawnHero();
    track.Swipe("right");
    auto* lane = dynamic_cast<VortaChangeLanePlayerState*>(track.Current());
    ASSERT_NE(lane, nullptr);
    auto* mover = track.hero->characterController.Get();
    // Plays one physics step by hand. The small move down comes before the update so that the
    // controller has met the floor, or found none at height 30, when the state looks.
    auto step = [&](bool airborne) {
        track.hero->transform()->SetPosition({8.f, airborne ? 30.f : HeroTrack::kStandingY, 0.f});
        mover->Move({0.f, -0.05f, 0.f});
        lane->FixedUpdate();
    };
    // Four airborne steps with floor contact between them do not yet cause a fall, and the fifth
    // does. If contact cleared the time, that fifth step would count as the first and he would
    // stay in the lane change.
    for (bool airborne : {true, true, false, true, true, false}) step(airborne);
    EXPECT_EQ(track.CurrentId(), S::ChangeLaneRight);
    step(true);
    EXPECT_EQ(track.CurrentId(), S::Fall);
    // The step had put him at x 8, so the fall itself must have moved him to the centre of the
    // lane he was heading for.
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 10.5f);
}

struct FormChangeCase {
    int fromLane;
    const char* swipe;
    int askedLane;
};

// The test library finds this by argument lookup, so it has to stay in the namespace of the type
// it prints.
void PrintTo(const FormChangeCase& c, std::ostream* os) {
    *os << c.swipe << " from lane " << c.fromLane;
}

// A change of form during a lane change restarts the move: it must still end in the lane the
// swipe asked for, not one further (past the edge of the track from an outer lane).
class HeroLaneChangeFormChange : public HeroLaneChange,
                                 public ::testing::WithParamInterface<FormChangeCase> {};

TEST_P(HeroLaneChangeFormChange, EndsInTheLaneTheSwipeAskedFor) {
    const FormChangeCase& c = GetParam();
    // The character list is loaded before the form changes.
    PlexaRunnerEngine::CharacterManager::Instance()->CharactersData =
        PlexaRunnerEngine::CharacterListData().Deserialize(
            platform::Resources::LoadText("GameData/charactersdata").value_or(""));
    platform::GameObject* model = platform::Resources::LoadTemplate(
        std::string(PlexaRunnerEngine::GameCharacter::RES_PATH) + "Quadrox");
    ASSERT_NE(model, nullptr);
    track.SpawnHero();
    track.hero->Data.ActualLane = c.fromLane;
    platform::Vector3 start = track.HeroPosition();
    // The spawn left him in the default lane, so both index and x are moved to the lane of the
    // case.
    start.x = track.hero->Data.LaneX(c.fromLane);
    track.hero->transform()->SetPosition(start);
    StartMove(c.swipe);
    // Two frames put the hero in mid-move, the moment at which a restart could count the lane
    // twice.
    track.world.StepFrames(2);
    track.hero->ChangeCharacter(model->GetComponent<PlexaRunnerEngine::GameCharacter>());
    // For the case of lane 1 and a swipe right the index is already 2. Restarting from it would
    // give 3, so the move has to be taken again from the lane before, which must stay 1.
    EXPECT_EQ(track.hero->Data.ActualLane, c.askedLane);
    EXPECT_EQ(track.hero->Data.PreviousLane, c.fromLane);
    Arrive();
    EXPECT_EQ(track.hero->Data.ActualLane, c.askedLane);
    EXPECT_FLOAT_EQ(track.HeroPosition().x, track.hero->Data.LaneX(c.askedLane));
}

// The middle lane is tried both ways and the outer lanes only inwards, as nothing lies beyond
// them.
INSTANTIATE_TEST_SUITE_P(BothWaysAndFromTheEdges, HeroLaneChangeFormChange,
                         ::testing::Values(FormChangeCase{1, "right", 2},
                                           FormChangeCase{1, "left", 0},
                                           FormChangeCase{2, "left", 1},
                                           FormChangeCase{0, "right", 1}));

}  // namespace
}  // namespace Vorta::testing
