/*
 * Checks which enemies around the hero the detector reports, by placing them at fixed offsets and
 * asking for a location such as Left or Front. The fixture spawns a hero and borrows his detector.
 * Queries follow placement without a stepped frame, so moved or added objects and changed settings
 * must show at once. The nearest-enemy query also weighs obstacles and filters, which the plain
 * listing is not shown to do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaEnemyDetector.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObject;
using PlexaRunnerEngine::ModuleObjectType;

class HeroEnemyDetector : public ::testing::Test {
  protected:
    HeroEnemyDetector() {
        track.SpawnHero();
        // The detector belongs to the hero and the fixture keeps a plain pointer, which is good as
        // long as the track's hero lives.
        detector = track.hero->GetEnemyDetector();
    }

    EnemyController* AddEnemy(const std::string& name, platform::Vector3 at) {
        return track.AddEnemy<EnemyController>(name, at);
    }

    HeroTrack track;
    VortaEnemyDetector* detector = nullptr;
};

TEST_F(HeroEnemyDetector, FindsTheNearestEnemyOfABoxInPlainView) {
    ASSERT_NE(detector, nullptr);
    const platform::Vector3 hero = track.HeroPosition();
    // Two enemies share the left side, 7 and 3 ahead, and the farther is added first, so the order
    // of creation cannot give the right answer. The one straight ahead must not count as left.
    auto* far = AddEnemy("Far", hero + platform::Vector3(-3.f, 0.f, 7.f));
    auto* near = AddEnemy("Near", hero + platform::Vector3(-3.f, 0.f, 3.f));
    AddEnemy("Ahead", hero + platform::Vector3(0.f, 0.f, 6.f));
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Left), near);
    EXPECT_EQ(detector->EnemiesAtLocation<ModuleObject>(EnemyLocation::Left, "Enemy").size(), 2u);
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Right), nullptr);
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::LeftDown), nullptr);

    // An obstacle in front of the nearest hides it, and the farther one is not tried.
    track.AddObject("Crate", ModuleObjectType::Obstacle, hero + platform::Vector3(-1.5f, 0.f, 1.5f),
                    {0.5f, 2.f, 0.5f}, "Obstacle");
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Left), nullptr);
    // The crate sits halfway along the line to the near enemy, which passes through (-1.5, 1.5).
    // The line to the far one is only about 0.64 to the left at that depth and misses the crate.
    EXPECT_TRUE(detector->ObjectsOnMyWay(near));
    EXPECT_FALSE(detector->ObjectsOnMyWay(far));

    // The crate is still in the way, but an enemy with the boss controller is reported all the
    // same.
    near->gameObject()->AddComponent<VortaBossEnemyController>();
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Left), near);
}

TEST_F(HeroEnemyDetector, AnEnemyWithSeveralShapesIsListedOnce) {
    auto* enemy = AddEnemy("Twin", track.HeroPosition() + platform::Vector3(3.f, 0.f, 4.f));
    platform::GameObject* part = track.world.Create("Arm", enemy->gameObject());
    // On the enemy layer the arm's collider is a second hit for the same enemy. Both must resolve
    // to the one controller on the parent, or the list would hold it twice.
    part->SetLayer(platform::LayerMask::NameToLayer("Enemy"));
    part->transform()->SetLocalPosition({0.f, 0.f, 1.f});
    part->AddComponent<platform::BoxCollider>();
    const auto found = detector->EnemiesAtLocation<EnemyController>(EnemyLocation::Right, "Enemy");
    EXPECT_EQ(found, std::vector<EnemyController*>{enemy});
}

TEST_F(HeroEnemyDetector, ObjectsForTheMergingAlienShowOnlyWhileItUsesItsSkill) {
    auto* enemy = AddEnemy("Machine", track.HeroPosition() + platform::Vector3(0.f, 0.f, 6.f));
    enemy->NeedToBeFilter = true;
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Front), nullptr);
    auto* character = track.hero->CurrentCharacter.Get();
    auto* skill = character->gameObject()->AddComponent<PlexaRunnerEngine::GameCharacterSkill>();
    character->SpecialSkill = skill;
    // Two conditions are added one at a time: a skill in use does not reveal the enemy until the
    // character also has the right id.
    skill->CurrentState = PlexaRunnerEngine::CharacterSkillState::Using;
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Front), nullptr);
    character->Id = "Mechlin";
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Front), enemy);
}

TEST_F(HeroEnemyDetector, TheShorterDetectionPullsTheBoxBack) {
    // The front box reaches from 2 to 10 ahead; shorter, from 1 to 7.
    auto* enemy = AddEnemy("Ahead", track.HeroPosition() + platform::Vector3(0.f, 0.f, 8.5f));
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Front), enemy);
    // The same detector is asked again, so the setting has to be read per query. The enemy at 8.5
    // lies within 2 to 10 but beyond 7; the later place at 1.5 lies within 1 to 7 but short of 2.
    track.hero->Config->AttackConfig.ShorterEnemyDetection = true;
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Front), nullptr);
    enemy->transform()->SetPosition(track.HeroPosition() + platform::Vector3(0.f, 0.f, 1.5f));
    EXPECT_EQ(detector->GetNearestEnemyAtLocation(EnemyLocation::Front), enemy);
}

}  // namespace
}  // namespace Vorta::testing
