/*
 * Turns the packaged hero into one shooting alien after another and checks when its shots leave,
 * from where and towards what. The fixture gives each skill the same delay, so a test uses the
 * skill, steps the world up to or past that delay, and looks at the live projectiles. The target
 * is settled at the use but the starting point only when the shot leaves, which is why several
 * tests move the enemy or the hero in between. A test that needs a second setup calls Reset() for
 * a fresh track, which makes earlier skill, enemy and hero pointers invalid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/AlienSkillTrack.h"
#include "game/aliens/AquaryxWaveSkill.h"
#include "game/aliens/BuzzmireShootCharacterSkill.h"
#include "game/aliens/CharacterProjectile.h"
#include "game/aliens/CrystallorShootCharacterSkill.h"
#include "game/aliens/PyrokinFireBallProjectile.h"
#include "game/aliens/PyrokinGameCharacter.h"
#include "game/aliens/PyrokinShootCharacterSkill.h"
#include "game/aliens/ShootCharacterSkill.h"
#include "game/aliens/WaterWaveCharacterProjectile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta::testing {

// Answers a hit with nothing but a count, so it can stand on the track as a plain target.
class TargetEnemy : public PlexaRunnerEngine::EnemyController {
    PLATFORM_TYPE(TargetEnemy, PlexaRunnerEngine::EnemyController)

  public:
    void ShootCollided() override { ++shots; }
    int shots = 0;
};

}  // namespace Vorta::testing

// The macro is used at global scope, which is why the namespace is closed before it and opened
// again after it.
PLATFORM_REGISTER(Vorta::testing::TargetEnemy, "Tests.TargetEnemy") {}

namespace Vorta::testing {
namespace {

using platform::Vector3;

// The packaged hero as one of the shooting aliens, with what the skill fired so far.
class ShootingSkill : public ::testing::Test {
  protected:
    template <class T>
    T* Become(const std::string& alien) {
        T* skill = alien_->Become<T>(alien);
        // One common delay for all aliens lets the tests share their step times. A null skill is
        // passed on for the caller to assert.
        if (skill) skill->ShootProjectileDelay = kDelay;
        return skill;
    }
    // Leaves out projectiles that exist but are not active, and sorts the rest by x so that a test
    // can index them from one side to the other.
    std::vector<CharacterProjectile*> Shots() {
        std::vector<CharacterProjectile*> live;
        for (CharacterProjectile* shot :
             Track().world.world().FindObjectsOfType<CharacterProjectile>())
            if (shot->IsActive) live.push_back(shot);
        std::sort(live.begin(), live.end(), [](CharacterProjectile* a, CharacterProjectile* b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        return live;
    }
    // An enemy `ahead` of the hero, its attack point half a unit up.
    TargetEnemy* Enemy(Vector3 ahead) {
        return Track().AddEnemy<TargetEnemy>("Enemy", Track().HeroPosition() + ahead);
    }
    static Vector3 AttackPoint(TargetEnemy* enemy) { return enemy->AttackPosition->position(); }
    // Where a shot leaving now starts.
    Vector3 Start() { return Track().HeroPosition() + ShootCharacterSkill::SHOT_OFFSET; }
    HeroTrack& Track() { return alien_->track; }
    // A new track, the last one gone first.
    void Reset() {
        // Assigning the new track directly would build it while the old one still exists, since
        // the old is freed only afterwards; two worlds would then live at once.
        alien_.reset();
        alien_ = std::make_unique<AlienSkillTrack>();
    }
    // The extra 0.02 carries the step just past the delay, to 0.52 seconds in all.
    void StepToTheShot() { Track().world.StepSeconds(kDelay + 0.02f); }

    static constexpr float kDelay = 0.5f;
    std::unique_ptr<AlienSkillTrack> alien_ = std::make_unique<AlienSkillTrack>();
};

TEST_F(ShootingSkill, TheTargetIsTakenAtTheUseAndTheShotLeavesFromWhereTheHeroIsThen) {
    auto* skill = Become<CrystallorShootCharacterSkill>("Crystallor");
    ASSERT_TRUE(skill);
    ASSERT_TRUE(skill->ProjectilePrefab);
    EXPECT_EQ(skill->ProjectilePath, "Models/Projectiles/CrystallorProjectile");
    TargetEnemy* enemy = Enemy({0.f, 0.f, 20.f});
    // Taken before the use, because the enemy is moved 3 units aside right after it and the shot
    // must still go to the old point.
    const Vector3 aimed = AttackPoint(enemy);
    skill->Use();
    enemy->transform()->SetPosition(enemy->transform()->position() + Vector3(3.f, 0.f, 0.f));
    // At 0.4 of the 0.5 seconds nothing has left yet. The swipe then starts the lane change, so
    // that the shot falls within it.
    Track().world.StepSeconds(kDelay - 0.1f);
    EXPECT_TRUE(Shots().empty());
    Track().Swipe("left");
    float heroX = 0.f;
    // Steps single frames, so heroX is the hero's position in the very frame the shot appears. The
    // limit of 30 ends the loop if no shot ever comes.
    for (int frame = 0; frame < 30 && Shots().empty(); ++frame) {
        Track().world.StepFrames(1);
        heroX = Track().HeroPosition().x;
    }
    std::vector<CharacterProjectile*> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Destination, aimed);
    // Left with the hero, in the middle of his lane change.
    EXPECT_LT(heroX, 7.f);
    EXPECT_NEAR(shots[0]->transform()->position().x, heroX, 0.3f);
}

TEST_F(ShootingSkill, NoTargetInRangeOrInSightGivesAStraightShot) {
    struct Case {
        const char* name;
        bool obstacle;
        float ahead;
    };
    // The first enemy is too far off at 50. The second, at 15, is hidden by a wall 8 units ahead
    // of the hero.
    for (const Case& c :
         {Case{"nobody in range", false, 50.f}, Case{"behind a wall", true, 15.f}}) {
        SCOPED_TRACE(c.name);
        // Starts on a new track, so that no enemy, wall or shot of the previous case is left.
        Reset();
        auto* skill = Become<CrystallorShootCharacterSkill>("Crystallor");
        ASSERT_TRUE(skill);
        Enemy({0.f, 0.f, c.ahead});
        if (c.obstacle)
            Track().AddObject("Wall", PlexaRunnerEngine::ModuleObjectType::Obstacle,
                              Track().HeroPosition() + Vector3(0.f, 1.f, 8.f), {2.f, 3.f, 1.f},
                              "Obstacle");
        skill->Use();
        StepToTheShot();
        std::vector<CharacterProjectile*> shots = Shots();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0]->MoveDirection, Vector3(0.f, 0.f, 1.f));
        const Vector3 at = shots[0]->transform()->position();
        EXPECT_EQ(shots[0]->Destination.x, at.x);
        EXPECT_EQ(shots[0]->Destination.y, at.y);
        // The destination was fixed when the shot left, and the shot may have flown on a little
        // since; the 2 allows for that.
        EXPECT_GT(shots[0]->Destination.z - at.z, shots[0]->ShootDistance - 2.f);
    }
}

TEST_F(ShootingSkill, TheFlyingAlienFiresAtEveryEnemyBelowOnItsRightAfterOneDelay) {
    auto* skill = Become<BuzzmireShootCharacterSkill>("Buzzmire");
    ASSERT_TRUE(skill);
    std::vector<Vector3> aimed;
    // Three enemies 3 units to the right and 1.5 below, at different distances, with their attack
    // points noted before the use.
    for (float z : {2.5f, 4.f, 5.5f}) aimed.push_back(AttackPoint(Enemy({3.f, -1.5f, z})));
    skill->Use();
    Track().world.StepSeconds(kDelay - 0.05f);
    EXPECT_TRUE(Shots().empty());
    // Now at 0.52 seconds. If each shot waited out a delay of its own after the last, only one
    // would be out instead of three.
    Track().world.StepSeconds(0.07f);
    std::vector<CharacterProjectile*> shots = Shots();
    ASSERT_EQ(shots.size(), 3u);
    std::vector<Vector3> destinations;
    for (CharacterProjectile* shot : shots) destinations.push_back(shot->Destination);
    // Looks for each point among all destinations, because the order by x does not tell which shot
    // goes with which enemy.
    for (const Vector3& point : aimed)
        EXPECT_NE(std::find(destinations.begin(), destinations.end(), point), destinations.end());
}

TEST_F(ShootingSkill, TheWaterAlienSendsThreeWavesATrackWidthApartFromAnyLane) {
    auto* skill = Become<AquaryxWaveSkill>("Aquaryx");
    ASSERT_TRUE(skill);
    ASSERT_TRUE(dynamic_cast<WaterWaveCharacterProjectile*>(skill->ProjectilePrefab.Get()));
    // Half a second for the lane change, so the waves are sent from a side lane and not from the
    // middle.
    Track().Swipe("right");
    Track().world.StepSeconds(0.5f);
    skill->Use();
    Track().world.StepSeconds(kDelay);
    // Read at the end of the delay, one frame before the waves are looked at, so it matches the
    // place they leave from.
    const Vector3 start = Start();
    Track().world.StepFrames(1);
    std::vector<CharacterProjectile*> shots = Shots();
    ASSERT_EQ(shots.size(), 3u);
    const float width = Track().hero->Data.TrackWidth;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The shots are sorted by x, so i - 1 gives -1, 0 and 1: one width to one side, straight
        // ahead, and one width to the other.
        EXPECT_NEAR(shots[size_t(i)]->transform()->position().x, start.x + width * float(i - 1),
                    1e-3f);
        EXPECT_EQ(shots[size_t(i)]->MoveDirection.x, 0.f);
    }
}

TEST_F(ShootingSkill, TheFireAlienHoldsItsHandFlameFromTheUseToTheFireball) {
    auto* skill = Become<PyrokinShootCharacterSkill>("Pyrokin");
    ASSERT_TRUE(skill);
    ASSERT_TRUE(dynamic_cast<PyrokinFireBallProjectile*>(skill->ProjectilePrefab.Get()));
    auto* fire = dynamic_cast<PyrokinGameCharacter*>(alien_->character);
    ASSERT_TRUE(fire && fire->RightHandParticle);
    // Kept as a pointer to the object, so its active flag can be followed from before the use
    // until after the fireball.
    platform::GameObject* flame = fire->RightHandParticle->gameObject();
    ASSERT_FALSE(flame->activeSelf());
    skill->Use();
    EXPECT_TRUE(flame->activeSelf());
    Track().world.StepSeconds(kDelay - 0.1f);
    EXPECT_TRUE(flame->activeSelf());
    // Adds 0.52 seconds to the 0.4 already passed, well beyond the delay, so the fireball is out
    // and the flame must be off.
    StepToTheShot();
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(ShootingSkill, NothingLeavesWhenTheSkillGoesDuringTheDelayOrHasNoProjectile) {
    auto* skill = Become<CrystallorShootCharacterSkill>("Crystallor");
    ASSERT_TRUE(skill);
    skill->Use();
    // Takes the alien away while the shot is still waiting; `skill` is not used after this.
    platform::Object::Destroy(alien_->character->gameObject());
    StepToTheShot();
    EXPECT_TRUE(Shots().empty());

    Reset();
    auto* again = Become<CrystallorShootCharacterSkill>("Crystallor");
    ASSERT_TRUE(again);
    // Cleared after the setup, so the use and its delay run as usual but have nothing to fire.
    again->ProjectilePrefab = nullptr;
    again->Use();
    StepToTheShot();
    EXPECT_TRUE(Shots().empty());
}

}  // namespace
}  // namespace Vorta::testing
