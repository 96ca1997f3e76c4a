/*
 * Tests how the hero's controller adds, replaces and refuses states, and how the factory picks
 * among templates that share an id. The fixture edits the hero's template list before spawning
 * him, then drives changes either through the controller, with or without a state to finish, or
 * through a state itself. Results are read from the list of active states and from the track's
 * ordered records of starts and finishes. The factory test needs no spawned hero: it calls the
 * selection directly on candidates it builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/hero/VortaPlayerStatesFactory.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::PlayerState;
using S = VortaPlayerStateEnum;

// Keeps the list's order and shows an empty entry as -1, so one comparison covers the members,
// their order and any hole.
std::vector<int> ActiveIds(const VortaPlayerController& hero) {
    std::vector<int> ids;
    for (const auto& state : hero.ActiveStates) ids.push_back(state ? state->Id : -1);
    return ids;
}

// Ids 20 and 21 can run beside other states, while 22 is exclusive. Templates are set up before
// SpawnHero because the hero is instantiated from the edited template.
class HeroStateMachine : public ::testing::Test {
  protected:
    HeroStateMachine() {
        track.RemoveStateTemplates(20);
        track.AddStateTemplate(20, false);
        track.AddStateTemplate(21, false);
        track.AddStateTemplate(22, true);
        track.SpawnHero();
    }
    HeroTrack track;
};

TEST_F(HeroStateMachine, TheHeroStartsRunningUnderTheStateParent) {
    EXPECT_EQ(ActiveIds(*track.hero), std::vector<int>{S::Run});
    // The track subscribes in its constructor, before the spawn, so even the first run is on
    // record.
    EXPECT_EQ(track.started, std::vector<int>{S::Run});
    EXPECT_EQ(track.Current()->transform()->parent()->gameObject()->name(), "PlayerStates");
    EXPECT_EQ(track.Current()->PlayerController.Get(), track.hero);
}

TEST_F(HeroStateMachine, AChangeFinishesTheFromStateBeforeItRefusesAnActiveId) {
    PlayerState* run = track.Current();
    // With no state to finish, a change to a state that is not exclusive adds it beside the run.
    track.hero->ChangeState(nullptr, 20, true);
    EXPECT_EQ(ActiveIds(*track.hero), (std::vector<int>{S::Run, 20}));

    // Id 20 is already active, so no second copy joins the list, but the run handed in as the
    // state to leave is finished all the same. The list goes from {Run, 20} to {20}.
    track.hero->ChangeState(run, 20, true);
    EXPECT_EQ(ActiveIds(*track.hero), std::vector<int>{20});
    EXPECT_TRUE(run->IsFinished);
    EXPECT_EQ(track.finished, std::vector<int>{S::Run});

    // A state may restart itself: a fresh copy replaces it.
    PlayerState* twenty = track.Current();
    twenty->ChangeState(20, true);
    ASSERT_EQ(ActiveIds(*track.hero), std::vector<int>{20});
    EXPECT_NE(track.Current(), twenty);
    // Read before the next frame, after which just one object of that name is left in the world.
    EXPECT_TRUE(twenty->IsFinished);
    track.world.StepFrames(1);
    EXPECT_EQ(track.world.world().FindByName("State20(Clone)", true).size(), 1u);
}

TEST_F(HeroStateMachine, AnExclusiveStateFinishesEveryOtherInListOrder) {
    track.hero->ChangeState(nullptr, 20, true);
    track.hero->ChangeState(nullptr, 21, true);
    track.hero->ChangeState(nullptr, 22, true);
    // The call names no state to leave, so these three finishes come from the exclusivity of 22
    // alone.
    EXPECT_EQ(track.finished, (std::vector<int>{S::Run, 20, 21}));
    EXPECT_EQ(ActiveIds(*track.hero), std::vector<int>{22});
}

TEST_F(HeroStateMachine, ChangesWaitWhileTheAnimatorBlendsOnItsBaseLayer) {
    auto* animator = track.hero->animator.Get();
    ASSERT_NE(animator, nullptr);
    track.world.StepFrames(2);
    // The trigger is set on the animator directly, so a blend begins while the hero's state stays
    // the run.
    animator->SetTrigger("ChangeLaneLeft");
    track.world.StepFrames(1);
    ASSERT_TRUE(animator->IsInTransition(0));

    track.Current()->ChangeState(20, true);
    EXPECT_EQ(track.CurrentId(), S::Run);
    // The change asked for during the blend is held and carried out later without a second
    // request; ten frames are the most it may take.
    for (int frame = 0; frame < 10 && track.CurrentId() == S::Run; ++frame)
        track.world.StepFrames(1);
    EXPECT_EQ(ActiveIds(*track.hero), std::vector<int>{20});
    EXPECT_FALSE(animator->IsInTransition(0));

    // A deferred change dies with its state.
    animator->SetTrigger("ChangeLaneRight");
    track.world.StepFrames(1);
    ASSERT_TRUE(animator->IsInTransition(0));
    track.Current()->ChangeState(21, true);
    // State 20 has a change to 21 waiting when the exclusive 22 finishes it. The ten frames that
    // follow give the blend time to end, and 21 must still not appear.
    track.hero->ChangeState(nullptr, 22, true);
    track.world.StepFrames(10);
    EXPECT_EQ(ActiveIds(*track.hero), std::vector<int>{22});
}

TEST_F(HeroStateMachine, AnIdWithoutTemplateKeepsARunningStateElseFallsBackOnTheRun) {
    PlayerState* run = track.Current();
    // WallRunTap has the number 17, as the logged message shows. With no template to build from,
    // the run that asked for the change is neither finished nor replaced.
    run->ChangeState(S::WallRunTap, true);
    EXPECT_TRUE(track.world.log().Contains("No player state template for id 17"));
    EXPECT_EQ(track.Current(), run);
    EXPECT_FALSE(run->IsFinished);

    // A state that has stopped itself (as a run does before it falls) is replaced by a run.
    run->IsStarted = false;
    run->ChangeState(S::WallRunTap, true);
    EXPECT_TRUE(run->IsFinished);
    ASSERT_EQ(ActiveIds(*track.hero), std::vector<int>{S::Run});
    EXPECT_NE(track.Current(), run);
}

TEST_F(HeroStateMachine, GesturesReachTheStatesOnlyWhileInputIsListenedTo) {
    track.hero->DisableListenEvent();
    track.Swipe("right");
    // Gives a change that is merely delayed the time to show up before the list is checked.
    track.world.StepFrames(4);
    EXPECT_EQ(ActiveIds(*track.hero), std::vector<int>{S::Run});
    track.hero->RestoreListenEvent();
    track.Swipe("right");
    // No frame is stepped after this swipe: the lane change is entered within the event itself.
    EXPECT_EQ(ActiveIds(*track.hero), std::vector<int>{S::ChangeLaneRight});
}

// Templates sharing an id, as the factory sees them.
struct Candidate {
    bool fixed;
    std::vector<std::string> characters;
    bool withSkill;
};

struct SelectionCase {
    // The order matters, since it decides between candidates that fit equally well; expected is an
    // index into this list and must lie within it.
    std::vector<Candidate> candidates;
    std::string character;
    bool skillInUse;
    int expected;
};

// The controller is a bare component that is never initialised; the selection gets what it needs
// from its current character, that character's id and its skill's state.
TEST(VortaPlayerStatesFactory, PicksByCharacterAndSkillUse) {
    HeroTrack track;
    auto* character = track.world.Create("Alien")->AddComponent<PlexaRunnerEngine::GameCharacter>();
    auto* skill = character->gameObject()->AddComponent<PlexaRunnerEngine::GameCharacterSkill>();
    character->SpecialSkill = skill;
    auto* controller = track.world.Create("Hero")->AddComponent<VortaPlayerController>();
    controller->CurrentCharacter = character;
    auto* factory = track.world.Create("Factory")->AddComponent<VortaPlayerStatesFactory>();

    const Candidate free{false, {}, false};
    const Candidate freeSkill{false, {}, true};
    const Candidate forX{true, {"X"}, false};
    const Candidate forXWithSkill{true, {"X"}, true};
    // A template fixed to the character wins even when listed second: {free, forX} gives 1 for X
    // and 0 for Y. While the skill is in use, the template marked for it wins. With the skill
    // idle, {freeSkill, free} gives the first listed, and so does {forX, forX} for Y, where
    // neither template names the character.
    const SelectionCase cases[] = {
        {{free, forX}, "X", false, 1},         {{free, forX}, "Y", false, 0},
        {{forX, forXWithSkill}, "X", true, 1}, {{forX, forXWithSkill}, "X", false, 0},
        {{free, freeSkill}, "Y", true, 1},     {{freeSkill, free}, "Y", false, 0},
        {{forX, forX}, "Y", false, 0},
    };
    for (const auto& c : cases) {
        std::vector<PlayerState*> candidates;
        for (const auto& candidate : c.candidates) {
            // Each candidate is loaded anew, so its settings are its own even when two candidates
            // are described alike.
            auto* object = track.world.LoadTemplate(R"({"name": "T", "components": [
                {"type": "Vorta.VortaPlayerStateConfig", "id": 1},
                {"type": "Vorta.VortaRunPlayerState", "fields": {"Id": 1, "StateConfig": {"ref": 1}}}]})");
            auto* config = object->GetComponent<VortaPlayerStateConfig>();
            config->UseOnlyWithFixedCharacters = candidate.fixed;
            config->FixedCharacterIdList = candidate.characters;
            config->UseWithSkill = candidate.withSkill;
            candidates.push_back(object->GetComponent<PlayerState>());
        }
        character->Id = c.character;
        skill->CurrentState = c.skillInUse ? PlexaRunnerEngine::CharacterSkillState::Using
                                           : PlexaRunnerEngine::CharacterSkillState::Ready;
        // Compares pointers, not ids, as all candidates carry id 1.
        EXPECT_EQ(factory->SelectCorrectState(candidates, controller),
                  candidates[size_t(c.expected)])
            << c.character << " skill " << c.skillInUse << " first fixed " << c.candidates[0].fixed;
    }
}

}  // namespace
}  // namespace Vorta::testing
