/*
 * Takes the merge from its trigger to the new character. A swipe towards a machine starts one of
 * four approach moves; meeting the machine in such a move, or while running, passes to the merging
 * state, which swaps the alien for the machine's form. The transformation manager announces the
 * start and the end of that change, and the hero goes on running or into a side attack. The shared
 * helper sets up the track, logs the announcements and feeds collisions to the current state, so
 * many cases need no real contact. State changes can wait for an animation blend, so tests settle
 * before reading most results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/AlienSkillTrack.h"
#include "game/aliens/MechlinCharacterSkill.h"
#include "game/aliens/MechlinGameCharacter.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/VortaMechlinTransformableObject.h"
#include "game/aliens/VortaMechlinTransformedGameCharacter.h"
#include "game/hero/VortaMechlinTransformationPlayerState.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/VortaDestructibleObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/physics/ControllerColliderHit.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::ModuleObjectType;
using S = VortaPlayerStateEnum;

// The packaged hero running as the merging alien, machines placed around him, and the forms the
// transformation manager announces.
class MergeTrack {
  public:
    MergeTrack() {
        skill = alien.Become<MechlinCharacterSkill>("Mechlin");
        mechlin = dynamic_cast<MechlinGameCharacter*>(alien.character);
        // Subscribed once the alien is in place, so the lists hold later changes of form only. The
        // callbacks capture this object and the events are static, so both tokens must be given
        // back before it goes.
        startToken_ = TransformationManager::OnTransformationStart.Subscribe(
            [this](PlexaRunnerEngine::GameCharacter* form) { starts.push_back(form->Id); });
        doneToken_ = TransformationManager::OnTransformed.Subscribe(
            [this](PlexaRunnerEngine::GameCharacter* form) { transformed.push_back(form->Id); });
        Settle();
        // Forgets the states started during set-up, so that Started() answers for the test's own
        // steps alone.
        track().started.clear();
    }
    // The body of a destructor runs before the members are destroyed, so the callbacks are gone
    // before the lists they write to.
    ~MergeTrack() {
        TransformationManager::OnTransformationStart.Unsubscribe(startToken_);
        TransformationManager::OnTransformed.Unsubscribe(doneToken_);
    }
    HeroTrack& track() { return alien.track; }
    // A machine of that form and type on layer "Enemy", `offset` from the hero; the move from
    // below aims only at enemies.
    template <class T = VortaDestructibleObject>
    T* Machine(platform::Vector3 offset, ModuleObjectType type = ModuleObjectType::Enemy,
               const std::string& form = "MechlinTruck") {
        // The offset is taken from where the hero is at the time of the call, so a machine added
        // later in a run still stands at the intended distance.
        auto* object = track().template AddEnemy<T>("Machine", track().HeroPosition() + offset);
        object->Config->ObjectType = int(type);
        auto* machine =
            object->gameObject()->template AddComponent<VortaMechlinTransformableObject>();
        // The default form is also the one the merge falls back on, so tests that must tell the
        // two apart pass another id.
        machine->MechlinTransformationId = form;
        return object;
    }
    // A change of state waits for the animation's blend.
    void Settle() { track().world.StepSeconds(0.1); }
    // The current state meets the object.
    void Hit(PlexaRunnerEngine::ModuleObject* object) {
        platform::ControllerColliderHit hit;
        // The normal points back along z, against the direction of running, as for an object met
        // head on.
        hit.normal = {0.f, 0.f, -1.f};
        PlexaRunnerEngine::CollisionData data(
            hit, int(PlexaRunnerEngine::CollisionReceiverType::ModuleObject), object);
        // Goes straight to whichever state is current, without physics, so the state under test
        // must already be active when this is called.
        track().Current()->OnHitModuleObject(data);
    }
    bool Started(int id) const {
        // Searches the whole history, because the merging state can begin and end within one step
        // and would be missed by asking for the current state.
        const auto& started = alien.track.started;
        return std::find(started.begin(), started.end(), id) != started.end();
    }
    // Another packaged character takes over from the alien.
    void BecomeOther(const std::string& id) {
        platform::GameObject* model = platform::Resources::LoadTemplate(
            std::string(PlexaRunnerEngine::GameCharacter::RES_PATH) + id);
        track().hero->ChangeCharacter(model->GetComponent<PlexaRunnerEngine::GameCharacter>());
        // Lets the change of character finish before the caller asks for another state.
        Settle();
    }
    std::string CurrentCharacterId() const {
        const auto* character = alien.track.hero->CurrentCharacter.Get();
        return character ? character->Id : "";
    }

    AlienSkillTrack alien;
    MechlinCharacterSkill* skill = nullptr;
    MechlinGameCharacter* mechlin = nullptr;
    std::vector<std::string> starts;
    std::vector<std::string> transformed;

  private:
    int startToken_ = 0;
    int doneToken_ = 0;
};

TEST(MechlinMerge, ASwipeTowardsAMachineStartsTheMergingMoveOfItsBox) {
    struct Case {
        const char* name;
        std::string swipe;
        platform::Vector3 offset;
        bool machine;
        int move;
        bool moves;
    };
    // Each direction looks in a box of its own. The side machines stand 3 to the left or right,
    // one lane away, and the upper one 1.5 above the hero. The same machine at x 3 that answers a
    // right swipe is ignored by a left one, and 30 ahead is beyond reach.
    const Case cases[] = {
        {"up", "up", {0.f, 1.5f, 7.f}, true, S::JumpToTransform, true},
        {"down", "down", {0.f, 0.f, 6.f}, true, S::FrontMoveToTransform, true},
        {"left", "left", {-3.f, 0.f, 4.f}, true, S::ChangeLeftToTransform, true},
        {"right", "right", {3.f, 0.f, 4.f}, true, S::ChangeRightToTransform, true},
        {"an enemy that is no machine",
         "right",
         {3.f, 0.f, 4.f},
         false,
         S::ChangeRightToTransform,
         false},
        {"a machine in another box",
         "left",
         {3.f, 0.f, 4.f},
         true,
         S::ChangeLeftToTransform,
         false},
        {"a machine out of reach", "down", {0.f, 0.f, 30.f}, true, S::FrontMoveToTransform, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new track per case: a merge replaces the character and removes the machine, which
        // would spoil the cases after it.
        MergeTrack t;
        ASSERT_TRUE(t.mechlin);
        ASSERT_EQ(t.track().CurrentId(), S::Run);
        if (c.machine)
            t.Machine(c.offset);
        else
            t.track().AddEnemy<VortaDestructibleObject>("Enemy",
                                                        t.track().HeroPosition() + c.offset);
        t.track().Swipe(c.swipe);
        // Looks at the states started, since an ordinary move may follow the swipe when no machine
        // is found.
        EXPECT_EQ(t.Started(c.move), c.moves);
    }
}

TEST(MechlinMerge, RunningIntoAMachineMergesAtOnceOnlyForEnemiesAndObstacles) {
    struct Case {
        const char* name;
        ModuleObjectType type;
        bool machine;
        bool merges;
    };
    const Case cases[] = {
        {"enemy", ModuleObjectType::Enemy, true, true},
        {"obstacle", ModuleObjectType::Obstacle, true, true},
        {"wall", ModuleObjectType::Wall, true, false},
        {"enemy that is no machine", ModuleObjectType::Enemy, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeTrack t;
        ASSERT_TRUE(t.mechlin);
        // Another form than the merge template's own, so that the recorded one shows.
        auto* object = t.Machine({0.f, 0.f, 30.f}, c.type, "MechlinDrone");
        // At 30 ahead the object is too far to be run into during the short wait, so Hit is what
        // brings the two together. The Ref shows afterwards whether the object was destroyed.
        platform::Ref<platform::GameObject> machine = object->gameObject();
        // Removes the machine part and leaves the enemy, so the case differs from the first in
        // that one respect. It has to be gone before the hit.
        if (!c.machine)
            platform::Object::DestroyImmediate(
                object->GetComponent<VortaMechlinTransformableObject>());
        t.Hit(object);
        t.Settle();
        EXPECT_EQ(t.Started(S::MechlinTranformation), c.merges);
        EXPECT_EQ(bool(machine), !c.merges);
        EXPECT_EQ(t.CurrentCharacterId(), c.merges ? "MechlinDrone" : "Mechlin");
        EXPECT_EQ(t.starts,
                  c.merges ? std::vector<std::string>{"MechlinDrone"} : std::vector<std::string>{});
        // Every start is matched by an end, in the same order; without a merge both lists are
        // empty.
        EXPECT_EQ(t.transformed, t.starts);
        if (c.merges) {
            // The form runs on at once, as the form it merged into.
            EXPECT_EQ(t.track().CurrentId(), S::Run);
            EXPECT_TRUE(dynamic_cast<VortaMechlinTransformedGameCharacter*>(
                t.track().hero->CurrentCharacter.Get()));
        }
    }
}

TEST(MechlinMerge, SideMergesTakeEnemiesAndBossesAndTheFrontMergeAnyMachine) {
    struct Case {
        const char* name;
        int move;
        ModuleObjectType type;
        bool merges;
        int after;
        // The current character when it is not the merging alien.
        std::string other;
    };
    // The side moves refuse an obstacle that the front move accepts. They go on into an attack on
    // their own side, while the merges from the front and from below return to running. The -1 is
    // a filler: the state afterwards is compared only for cases that merge.
    const Case cases[] = {
        {"right, enemy", S::ChangeRightToTransform, ModuleObjectType::Enemy, true,
         S::RightHitAttack},
        {"left, boss", S::ChangeLeftToTransform, ModuleObjectType::Boss, true, S::LeftHitAttack},
        {"left, obstacle", S::ChangeLeftToTransform, ModuleObjectType::Obstacle, false, -1},
        {"front, obstacle", S::FrontMoveToTransform, ModuleObjectType::Obstacle, true, S::Run},
        {"front, decoration", S::FrontMoveToTransform, ModuleObjectType::Atrezzo, true, S::Run},
        {"below, enemy", S::JumpToTransform, ModuleObjectType::Enemy, true, S::Run},
        // The gate's trigger sends any character into the front merge.
        {"front, another alien", S::FrontMoveToTransform, ModuleObjectType::Enemy, false, -1,
         "Quadrox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeTrack t;
        ASSERT_TRUE(t.mechlin);
        // Puts the machine in the lane the move leads to: x -3 for left, 3 for right, and 0 for
        // the front and for below.
        const float side = c.move == S::ChangeLeftToTransform    ? -3.f
                           : c.move == S::ChangeRightToTransform ? 3.f
                                                                 : 0.f;
        // The move from below gets an enemy controller instead of the destructible object. The
        // cast gives both branches one pointer type.
        PlexaRunnerEngine::ModuleObject* object =
            c.move == S::JumpToTransform ? static_cast<PlexaRunnerEngine::ModuleObject*>(
                                               t.Machine<PlexaRunnerEngine::EnemyController>(
                                                   {0.f, 1.5f, 7.f}, c.type, "MechlinDrone"))
                                         : t.Machine({side, 0.f, 6.f}, c.type, "MechlinDrone");
        platform::Ref<platform::GameObject> machine = object->gameObject();
        if (!c.other.empty()) t.BecomeOther(c.other);
        t.track().hero->ChangeState(c.move);
        // Hit goes to the current state, so a move that had not yet begun would make the case test
        // the wrong state.
        ASSERT_EQ(t.track().CurrentId(), c.move);
        t.Hit(object);
        t.Settle();
        EXPECT_EQ(t.Started(S::MechlinTranformation), c.merges);
        EXPECT_EQ(t.CurrentCharacterId(), c.merges          ? "MechlinDrone"
                                          : c.other.empty() ? "Mechlin"
                                                            : c.other);
        EXPECT_EQ(t.transformed.empty(), !c.merges);
        EXPECT_EQ(bool(machine), !c.merges);
        if (c.merges) {
            // The last state started is the one that followed the merge, here a side attack or the
            // run.
            EXPECT_EQ(t.track().started.back(), c.after);
        }
    }
}

TEST(MechlinMerge, TheMergeTakesTheRecordedFormElseTheTemplatesAndKeepsTheAlienWithoutOne) {
    struct Case {
        const char* name;
        std::string recorded;
        std::string current;
    };
    // An empty id falls back on the template's form, the truck. An id that loads nothing leaves
    // the alien as he is, but the hero still returns to running.
    const Case cases[] = {
        {"recorded", "MechlinDrone", "MechlinDrone"},
        {"none recorded: the template's", "", "MechlinTruck"},
        {"a form that loads nothing", "Nobody", "Mechlin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeTrack t;
        ASSERT_TRUE(t.mechlin && t.skill);
        t.mechlin->ObjectToTransformId = c.recorded;
        // Enters the merging state directly, with no approach and no hit. No frame is stepped
        // before the checks, so the swap and the return to running must both happen within this
        // call.
        t.track().hero->ChangeState(S::MechlinTranformation);
        EXPECT_EQ(t.CurrentCharacterId(), c.current);
        EXPECT_EQ(t.track().CurrentId(), S::Run);
        // A skill in use would end at its next update.
        EXPECT_FLOAT_EQ(t.skill->SkillTime, 0.f);
    }
}

TEST(MechlinMerge, MachinesTheTrackFiltersAreTargetsOnlyWhileTheSkillIsInUse) {
    MergeTrack t;
    ASSERT_TRUE(t.mechlin && t.skill);
    // Marked for filtering while the skill is idle, the machine is passed over and the swipe down
    // becomes an ordinary roll.
    t.Machine({0.f, 0.f, 7.f})->NeedToBeFilter = true;
    t.track().Swipe("down");
    t.Settle();
    EXPECT_FALSE(t.Started(S::FrontMoveToTransform));
    EXPECT_TRUE(t.Started(S::Roll));
    // Waits for the roll to end, for 80 frames at most, so the second swipe also starts from a
    // run.
    for (int frame = 0; frame < 80 && t.track().CurrentId() != S::Run; ++frame)
        t.track().world.StepFrames(1);
    ASSERT_EQ(t.track().CurrentId(), S::Run);

    t.skill->Use();
    // A second machine, placed 7 ahead of where the hero has run to by now. The history is not
    // cleared, but the front move was absent from it above, so finding it below is due to this
    // swipe.
    t.Machine({0.f, 0.f, 7.f})->NeedToBeFilter = true;
    t.track().Swipe("down");
    t.Settle();
    EXPECT_TRUE(t.Started(S::FrontMoveToTransform));
}

TEST(MechlinMerge, AMachineAheadInTheLaneIsMergedIntoAndTheFormBringsItsOwnConfiguration) {
    MergeTrack t;
    ASSERT_TRUE(t.mechlin);
    platform::Ref<platform::GameObject> machine = t.Machine({0.f, 0.f, 12.f})->gameObject();
    // No swipe and no Hit here: in 1.5 seconds the hero has to cover the 12 units, touch the
    // machine by himself and complete the merge.
    t.track().world.StepSeconds(1.5);
    EXPECT_FALSE(machine);
    EXPECT_EQ(t.CurrentCharacterId(), "MechlinTruck");
    const auto* form = t.track().hero->CurrentCharacter.Get();
    ASSERT_TRUE(form && form->Config);
    EXPECT_EQ(form->Config->ControllerId, "MechlinTruckController");
    // Compares the pointers: the hero uses the form's own configuration object, not one with equal
    // values.
    EXPECT_EQ(t.track().hero->Config.Get(), form->Config.Get());
}

}  // namespace
}  // namespace Vorta::testing
