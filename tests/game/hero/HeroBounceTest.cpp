/*
 * Drives the hero through its airborne states (stomp bounce, kill bounce, avoid hop and the fall
 * after it) and checks height, timing, answers to swipes and taps, damage and collisions.
 * BounceTrack prepares a hero with attacks and a skill enabled; tests enter a state, place enemies
 * or obstacles relative to the hero, give one input, and step a few frames. An answer is either a
 * new current state or a follow-up stored in TransitionOnFinish, and the tables say which to
 * expect. Rows build their own BounceTrack, so changes to its configuration are made per row,
 * while event subscriptions must be undone by whoever made them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/hero/JumpPlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStatesFactory.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaAttackFromAbovePlayerState.h"
#include "game/hero/VortaAvoidPlayerState.h"
#include "game/hero/VortaComboController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

namespace Vorta::testing {

// An enemy that remembers the hurts the hero's attacks gave it.
class BouncedEnemy : public VortaEnemyController {
    PLATFORM_TYPE(BouncedEnemy, VortaEnemyController)

  public:
    // Does not call the base class, so a hurt only adds an entry and the enemy's health is left
    // alone. Comparing the whole vector therefore checks both the amount and the number of hurts.
    void GetHurt(int attack, bool /*push*/) override { hurts.push_back(attack); }
    std::vector<int> hurts;
};

}  // namespace Vorta::testing

// Stands at global scope, which is why the namespace is closed above and opened again below.
PLATFORM_REGISTER(Vorta::testing::BouncedEnemy, "Tests.BouncedEnemy") {}

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CollisionData;
using PlexaRunnerEngine::ModuleObjectType;
using S = VortaPlayerStateEnum;

// Larger than the single point of health used in the stomp test, where a hit leaves 1 - 3 = -2.
constexpr int kAttack = 3;

// The packaged hero as an attacking alien with every attack, the double jump and a ready
// skill, on a track without walls so that every side is free. With `frameworkBounce` the
// stomp's bounce is the framework's own.
class BounceTrack {
  public:
    // Order matters: state templates are swapped before the hero is spawned, and the character,
    // level and skill are set up only once the spawn has produced a current character.
    explicit BounceTrack(bool frameworkBounce = false) {
        if (frameworkBounce) {
            track.RemoveStateTemplates(S::AttackFromAbove);
            track.AddStateTemplate(S::AttackFromAbove, true,
                                   "PlexaRunnerEngine.AttackFromAbovePlayerState");
        }
        // Find returns one wall at a time, so the loop ends only when none is left. The
        // destruction has to be immediate, since a wall still present on the next pass would be
        // found again without end.
        while (platform::GameObject* wall = platform::GameObject::Find("Wall"))
            platform::Object::DestroyImmediate(wall);
        track.SpawnHero();
        character = track.hero->CurrentCharacter.Get();
        character->Id = "Crystallor";
        // A level object of its own, so the attack value is set without writing to level data that
        // something else may hold.
        character->Level = std::make_shared<PlexaRunnerEngine::CharacterLevelData>();
        character->Level->Attack = kAttack;
        skill = track.world.Create("Skill", character->gameObject())
                    ->AddComponent<PlexaRunnerEngine::GameCharacterSkill>();
        skill->IsReady = true;
        character->SpecialSkill = skill;
        // A reference into the hero's configuration, so these assignments reach the hero directly.
        // Tests overwrite single flags afterwards to switch one ability off.
        auto& attack = track.hero->Config->AttackConfig;
        attack.AvoidAttack = false;
        attack.MoveAttack = attack.JumpAttack = attack.DropAttack = true;
        attack.CanDoSkill = attack.IsSkillAvailable = true;
        track.hero->Config->JumpConfig.CanDoubleJump = true;
        // The event is static while the handler captures this track, so the token is kept for the
        // destructor to remove the handler.
        usedToken_ = PlexaRunnerEngine::GameCharacterSkill::OnSkillUsed.Subscribe(
            [this](PlexaRunnerEngine::GameCharacterSkill*) { ++uses; });
        track.world.StepFrames(1);
    }
    // Without this, a skill used in a later test would call a handler whose track is gone.
    ~BounceTrack() { PlexaRunnerEngine::GameCharacterSkill::OnSkillUsed.Unsubscribe(usedToken_); }

    // Enters the state in the air, past its animation's blend: the fall after an avoid is
    // reached through a hop, as in play.
    void Enter(int id) {
        // FallAfterAvoid is not entered directly: the hero first hops with AvoidEnemyFront and is
        // given up to 30 frames to finish it. Other ids are entered at once.
        track.hero->ChangeState(id == S::FallAfterAvoid ? int(S::AvoidEnemyFront) : id);
        if (id == S::FallAfterAvoid) Leave(S::AvoidEnemyFront, 30);
        track.world.StepFrames(3);
        // A failed assertion returns from this helper only; the calling test carries on and
        // reports its own mismatches after it.
        ASSERT_EQ(track.CurrentId(), id);
    }
    // Steps until the current state is no longer `id`.
    void Leave(int id, int frames = 4) {
        // Running out of frames is not a failure here, so callers check the state afterwards. With
        // the default, a state that never changes costs four frames and is still current.
        for (int frame = 0; frame < frames && track.CurrentId() == id; ++frame)
            track.world.StepFrames(1);
    }
    template <class T = BouncedEnemy>
    T* EnemyAt(platform::Vector3 offset, bool lane = false) {
        // Measured from the hero's position at the moment of the call, so enemies belong after
        // Enter, which moves the hero.
        const platform::Vector3 at = track.HeroPosition() + offset;
        return lane ? track.AddLaneEnemy<T>("Enemy", at) : track.AddEnemy<T>("Enemy", at);
    }
    void Hit(PlexaRunnerEngine::ModuleObject* object, platform::Vector3 normal) {
        // Hands the contact straight to the current state, bypassing physics, so the test picks
        // the object and the normal exactly.
        platform::ControllerColliderHit hit;
        hit.normal = normal;
        CollisionData data(hit, int(PlexaRunnerEngine::CollisionReceiverType::ModuleObject),
                           object);
        track.Current()->OnHitModuleObject(data);
    }
    bool Started(int id) const {
        // Searches the record of started states rather than the current one, so a state that has
        // already been left still counts.
        return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
    }

    HeroTrack track;
    PlexaRunnerEngine::GameCharacter* character = nullptr;
    PlexaRunnerEngine::GameCharacterSkill* skill = nullptr;
    // Skill uses announced since this track was built; it starts from zero for a new row.
    int uses = 0;

  private:
    int usedToken_ = 0;
};

// The rise is a full jump's height times JumpAfterAboveAttackMultiplier. Bounces take the full
// jump time, the hop half of it: with a JumpTime of 0.6, the hop's limit would be 0.3 seconds.
TEST(HeroBounces, RiseByTheAfterAttackShareOfAJumpAndTheHopTakesHalfItsTime) {
    struct Case {
        const char* name;
        int id;
        bool framework;
        float timeShare;
        int next;
    };
    const Case cases[] = {
        {"game bounce", S::AttackFromAbove, false, 1.f, S::Fall},
        {"framework bounce", S::AttackFromAbove, true, 1.f, S::Fall},
        {"bounce after a jump attack", S::AttackOnAir, false, 1.f, S::Fall},
        {"avoid hop", S::AvoidEnemyUp, false, 0.5f, S::FallAfterAvoid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BounceTrack t(c.framework);
        const auto& jump = t.track.hero->Config->JumpConfig;
        const float height = jump.JumpHeight * jump.JumpAfterAboveAttackMultiplier;
        ASSERT_GT(height, 0.f);
        // Keeps the test meaningful: with a multiplier of 1 or more, the bounce could not be told
        // from a normal jump by falling short of its height.
        ASSERT_LT(height, jump.JumpHeight);
        // Read before the state change, since the destination and the peak are both measured from
        // the take-off height.
        const float y = t.track.HeroPosition().y;
        t.track.hero->ChangeState(c.id);
        auto* state = dynamic_cast<PlexaRunnerEngine::JumpPlayerState*>(t.track.Current());
        ASSERT_NE(state, nullptr);
        EXPECT_FLOAT_EQ(state->JumpHeight, height);
        EXPECT_FLOAT_EQ(state->JumpSpeed, jump.JumpTime * c.timeShare);
        EXPECT_NEAR(t.track.hero->Data.JumpDestinationHeight, y + height, 0.01f);
        float highest = y;
        float elapsed = 0.f;
        // The cap of 60 frames stops a state that never ends from hanging the test; the checks
        // below then fail instead.
        for (int frame = 0; frame < 60 && t.track.CurrentId() == c.id; ++frame) {
            t.track.world.StepFrames(1);
            elapsed += platform::Time::deltaTime();
            highest = std::max(highest, t.track.HeroPosition().y);
        }
        // The peak is sampled once a frame, hence a wider tolerance than for the computed
        // destination.
        EXPECT_NEAR(highest, y + height, 0.1f);
        EXPECT_GE(elapsed, jump.JumpTime * c.timeShare);
        // A state ends on a frame boundary, so it may overrun its time a little, but by less than
        // a tenth of a second.
        EXPECT_LT(elapsed, jump.JumpTime * c.timeShare + 0.1f);
        EXPECT_EQ(t.track.CurrentId(), c.next);
    }
}

// Where the enemy stands as seen from the hero. The two Lane values also make the enemy a lane
// enemy, through the flag given to EnemyAt.
enum class Enemy { None, LeftUp, RightUp, Up, Down, FourLeft, FourRight, LaneLeft, LaneRight };

// Offsets are x to the side, y up and z ahead. FourLeft and LaneLeft share height and distance
// ahead, and differ in x by one unit: -4 against -3.
platform::Vector3 OffsetOf(Enemy enemy) {
    switch (enemy) {
        case Enemy::LeftUp:
            return {-3.f, 2.f, 4.f};
        case Enemy::RightUp:
            return {3.f, 2.f, 4.f};
        case Enemy::Up:
            return {0.f, 1.5f, 7.f};
        case Enemy::Down:
            return {0.f, -1.f, 3.f};
        case Enemy::FourLeft:
            return {-4.f, 0.f, 4.f};
        case Enemy::FourRight:
            return {4.f, 0.f, 4.f};
        case Enemy::LaneLeft:
            return {-3.f, 0.f, 4.f};
        // Serves LaneRight. None would land here as well, so callers must skip it before asking
        // for an offset.
        default:
            return {3.f, 0.f, 4.f};
    }
}

// Each airborne state's answer to each swipe: a change at once, or the follow-up it queues
// (its own default when it ignores the swipe).
TEST(HeroBounces, AnswerEachSwipeAsTheirGestureTableSays) {
    // With atOnce set, expected is the state the hero must be in after the swipe; otherwise the
    // hero must stay where it is and expected is the follow-up. The last four fields default to
    // the usual setup, and a row has to spell out the earlier ones to reach a later one.
    struct Case {
        const char* name;
        int state;
        const char* swipe;
        Enemy enemy;
        bool atOnce;
        int expected;
        bool framework = false;
        bool detector = true;
        bool blocked = false;
        bool doubleJump = true;
    };
    // For example, an upward swipe with nothing above keeps the bounce running and queues
    // DoubleJump, but with the double jump off the follow-up stays Fall. The kill bounce is not
    // symmetrical: an enemy four units to the left is attacked, while one four units to the right
    // gives a plain lane change.
    const Case cases[] = {
        {"framework bounce, side", S::AttackFromAbove, "left", Enemy::LeftUp, true,
         S::JumpChangeLaneLeft, true},
        {"framework bounce, up", S::AttackFromAbove, "up", Enemy::Up, false, S::DoubleJump, true},
        {"framework bounce, down", S::AttackFromAbove, "down", Enemy::Down, true, S::Drop, true},
        {"bounce, right to an enemy above", S::AttackFromAbove, "right", Enemy::RightUp, true,
         S::RightAttackOnAir},
        {"bounce, left to an enemy above", S::AttackFromAbove, "left", Enemy::LeftUp, true,
         S::LeftAttackOnAir},
        {"bounce, right to no enemy", S::AttackFromAbove, "right", Enemy::None, true,
         S::JumpChangeLaneRight},
        {"bounce, left to an enemy on the other side", S::AttackFromAbove, "left", Enemy::RightUp,
         true, S::JumpChangeLaneLeft},
        {"bounce, to a blocked side", S::AttackFromAbove, "left", Enemy::LeftUp, false, S::Fall,
         false, true, true},
        {"bounce, right without a detector", S::AttackFromAbove, "right", Enemy::RightUp, true,
         S::JumpChangeLaneRight, false, false},
        {"bounce, up to an enemy", S::AttackFromAbove, "up", Enemy::Up, true, S::UpAttack},
        {"bounce, up to nothing", S::AttackFromAbove, "up", Enemy::None, false, S::DoubleJump},
        {"bounce, up without the double jump", S::AttackFromAbove, "up", Enemy::None, false,
         S::Fall, false, true, false, false},
        {"bounce, down to an enemy", S::AttackFromAbove, "down", Enemy::Down, true, S::DropAttack},
        {"bounce, down to nothing", S::AttackFromAbove, "down", Enemy::None, true, S::Drop},
        {"bounce, down without a detector", S::AttackFromAbove, "down", Enemy::Down, false, S::Fall,
         false, false},
        {"hop, right to an enemy above", S::AvoidEnemyRight, "right", Enemy::RightUp, true,
         S::RightAttackOnAir},
        {"hop, up to an enemy", S::AvoidEnemyUp, "up", Enemy::Up, true, S::UpAttack},
        {"hop, down to nothing", S::AvoidEnemyLeft, "down", Enemy::None, true, S::Drop},
        {"kill bounce, four left", S::AttackOnAir, "left", Enemy::FourLeft, true, S::LeftAttack},
        {"kill bounce, four right", S::AttackOnAir, "right", Enemy::FourRight, true,
         S::JumpChangeLaneRight},
        {"kill bounce, a lane left", S::AttackOnAir, "left", Enemy::LaneLeft, true, S::LeftAttack},
        {"kill bounce, a lane right", S::AttackOnAir, "right", Enemy::LaneRight, true,
         S::RightAttack},
        {"kill bounce, up to an enemy", S::AttackOnAir, "up", Enemy::Up, true, S::UpAttack},
        {"kill bounce, down", S::AttackOnAir, "down", Enemy::Down, false, S::Fall},
        {"fall after a hop, left", S::FallAfterAvoid, "left", Enemy::LeftUp, false,
         S::ChangeLaneLeft},
        {"fall after a hop, right", S::FallAfterAvoid, "right", Enemy::None, false,
         S::ChangeLaneRight},
        {"fall after a hop, up to nothing", S::FallAfterAvoid, "up", Enemy::None, true,
         S::DoubleJump},
        {"fall after a hop, up to an enemy", S::FallAfterAvoid, "up", Enemy::Up, true, S::UpAttack},
        {"fall after a hop, up without the double jump", S::FallAfterAvoid, "up", Enemy::Up, false,
         S::Jump, false, true, false, false},
        {"fall after a hop, down to an enemy", S::FallAfterAvoid, "down", Enemy::Down, true,
         S::DropAttack},
        {"fall after a hop, down without a detector", S::FallAfterAvoid, "down", Enemy::Down, true,
         S::Drop, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BounceTrack t(c.framework);
        auto& track = t.track;
        // Set for every row before entering the state, overriding the value BounceTrack chose.
        track.hero->Config->JumpConfig.CanDoubleJump = c.doubleJump;
        if (!c.detector) {
            // Removed before the state is entered, so the state never starts with a detector. The
            // assertion confirms that the hero's getter reports null and not a destroyed object.
            platform::Object::DestroyImmediate(track.hero->GetEnemyDetector()->gameObject());
            ASSERT_EQ(track.hero->GetEnemyDetector(), nullptr);
        }
        t.Enter(c.state);
        if (c.blocked) {
            // Placed after Enter, when the hero's position is final for the setup. It is two units
            // to the left and 40 long, so it stays beside the hero while he moves on.
            auto* wall = track.AddObject("Block", ModuleObjectType::Wall,
                                         track.HeroPosition() + platform::Vector3(-2.f, 0.f, 0.f),
                                         {1.f, 8.f, 40.f}, "Obstacle");
            wall->Config->IsBlockingModuleObject = true;
        }
        const bool lane = c.enemy == Enemy::LaneLeft || c.enemy == Enemy::LaneRight;
        if (c.enemy != Enemy::None) t.EnemyAt(OffsetOf(c.enemy), lane);
        // Gives the new enemy or wall a frame in the world before the swipe asks about it.
        track.world.StepFrames(1);
        track.Swipe(c.swipe);
        // Returns early on a change at once. For a queued answer the state has to outlast these
        // three frames.
        t.Leave(c.state, 3);
        if (c.atOnce) {
            EXPECT_EQ(track.CurrentId(), c.expected);
        } else {
            // TransitionOnFinish belongs to the current state, so it means nothing here if the
            // state has changed. The assertion ends the whole test, skipping the remaining rows.
            ASSERT_EQ(track.CurrentId(), c.state);
            EXPECT_EQ(track.Current()->TransitionOnFinish, c.expected);
        }
    }
}

// A queued shot leaves the use count at 0, because the skill is used when Shoot starts. The speed
// alien uses its skill on the tap itself: the count is 1 while the bounce and hop keep their
// default follow-up and the fall queues FastFall.
TEST(HeroBounces, ATapQueuesTheShotInTheBounceAndHopsAndShootsAtOnceInTheFallAfterAHop) {
    struct Case {
        const char* name;
        int state;
        const char* character;
        bool available;
        bool atOnce;
        int expected;
        int uses;
    };
    const Case cases[] = {
        {"bounce", S::AttackFromAbove, "Crystallor", true, false, S::Shoot, 0},
        {"bounce, the speed alien", S::AttackFromAbove, "Dashrex", true, false, S::Fall, 1},
        {"bounce, no skill ready", S::AttackFromAbove, "Crystallor", false, false, S::Fall, 0},
        {"hop", S::AvoidEnemyFront, "Crystallor", true, false, S::Shoot, 0},
        {"hop, the speed alien", S::AvoidEnemyFront, "Dashrex", true, false, S::FallAfterAvoid, 1},
        {"kill bounce", S::AttackOnAir, "Crystallor", true, false, S::Fall, 0},
        // The shot uses the skill as it starts.
        {"fall after a hop", S::FallAfterAvoid, "Crystallor", true, true, S::Shoot, 1},
        {"fall after a hop, the speed alien", S::FallAfterAvoid, "Dashrex", true, false,
         S::FastFall, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BounceTrack t;
        // Only the id changes; the character, its level and its skill stay the same, so
        // differences between such rows come from the id alone.
        t.character->Id = c.character;
        t.track.hero->Config->AttackConfig.IsSkillAvailable = c.available;
        t.Enter(c.state);
        t.track.Current()->OnTap();
        t.Leave(c.state, 3);
        // Read before any queued follow-up can begin, which is what separates a use on the tap
        // from a use by the shot.
        EXPECT_EQ(t.uses, c.uses);
        if (c.atOnce) {
            EXPECT_EQ(t.track.CurrentId(), c.expected);
        } else {
            ASSERT_EQ(t.track.CurrentId(), c.state);
            EXPECT_EQ(t.track.Current()->TransitionOnFinish, c.expected);
        }
    }
}

TEST(HeroBounces, AnAttackAskedForFromTheBounceHurtsWhatItTouches) {
    struct Case {
        const char* name;
        const char* swipe;
        Enemy enemy;
        int attack;
        int strike;
    };
    // One attack downward and one to the side. Both must pass through two states: the attack the
    // swipe asks for, then the strike that follows contact.
    for (const Case& c : {Case{"drop attack", "down", Enemy::Down, S::DropAttack, S::DropHitAttack},
                          Case{"air side attack", "right", Enemy::RightUp, S::RightAttackOnAir,
                               S::RightHitAttack}}) {
        SCOPED_TRACE(c.name);
        BounceTrack t;
        t.Enter(S::AttackFromAbove);
        // Created after Enter and followed by one frame, so that the swipe finds it as a target
        // and starts an attack instead of a drop or lane change.
        auto* enemy = t.EnemyAt(OffsetOf(c.enemy));
        t.track.world.StepFrames(1);
        t.track.Swipe(c.swipe);
        t.Leave(S::AttackFromAbove, 3);
        ASSERT_EQ(t.track.CurrentId(), c.attack);
        // The contact is delivered by hand, so the result does not depend on the hero flying into
        // the enemy.
        t.Hit(enemy, {0.f, 1.f, 0.f});
        t.Leave(c.attack);
        EXPECT_EQ(t.track.CurrentId(), c.strike);
        // Exactly one hurt of 3: attack and strike together must not hurt the enemy twice.
        EXPECT_EQ(enemy->hurts, std::vector<int>{kAttack});
    }
}

TEST(HeroBounces, AStompHurtsAndIsAnnouncedOnlyForACharacterThatAttacksFromAboveAndAlwaysBounces) {
    struct Case {
        const char* name;
        bool dropAttack;
        bool avoidAttack;
        bool hurts;
    };
    std::vector<PlexaRunnerEngine::EnemyController*> stomped;
    // Subscribed once for all rows. The handler refers to the local vector, so it must be removed
    // before the test returns; the loop uses only EXPECT checks, which do not leave early.
    const int token = PlexaRunnerEngine::PlayerState::OnAttackFromAbove.Subscribe(
        [&](PlexaRunnerEngine::EnemyController* enemy) { stomped.push_back(enemy); });
    for (const Case& c :
         {Case{"drop attacker", true, false, true}, Case{"no drop attack", false, false, false},
          Case{"avoids attacks", true, true, false}}) {
        SCOPED_TRACE(c.name);
        BounceTrack t;
        auto& attack = t.track.hero->Config->AttackConfig;
        attack.DropAttack = c.dropAttack;
        attack.AvoidAttack = c.avoidAttack;
        // The framework's own enemy is used because BouncedEnemy replaces GetHurt and would leave
        // the health unchanged.
        auto* enemy = t.EnemyAt<PlexaRunnerEngine::EnemyController>({0.f, -1.f, 2.f});
        enemy->EnemyConfig = enemy->gameObject()->AddComponent<PlexaRunnerEngine::EnemyConfig>();
        enemy->EnemyConfig->Health = 1;
        // Drops the entries of the previous row, whose enemies no longer matter and whose pointers
        // must not enter the comparison.
        stomped.clear();
        platform::ControllerColliderHit hit;
        hit.normal = {0.f, 1.f, 0.f};
        CollisionData data(hit, 0, enemy);
        t.track.Current()->OnAttackEnemyFromAbove(data);
        t.Leave(S::Run);
        // A hurting stomp leaves 1 - 3 = -2, so the health is not held at zero; the other rows
        // keep the full 1.
        EXPECT_EQ(enemy->EnemyConfig->Health, c.hurts ? 1 - kAttack : 1);
        EXPECT_EQ(stomped, c.hurts ? std::vector{enemy}
                                   : std::vector<PlexaRunnerEngine::EnemyController*>{});
        // Checked in every row: DropAttack and AvoidAttack decide about the damage and the
        // announcement, not about the bounce.
        EXPECT_EQ(t.track.CurrentId(), S::AttackFromAbove);
        EXPECT_NE(dynamic_cast<VortaAttackFromAbovePlayerState*>(t.track.Current()), nullptr);
    }
    PlexaRunnerEngine::PlayerState::OnAttackFromAbove.Unsubscribe(token);
}

TEST(HeroBounces, OnlyTheHopPassesThroughWhatItTouches) {
    struct Case {
        const char* name;
        int state;
        bool dies;
    };
    for (const Case& c :
         {Case{"bounce", S::AttackFromAbove, true}, Case{"kill bounce", S::AttackOnAir, true},
          Case{"hop", S::AvoidEnemyRight, false}}) {
        SCOPED_TRACE(c.name);
        BounceTrack t;
        // Changed directly rather than through Enter, whose extra frames would carry the hero
        // forward before the obstacle is placed.
        t.track.hero->ChangeState(c.state);
        // A blocking obstacle on the way, as high as the bounce climbs.
        auto* block = t.track.AddObject("Block", ModuleObjectType::Obstacle,
                                        t.track.HeroPosition() + platform::Vector3(0.f, 1.f, 1.5f),
                                        {2.f, 6.f, 0.5f});
        t.track.ConfigOf(block)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Block;
        t.Leave(c.state, 40);
        // The history is searched because the hop must not have died at any point on its way, not
        // just at the end.
        EXPECT_EQ(t.Started(S::Die), c.dies);
    }
}

TEST(HeroBounces, TheHopIsDeafToHurtsProjectilesAndTheFloorAndShowsItsStart) {
    BounceTrack t;
    auto& track = t.track;
    auto* shadow = track.world.Create("Shadow", t.character->gameObject());
    t.character->Shadow = shadow;
    auto* spark = track.world.Create("Spark");
    // Set on the templates before the state change, because the particle is needed the moment the
    // hop starts. Each avoid state in the list gets it, whichever direction the test uses.
    for (const auto& stateTemplate : track.hero->PlayerStatesFactory->PlayerStateList)
        if (auto* hop = dynamic_cast<VortaAvoidPlayerState*>(stateTemplate.Get()))
            hop->HitParticle = spark;
    // Raised beforehand, so that finding it false later shows the hop cleared it.
    track.hero->Data.AttackPosition = true;
    // Taken before the change, since the particle is expected one unit behind this point.
    const platform::Vector3 start = track.HeroPosition();
    track.hero->ChangeState(S::AvoidEnemyLeft);
    auto* hop = dynamic_cast<VortaAvoidPlayerState*>(track.Current());
    ASSERT_NE(hop, nullptr);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_FALSE(track.hero->Data.AttackPosition);
    EXPECT_EQ(hop->EnemyDetector.Get(), track.hero->GetEnemyDetector());
    // The particle is a copy placed under the hero, so it is looked up by its clone name and the
    // original stays apart.
    auto* clone = track.hero->transform()->Find("Spark(Clone)");
    ASSERT_NE(clone, nullptr);
    EXPECT_LT(platform::Distance(clone->position(), start + platform::Vector3(0.f, 0.f, -1.f)),
              1e-4f);
    for (const bool combo : {false, true}) {
        // Toggled while the hop is already running, so the animation index has to follow the combo
        // flag at the time of the call: 0 outside combo time, 1 within it.
        track.hero->ComboController->IsComboTime = combo;
        EXPECT_EQ(hop->GetIndexAnimationTrigger(), combo ? 1 : 0);
    }

    auto* obstacle =
        track.AddObject("Obstacle", ModuleObjectType::Obstacle,
                        track.HeroPosition() + platform::Vector3(0.f, 0.f, 40.f), {1.f, 1.f, 1.f});
    track.ConfigOf(obstacle)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
    platform::ControllerColliderHit hit;
    hit.normal = {0.f, 0.f, -1.f};
    CollisionData data(hit, 0, obstacle);
    // The obstacle is 40 units ahead, out of reach, so these calls are the only contacts. Its
    // action is Hurt, which makes surviving with one life a result of the hop and not of a
    // harmless object.
    hop->OnCollisionActionHurt(data);
    hop->OnHitProjectile(data);
    hop->OnHitFloor(data);
    t.Hit(obstacle, {0.f, 0.f, -1.f});
    // Leaves time for a state change requested by one of the calls to show up before the checks.
    track.world.StepFrames(2);
    EXPECT_EQ(track.CurrentId(), S::AvoidEnemyLeft);
    EXPECT_EQ(track.hero->Data.Lives, 1);
    EXPECT_FALSE(t.Started(S::Die));
}

}  // namespace
}  // namespace Vorta::testing
