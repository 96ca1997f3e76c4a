/*
 * Puts the hero into attack states and checks what they do to the target they meet and which state
 * follows. The recording enemy, box and boss log calls instead of acting on them, so that a target
 * survives and its record can be compared. Spawn sets up the hero, ChangeState starts the attack,
 * Hit passes a contact straight to the current state, and Leave steps the world until the state
 * changes. The character's id, the AvoidAttack setting and the kind of target together decide
 * between hurting, avoiding and throwing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/CharacterParticlesController.h"
#include "PlexaRunnerEngine/characters/CharacterTrailConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaAttackEnemyPlayerState.h"
#include "game/hero/VortaComboController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaJumpAttackPlayerState.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/hero/VortaSideAttackPlayerState.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"

namespace Vorta::testing {

// An enemy, a box and a boss that remember what the hero's attacks did to them.
class AttackedEnemy : public VortaEnemyController {
    PLATFORM_TYPE(AttackedEnemy, VortaEnemyController)

  public:
    // Records the attack value without passing it to the base class, so the hit has no further
    // effect on the enemy and a repeated call shows as another entry.
    void GetHurt(int attack, bool /*push*/) override { hurts.push_back(attack); }
    void NotifyAvoided() override { ++avoided; }
    void ThrowEnemy(platform::Vector3 /*position*/) override { ++thrown; }
    std::vector<int> hurts;
    int avoided = 0;
    int thrown = 0;
};

class AttackedBox : public VortaDestructibleBoxController {
    PLATFORM_TYPE(AttackedBox, VortaDestructibleBoxController)

  public:
    void GetHurt(int attack, bool /*push*/) override { hurts.push_back(attack); }
    void ThrowObject(platform::Vector3 /*position*/) override { ++thrown; }
    std::vector<int> hurts;
    int thrown = 0;
};

class AttackedBoss : public VortaBossEnemyController {
    PLATFORM_TYPE(AttackedBoss, VortaBossEnemyController)

  public:
    // Only the id is kept and the boss does not change state; the tests expect 6 for the hurt
    // state.
    void ChangeState(int newStateId) override { states.push_back(newStateId); }
    std::vector<int> states;
};

}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::AttackedEnemy, "Tests.AttackedEnemy") {}
PLATFORM_REGISTER(Vorta::testing::AttackedBox, "Tests.AttackedBox") {}
PLATFORM_REGISTER(Vorta::testing::AttackedBoss, "Tests.AttackedBoss") {}

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CollisionData;
using PlexaRunnerEngine::ModuleObjectType;
using S = VortaPlayerStateEnum;

constexpr int kAttack = 3;

// The hero with a level attack of 3 and stand-ins for the bounces and hops that follow an
// attack, so that what an attack leads to stays where it arrived.
struct AttackTrack {
    AttackTrack() {
        // A state's templates are taken out before a new one is added under the same id, so that
        // the added one is the only choice. This happens before any hero is spawned.
        for (int id : {S::AttackFromAbove, S::AttackOnAir, S::AvoidEnemyFront, S::AvoidEnemyRight,
                       S::AvoidEnemyLeft, S::AvoidEnemyUp}) {
            track.RemoveStateTemplates(id);
            track.AddStateTemplate(id);
        }
    }
    void Spawn(const std::string& character, bool avoids, float x = 7.5f) {
        track.SpawnHero(x);
        // Lane centres lie 3 apart at 4.5, 7.5 and 10.5, so x = 7.5 gives (7.5 - 4.5) / 3 = lane
        // 1. The lane number has to agree with the position the hero was spawned at.
        track.hero->Data.ActualLane = int((x - 4.5f) / 3.f);
        auto* hero = track.hero->CurrentCharacter.Get();
        hero->Id = character;
        hero->Level = std::make_shared<PlexaRunnerEngine::CharacterLevelData>();
        hero->Level->Attack = kAttack;
        track.hero->Config->AttackConfig.AvoidAttack = avoids;
        track.world.StepFrames(1);
    }
    // Steps until the current state is no longer `id` (a change waits for the animator).
    void Leave(int id, int frames = 6) {
        // The frame limit keeps a state that never ends from hanging the test; the state check
        // that follows then reports it.
        for (int frame = 0; frame < frames && track.CurrentId() == id; ++frame)
            track.world.StepFrames(1);
    }
    bool Started(int id) const {
        return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
    }
    // Hands the current state a contact with an upward normal, as when landing on the object.
    // Distance and colliders play no part here, so a target far ahead can be hit.
    void Hit(PlexaRunnerEngine::ModuleObject* object) {
        platform::ControllerColliderHit hit;
        hit.normal = {0.f, 1.f, 0.f};
        CollisionData data(hit, int(PlexaRunnerEngine::CollisionReceiverType::ModuleObject),
                           object);
        track.Current()->OnHitModuleObject(data);
    }
    platform::Vector3 Ahead(float x, float y, float z) const {
        return track.HeroPosition() + platform::Vector3(x, y, z);
    }
    HeroTrack track;
};

class HeroAttack : public ::testing::Test, protected AttackTrack {};

// KadeBox is a box with CanBeDestroyedWithKade set. Warlox and Boss are both enemies placed under
// a boss object: the first is told by its config id, the second by its object type.
enum class Target { Enemy, Box, KadeBox, Warlox, Boss };

TEST(HeroAttacks, EachAttackHurtsAvoidsBreaksThrowsOrSendsTheBossIntoItsHurtState) {
    struct Case {
        const char* name;
        int attack;
        Target target;
        const char* character;
        bool avoids;
        // The state expected after the hit; equal to attack where the hit must not change the
        // state.
        int next;
        int hurts;
        int avoided;
        int thrown;
        bool bossHurt;
    };
    // Crystallor, not avoiding, hurts an enemy from the side and goes to LeftHitAttack; Vorta,
    // avoiding, leaves it unhurt, counts one avoid and goes to AvoidEnemyLeft. Boxes follow
    // another rule, since avoiding does not spare them: from the side Vorta breaks a KadeBox but
    // not a plain Box, while its roll does break a plain Box. Quadrox throws what its roll meets,
    // so thrown counts there instead of hurts.
    const Case cases[] = {
        {"side enemy", S::LeftAttack, Target::Enemy, "Crystallor", false, S::LeftHitAttack, 1, 0, 0,
         false},
        {"side enemy right", S::RightAttack, Target::Enemy, "Crystallor", false, S::RightHitAttack,
         1, 0, 0, false},
        {"side enemy avoided", S::LeftAttack, Target::Enemy, "Vorta", true, S::AvoidEnemyLeft, 0, 1,
         0, false},
        {"side box by the hero", S::LeftAttack, Target::KadeBox, "Vorta", true, S::LeftHitBoxAttack,
         1, 0, 0, false},
        {"side box right by the hero", S::RightAttack, Target::KadeBox, "Vorta", true,
         S::RightHitBoxAttack, 1, 0, 0, false},
        {"side box by an alien", S::LeftAttack, Target::Box, "Crystallor", false, S::LeftHitAttack,
         1, 0, 0, false},
        {"side box the hero cannot break", S::LeftAttack, Target::Box, "Vorta", true, S::LeftAttack,
         0, 0, 0, false},
        {"side sorcerer", S::LeftAttack, Target::Warlox, "Crystallor", false, S::LeftHitAttack, 0,
         0, 0, true},
        {"side sorcerer avoided", S::LeftAttack, Target::Warlox, "Vorta", true,
         S::ReturnToTrackRight, 0, 0, 0, false},
        {"roll enemy", S::FrontAttack, Target::Enemy, "Crystallor", false, S::FrontHitAttack, 1, 0,
         0, false},
        {"roll enemy avoided", S::FrontAttack, Target::Enemy, "Vorta", true, S::AvoidEnemyFront, 0,
         1, 0, false},
        {"roll box", S::FrontAttack, Target::Box, "Crystallor", false, S::FrontHitAttack, 1, 0, 0,
         false},
        {"roll box avoiding", S::FrontAttack, Target::Box, "Vorta", true, S::LeftHitBoxAttack, 1, 0,
         0, false},
        {"roll sorcerer", S::FrontAttack, Target::Warlox, "Crystallor", false, S::FrontHitAttack, 0,
         0, 0, true},
        {"roll sorcerer avoiding", S::FrontAttack, Target::Warlox, "Vorta", true, S::FrontAttack, 0,
         0, 0, false},
        {"four arms throw an enemy", S::FrontAttack, Target::Enemy, "Quadrox", false,
         S::ThrowObjects, 0, 0, 1, false},
        {"four arms throw a box", S::FrontAttack, Target::Box, "Quadrox", false, S::ThrowObjects, 0,
         0, 1, false},
        {"jump enemy", S::UpAttack, Target::Enemy, "Crystallor", false, S::AttackOnAir, 1, 0, 0,
         false},
        {"jump enemy avoided", S::UpAttack, Target::Enemy, "Vorta", true, S::AvoidEnemyUp, 0, 1, 0,
         false},
        {"jump boss", S::UpAttack, Target::Boss, "Crystallor", false, S::UpHitAttack, 0, 0, 0,
         true},
        {"jump boss avoiding", S::UpAttack, Target::Boss, "Vorta", true, S::UpHitAttack, 0, 0, 0,
         true},
        {"drop enemy", S::DropAttack, Target::Enemy, "Crystallor", false, S::DropHitAttack, 1, 0, 0,
         false},
        {"drop enemy avoided", S::DropAttack, Target::Enemy, "Vorta", true, S::AttackFromAbove, 0,
         1, 0, false},
        {"drop box by the hero", S::DropAttack, Target::KadeBox, "Vorta", true, S::DropHitAttack, 1,
         0, 0, false},
        {"drop box the hero cannot break", S::DropAttack, Target::Box, "Vorta", true,
         S::AttackFromAbove, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttackTrack t;
        auto& track = t.track;
        t.Spawn(c.character, c.avoids);
        // The jump attack aims before it moves: its target stands above ahead.
        const platform::Vector3 at =
            c.attack == S::UpAttack ? t.Ahead(0.f, 1.5f, 7.f) : t.Ahead(0.f, 0.f, 60.f);
        PlexaRunnerEngine::ModuleObject* object = nullptr;
        AttackedEnemy* enemy = nullptr;
        AttackedBox* box = nullptr;
        AttackedBoss* boss = nullptr;
        if (c.target == Target::Box || c.target == Target::KadeBox) {
            box = track.AddEnemy<AttackedBox>("Box", at);
            box->CanBeDestroyedWithKade = c.target == Target::KadeBox;
            object = box;
        } else {
            enemy = track.AddEnemy<AttackedEnemy>("Enemy", at);
            object = enemy;
            if (c.target == Target::Warlox) enemy->Config->Id = "Boss_Warlox";
            if (c.target == Target::Warlox || c.target == Target::Boss) {
                platform::GameObject* root = track.world.Create("Boss");
                boss = root->AddComponent<AttackedBoss>();
                // Keeping the world position leaves the enemy where it was placed, while the
                // parent link gives it a boss that can be sent into its hurt state.
                enemy->transform()->SetParent(root->transform(), true);
            }
            if (c.target == Target::Boss) enemy->Config->ObjectType = int(ModuleObjectType::Boss);
        }
        track.hero->ChangeState(c.attack);
        ASSERT_EQ(track.CurrentId(), c.attack);
        t.Hit(object);
        // Skipped when the state should stay: stepping on would give the attack time to end for
        // another reason.
        if (c.next != c.attack) t.Leave(c.attack);
        EXPECT_EQ(track.CurrentId(), c.next);
        const auto& hurts = enemy ? enemy->hurts : box->hurts;
        // One hurt means a list of exactly {3}, none an empty list, so a doubled or wrong value
        // fails as well as a missing one.
        EXPECT_EQ(hurts, std::vector<int>(size_t(c.hurts), kAttack));
        EXPECT_EQ(enemy ? enemy->avoided : 0, c.avoided);
        EXPECT_EQ(enemy ? enemy->thrown : box->thrown, c.thrown);
        // Without a boss the left side is false, so such a row also has to expect false. With one,
        // a single change to state 6 is required.
        EXPECT_EQ(boss && boss->states == std::vector<int>{6}, c.bossHurt);
    }
}

TEST_F(HeroAttack, ASideAttackAimsOneLaneAwayAndCountsAnAvoidOnce) {
    Spawn("Vorta", true, 10.5f);
    // A box wide enough to see two lanes to the left.
    for (auto& box : track.hero->GetEnemyDetector()->LocationConfig)
        if (box.Location == PlexaRunnerEngine::EnemyLocation::Left) {
            box.BoxOffSet = {-4.5f, 0.f, 4.f};
            box.BoxExtends = {8.f, 2.f, 8.f};
        }
    auto* enemy = track.AddLaneEnemy<AttackedEnemy>("Enemy", Ahead(-6.f, -0.08f, 6.f));
    const platform::Vector3 point = enemy->AttackPosition->position();
    track.hero->ChangeState(S::LeftAttack);
    auto* attack = dynamic_cast<VortaSideAttackPlayerState*>(track.Current());
    ASSERT_NE(attack, nullptr);
    EXPECT_FALSE(attack->IgnoreTargetPosition);
    // The enemy is locked in its state as long as it is the target, and let go once the contact
    // has been handled.
    EXPECT_TRUE(enemy->isStateLocked);
    // The enemy is at x = 10.5 - 6 = 4.5, two lanes off, but the attack goes only one TrackWidth
    // to the left. Height and distance along the track still come from the enemy's AttackPosition.
    EXPECT_FLOAT_EQ(attack->TargetPosition.x, 10.5f - track.hero->Data.TrackWidth);
    EXPECT_FLOAT_EQ(attack->TargetPosition.y, point.y);
    EXPECT_FLOAT_EQ(attack->TargetPosition.z, point.z);
    Hit(enemy);
    // No frame is stepped between the two contacts, so the same attack state receives both; it
    // must not count the same dodge again.
    Hit(enemy);
    EXPECT_EQ(enemy->avoided, 1);
    EXPECT_FALSE(enemy->isStateLocked);
}

TEST_F(HeroAttack, ASideAttackWithoutItsEnemyChangesLaneAtTheAttackSpeedAndCleansUpAtItsFinish) {
    Spawn("Crystallor", false);
    // The character's trail, which the attack shows while it lasts.
    auto* character = track.hero->CurrentCharacter.Get();
    auto* particles =
        character->gameObject()->AddComponent<PlexaRunnerEngine::CharacterParticlesController>();
    auto* trailConfig = track.world.Create("Trail", character->gameObject())
                            ->AddComponent<PlexaRunnerEngine::CharacterTrailConfig>();
    trailConfig->Id = "attack_trail";
    trailConfig->Trail = trailConfig->gameObject()->AddComponent<platform::TrailRenderer>();
    particles->ParticleConfigs.emplace_back(trailConfig);
    character->ParticlesController = particles;
    // Left over from an earlier hand-over and far out of reach: this attack must clear it from the
    // list without hurting it.
    auto* stale = track.AddEnemy<AttackedEnemy>("Handed over earlier", Ahead(0.f, 0.f, 80.f));
    track.hero->GetEnemyDetector()->AddObjectsToDestroy({stale});

    track.hero->ChangeState(S::LeftAttack);
    auto* attack = dynamic_cast<VortaSideAttackPlayerState*>(track.Current());
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->IgnoreTargetPosition);
    EXPECT_FLOAT_EQ(attack->CurrentChangeLaneSpeed, -track.hero->Config->AttackConfig.AttackSpeed);
    EXPECT_TRUE(track.hero->Data.AttackPosition);
    EXPECT_TRUE(trailConfig->gameObject()->activeSelf());
    Leave(S::LeftAttack, 60);
    EXPECT_EQ(track.CurrentId(), S::Run);
    // One lane left of the start: 7.5 - 3 = 4.5. The attack's flag, its list and its trail must
    // all be back at rest by then, or later states would inherit them.
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 4.5f);
    EXPECT_FALSE(track.hero->Data.AttackPosition);
    EXPECT_TRUE(track.hero->GetEnemyDetector()->ObjectsToDestroy.empty());
    EXPECT_FALSE(trailConfig->gameObject()->activeSelf());
    EXPECT_TRUE(stale->hurts.empty());
}

TEST_F(HeroAttack, TheJumpAttackLeavesAtOnceWithoutAnEnemyAndElseReachesItsTargetExactly) {
    Spawn("Crystallor", false);
    track.hero->ChangeState(S::UpAttack);
    // Nothing stands above, so the attack gives up within a few frames and the hero falls.
    Leave(S::UpAttack);
    EXPECT_EQ(track.CurrentId(), S::Fall);

    track.hero->ChangeState(S::Run);
    track.world.StepFrames(2);
    auto* enemy = track.AddEnemy<AttackedEnemy>("Above", Ahead(0.f, 1.5f, 7.f));
    // The attack has to start while the enemy's collider is still on, so that the enemy can be
    // found; switching it off afterwards takes away the contact but keeps the target.
    track.hero->ChangeState(S::UpAttack);
    ASSERT_EQ(track.CurrentId(), S::UpAttack);
    // Nothing to touch: only the distance to the target can end the attack.
    enemy->GetComponent<platform::BoxCollider>()->SetEnabled(false);
    Leave(S::UpAttack, 40);
    EXPECT_EQ(track.CurrentId(), S::AttackOnAir);
    EXPECT_EQ(enemy->hurts, std::vector<int>{kAttack});
}

// A boss with no enemy on it (the clown) is hurt only by the jump attack's touch: a swipe up in
// the run starts one at its body, which flies the hero into it. A boss-typed object that no
// boss owns is only jumped.
TEST(HeroAttacks, ASwipeUpUnderABossBodyWithoutAnEnemyJumpAttacksItIntoItsHurtState) {
    struct Case {
        const char* name;
        bool owned;
        int first;
        int next;
    };
    // Both bodies have the same type, size and place; only the parent boss differs. With it the
    // swipe leads to UpAttack and then UpHitAttack, without it to an ordinary Jump.
    const Case cases[] = {
        {"a boss's body", true, S::UpAttack, S::UpHitAttack},
        {"no boss owns it", false, S::Jump, S::Jump},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttackTrack t;
        t.Spawn("Crystallor", false);
        t.track.hero->Config->AttackConfig.JumpAttack = true;
        auto* body = t.track.AddObject("Body", ModuleObjectType::Boss, t.Ahead(0.f, 0.f, 7.f),
                                       {2.f, 2.f, 2.f}, "Enemy");
        AttackedBoss* boss = nullptr;
        if (c.owned) {
            platform::GameObject* root = t.track.world.Create("Boss");
            boss = root->AddComponent<AttackedBoss>();
            body->transform()->SetParent(root->transform(), true);
        }
        t.track.Swipe("up");
        t.Leave(S::Run);
        EXPECT_EQ(t.track.CurrentId(), c.first);
        // Up to 60 frames leave the hero time to fly the distance of 7, for here the contact comes
        // from the flight and not from Hit.
        if (c.first == S::UpAttack) t.Leave(S::UpAttack, 60);
        EXPECT_EQ(t.track.CurrentId(), c.next);
        if (boss) {
            EXPECT_EQ(boss->states, std::vector<int>{6});
        }
    }
}

TEST_F(HeroAttack, ADropAttackWhoseEnemyIsGoneDropsOnToTheFloorAndRolls) {
    Spawn("Crystallor", false);
    track.hero->ChangeState(S::Jump);
    // Twelve frames of jumping bring the hero off the ground, so that an enemy 1 below and 3 ahead
    // can be a drop target.
    track.world.StepFrames(12);
    auto* enemy = track.AddEnemy<AttackedEnemy>("Below", Ahead(0.f, -1.f, 3.f));
    track.hero->ChangeState(S::DropAttack);
    ASSERT_EQ(track.CurrentId(), S::DropAttack);
    // Switched off only after the attack has started, so the drop has a target but can no longer
    // touch it, and the floor ends it with a roll.
    enemy->GetComponent<platform::BoxCollider>()->SetEnabled(false);
    Leave(S::DropAttack, 80);
    EXPECT_EQ(track.CurrentId(), S::Roll);
    EXPECT_TRUE(enemy->hurts.empty());
}

// A drop attack or an air side attack asked for without a hand-over still hurts what it
// touches, and never what an earlier attack was handed.
TEST_F(HeroAttack, AnAttackHurtsOnlyWhatItTouchesAfterAnEarlierHandOver) {
    Spawn("Crystallor", false);
    auto* beside = track.AddEnemy<AttackedEnemy>("Beside", Ahead(-3.f, 0.f, 4.f));
    auto* far = track.AddEnemy<AttackedEnemy>("Far", Ahead(-3.f, 0.f, 70.f));
    // Both enemies are handed over, but only the near one is touched. That one contact hurts
    // everything in the list, so the other is hurt too at a distance of 70.
    track.hero->GetEnemyDetector()->AddObjectsToDestroy({beside, far});
    track.hero->ChangeState(S::LeftAttack);
    Hit(beside);
    Leave(S::LeftAttack);
    EXPECT_EQ(track.CurrentId(), S::LeftHitAttack);
    EXPECT_EQ(beside->hurts, std::vector<int>{kAttack});
    EXPECT_EQ(far->hurts, std::vector<int>{kAttack});

    // These two attacks start with an empty list. The touched enemy is still hurt once, and the
    // far one stays at the single hurt from before; a list left uncleared could raise it to two.
    for (int attack : {int(S::DropAttack), int(S::LeftAttackOnAir)}) {
        SCOPED_TRACE(attack);
        auto* struck = track.AddEnemy<AttackedEnemy>("Struck", Ahead(0.f, 0.f, 90.f));
        track.hero->ChangeState(attack);
        Hit(struck);
        Leave(attack);
        EXPECT_EQ(struck->hurts, std::vector<int>{kAttack});
        EXPECT_EQ(far->hurts.size(), 1u);
        EXPECT_TRUE(track.hero->GetEnemyDetector()->ObjectsToDestroy.empty());
    }
}

TEST_F(HeroAttack, AStrikeLastsItsTimeUnhurtAndTakesItsQueuedMove) {
    struct Case {
        const char* name;
        const char* character;
        float time;
    };
    for (const Case& c : {Case{"the plant alien's tweak", "Thornak", 0.7f},
                          Case{"anyone else", "Crystallor", 0.5f}}) {
        SCOPED_TRACE(c.name);
        Spawn(c.character, false);
        track.hero->ChangeState(S::FrontHitAttack);
        auto* strike = dynamic_cast<VortaAttackEnemyPlayerState*>(track.Current());
        ASSERT_NE(strike, nullptr);
        EXPECT_FLOAT_EQ(strike->CurrentAttackTime, c.time);
        // Hurting contacts and projectiles do nothing.
        auto* obstacle = track.AddObject("Obstacle", ModuleObjectType::Obstacle,
                                         Ahead(0.f, 0.f, 40.f), {1.f, 1.f, 1.f});
        // A contact that would otherwise hurt, with its normal pointing back at the hero as in a
        // head-on collision, must leave the strike running.
        track.ConfigOf(obstacle)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
        platform::ControllerColliderHit hit;
        hit.normal = {0.f, 0.f, -1.f};
        CollisionData data(hit, 0, obstacle);
        strike->OnHitModuleObject(data);
        strike->OnHitProjectile(data);
        EXPECT_EQ(track.CurrentId(), S::FrontHitAttack);
        // The swipe comes at the very start of the strike but is held until the strike is over;
        // only then does it become a Jump.
        track.Swipe("up");
        float elapsed = 0.f;
        for (int frame = 0; frame < 60 && track.CurrentId() == S::FrontHitAttack; ++frame) {
            track.world.StepFrames(1);
            elapsed += platform::Time::deltaTime();
        }
        // The change waits a frame or two for the animator's blend.
        EXPECT_GE(elapsed, c.time);
        EXPECT_LT(elapsed, c.time + 0.1f);
        EXPECT_EQ(track.CurrentId(), S::Jump);
        track.hero->ChangeState(S::Run);
    }
}

TEST_F(HeroAttack, AStrikeChangesLaneAtOnceOnlyToAFreeSideAndABlockKills) {
    Spawn("Crystallor", false, 4.5f);
    track.hero->ChangeState(S::LeftHitAttack);
    // At x = 4.5 the hero is in lane 0, with no lane to the left, so the swipe changes nothing.
    // The swipe right has a free lane and cuts the strike short.
    track.Swipe("left");
    track.world.StepFrames(1);
    EXPECT_EQ(track.CurrentId(), S::LeftHitAttack);
    track.Swipe("right");
    Leave(S::LeftHitAttack);
    EXPECT_EQ(track.CurrentId(), S::ChangeLaneRight);

    track.hero->ChangeState(S::RightHitAttack);
    auto* wall = track.AddObject("Block", ModuleObjectType::Obstacle, Ahead(0.f, 0.f, 40.f),
                                 {1.f, 1.f, 1.f});
    // Unlike a hurting contact, a Block contact is not ignored during a strike.
    track.ConfigOf(wall)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Block;
    Hit(wall);
    Leave(S::RightHitAttack);
    EXPECT_EQ(track.CurrentId(), S::Die);
}

TEST_F(HeroAttack, TheDropStrikeStopsTheHeroAndShowsTheDropEffectOnlyOverAGroundEnemy) {
    Spawn("Crystallor", false);
    auto* character = dynamic_cast<VortaGameCharacter*>(track.hero->CurrentCharacter.Get());
    ASSERT_NE(character, nullptr);
    character->DropAttackEffect = track.world.Create("DropEffect", character->gameObject());
    character->DropAttackEffect->SetActive(false);
    for (const int type : {0, 1, 3}) {
        SCOPED_TRACE(type);
        auto* enemy = track.AddEnemy<AttackedEnemy>("Enemy", Ahead(0.f, 0.f, 60.f));
        enemy->EnemyConfig = enemy->gameObject()->AddComponent<PlexaRunnerEngine::EnemyConfig>();
        enemy->EnemyConfig->Type = type;
        // Set by hand because no drop attack came before to choose the target. It is shared by the
        // whole class, so the strike has to clear it at its end, or a later one could act on an
        // old enemy.
        VortaAttackEnemyPlayerState::TargetEnemy = enemy;
        track.hero->ChangeState(S::DropHitAttack);
        EXPECT_EQ(character->DropAttackEffect->activeSelf(), type == 0);
        // Four frames with the same z show that the strike holds the hero in place along the
        // track.
        const float z = track.HeroPosition().z;
        track.world.StepFrames(4);
        EXPECT_FLOAT_EQ(track.HeroPosition().z, z);
        Leave(S::DropHitAttack, 30);
        EXPECT_FALSE(character->DropAttackEffect->activeSelf());
        EXPECT_FALSE(VortaAttackEnemyPlayerState::TargetEnemy);
    }
}

TEST_F(HeroAttack, ThePlantAliensShakeNeverComesWhenItsStrikeIsShorter) {
    Spawn("Thornak", false);
    auto* shake = platform::Camera::main()->GetComponent<PlexaRunnerEngine::CameraShake>();
    ASSERT_NE(shake, nullptr);
    for (const float time : {0.2f, 0.6f}) {
        SCOPED_TRACE(time);
        shake->SetEnabled(false);
        track.hero->ChangeState(S::FrontHitAttack);
        auto* strike = dynamic_cast<VortaAttackEnemyPlayerState*>(track.Current());
        ASSERT_NE(strike, nullptr);
        // Overwritten after ChangeState, because entering the state sets the time itself.
        strike->CurrentAttackTime = time;
        bool shaken = false;
        for (int frame = 0; frame < 30; ++frame) {
            track.world.StepFrames(1);
            // Looked at in each frame, since the shake may have switched itself off again by the
            // end. A strike of 0.2 is over before the shake is due, one of 0.6 is not.
            shaken = shaken || shake->enabled();
        }
        EXPECT_EQ(shaken, time > 0.3f);
        track.hero->ChangeState(S::Run);
    }
}

TEST_F(HeroAttack, AStrikeTakesItsSecondAnimationOnlyInComboTime) {
    Spawn("Crystallor", false);
    track.hero->ChangeState(S::LeftHitAttack);
    auto* strike = track.Current();
    for (const bool combo : {false, true}) {
        // The same strike is asked twice with only IsComboTime changed, so the choice is made at
        // the call and not fixed on entry: 0 outside combo time, 1 inside.
        track.hero->ComboController->IsComboTime = combo;
        EXPECT_EQ(strike->GetIndexAnimationTrigger(), combo ? 1 : 0);
    }
}

}  // namespace
}  // namespace Vorta::testing
