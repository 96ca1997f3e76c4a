#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/data/EnemyType.h"
#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "game/aliens/DashrexRageCharacterSkill.h"
#include "game/enemies/VortaEnemyBearController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// A hero controller that notes the swipes it is handed.
class SwipeNotingController : public PlexaRunnerEngine::PlayerController {
    PLATFORM_TYPE(SwipeNotingController, PlexaRunnerEngine::PlayerController)

  public:
    using Args = std::shared_ptr<PlexaRunnerEngine::InputEventArgs>;
    void MoveLeft(Args) override { swipes.push_back("left"); }
    void MoveRight(Args) override { swipes.push_back("right"); }
    void MoveUp(Args) override { swipes.push_back("up"); }
    void MoveDown(Args) override { swipes.push_back("down"); }
    std::vector<std::string> swipes;
};

}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::SwipeNotingController, "Tests.SwipeNotingController") {}

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyType;
using Swipes = std::vector<std::string>;

// The hero in the middle lane (x 7.5; lanes 3 wide, no game mode) with his enemy detector and
// the speed alien's skill in use, its box covering the three lanes ahead. Enemy roots stand
// half a lane left of their lane's centre, the bear's on it.
class DashrexSkill : public ::testing::Test {
  protected:
    DashrexSkill() {
        // The name has to be set before an enemy is created, because Enemy() finds its layer by
        // that name.
        platform::LayerMask::SetLayerName(9, "Enemy");
        platform::GameObject* heroObject = world.Create("Hero");
        heroObject->transform()->SetPosition({7.5f, 1.f, 0.f});
        hero = heroObject->AddComponent<SwipeNotingController>();
        hero->Config = heroObject->AddComponent<PlexaRunnerEngine::ControllerConfig>();
        // The skill's EnemyDetector is not assigned in this fixture, so the detector is already in
        // place when Init and Use run.
        world.Create("Detector", heroObject)->AddComponent<VortaEnemyDetector>();
        skill = world.Create("Skill", heroObject)->AddComponent<DashrexRageCharacterSkill>();
        // Read as full sizes, the box spans x -0.5 to 15.5 and z 2 to 22 for this hero. The lane
        // centres 4.5, 7.5 and 10.5 fall inside, and an enemy at z -5 falls outside.
        skill->HitRangeRectExtents = {16.f, 6.f, 20.f};
        skill->HitRangeRectCenter = {0.f, 1.f, 12.f};
        skill->Init();
        skill->Use();
    }
    template <class T = EnemyController>
    T* Enemy(float x, int type, float z = 10.f, bool trackConfig = true) {
        platform::GameObject* object = world.Create("Enemy");
        object->SetLayer(platform::LayerMask::NameToLayer("Enemy"));
        object->transform()->SetPosition({x, 1.f, z});
        object->AddComponent<platform::BoxCollider>();
        auto* enemy = object->AddComponent<T>();
        // Without this the enemy's Config stays unset, which one case needs: its flying type is
        // then answered like a ground enemy.
        if (trackConfig)
            enemy->Config = object->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
        enemy->EnemyConfig = object->AddComponent<PlexaRunnerEngine::EnemyConfig>();
        enemy->EnemyConfig->Type = int(type);
        return enemy;
    }
    // Returns the swipes noted so far and leaves the list empty, so a later check sees new ones
    // only.
    Swipes Taken() { return std::exchange(hero->swipes, {}); }

    platform::testing::TestWorld world;
    SwipeNotingController* hero = nullptr;
    DashrexRageCharacterSkill* skill = nullptr;
};

TEST_F(DashrexSkill, SteersAtTheEnemysAdjustedX) {
    struct Case {
        const char* name;
        float rootX;
        EnemyType type;
        Swipes swipes;
        bool bear = false;
        bool trackConfig = true;
        float laneWidth = 3.f;
    };
    const EnemyType base = EnemyType::Base, flyer = EnemyType::Flyer;
    // Half a lane is added to a root's x before it is compared with the hero's 7.5. Root 6.29
    // gives 7.79, 0.29 off and still in line; 6.31 gives 7.81, 0.31 off, and steers right. With
    // lanes 4 wide, 5.5 + 2 is 7.5 and in line, where 3 wide would give 7. The bear's x is taken
    // as it is, so 6 lies 1.5 to the left.
    const Case cases[] = {
        {"ground enemy in line", 6.f, base, {"down"}},
        {"ground shooter in line", 6.f, EnemyType::BaseShooter, {"down"}},
        {"flying enemy in line", 6.f, flyer, {"up"}},
        {"flying shooter in line", 6.f, EnemyType::FlyerShooter, {"up"}},
        {"just within the offset on the right", 6.29f, base, {"down"}},
        {"just past the offset on the right", 6.31f, base, {"right"}},
        {"just past the offset on the left", 5.69f, base, {"left"}},
        {"ground enemy a lane right", 9.f, base, {"right"}},
        {"flying enemy a lane left", 3.f, flyer, {"left", "up"}},
        {"flying enemy a lane right", 9.f, flyer, {"right", "up"}},
        {"bear on the hero's x", 7.5f, base, {"down"}, true},
        {"bear where another enemy's root would be", 6.f, base, {"left"}, true},
        {"flying type without a track-object configuration", 6.f, flyer, {"down"}, false, false},
        {"the hero's own lane width without a game mode", 5.5f, base, {"down"}, false, true, 4.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for every case, since the hero is shared and the last case widens his lane.
        hero->Data.TrackWidth = c.laneWidth;
        EnemyController* enemy =
            c.bear ? Enemy<VortaEnemyBearController>(c.rootX, int(c.type), 10.f, c.trackConfig)
                   : Enemy(c.rootX, int(c.type), 10.f, c.trackConfig);
        // A value other than zero, so that the zero expected afterwards shows HitEnemy restarting
        // the timer.
        skill->TimeFromLastCheck = 1.f;
        skill->HitEnemy(enemy);
        EXPECT_EQ(Taken(), c.swipes);
        EXPECT_FLOAT_EQ(skill->TimeFromLastCheck, 0.f);
        platform::Object::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(DashrexSkill, ChecksOnTheFirstLateUpdateThenEveryIntervalAfterASteer) {
    // Behind the hero, out of the box.
    Enemy(6.f, int(EnemyType::Base), -5.f);
    skill->UpdateAction(0.025f);
    EXPECT_TRUE(Taken().empty());
    // No enemy found: the check repeats on every late update.
    Enemy(9.f, int(EnemyType::Base), 15.f);
    // Both enemies are in the box and the nearer one wins: z 8 against 15. Its adjusted x is 4.5,
    // left of the hero, and it flies, hence "left" and then "up".
    Enemy(3.f, int(EnemyType::Flyer), 8.f);
    skill->UpdateAction(0.025f);
    EXPECT_EQ(Taken(), (Swipes{"left", "up"}));
    // The steer restarted the timer, so this falls 0.1 short of the interval; the next 0.2 carries
    // it 0.1 past.
    skill->UpdateAction(skill->MinTimeBetweenChecks - 0.1f);
    EXPECT_TRUE(Taken().empty());
    skill->UpdateAction(0.2f);
    EXPECT_EQ(Taken(), (Swipes{"left", "up"}));
}

TEST_F(DashrexSkill, MeetsTheSorcerersBodyOnlyWithARollEveryLateUpdate) {
    EnemyController* body = Enemy(6.f, int(EnemyType::Flyer));
    // By its type and place this enemy would be answered with "up"; the id turns that into "down".
    // Two short updates give two rolls, so the interval does not apply to it.
    body->Config->Id = DashrexRageCharacterSkill::SORCERER_BODY_ID;
    skill->UpdateAction(0.025f);
    skill->UpdateAction(0.025f);
    EXPECT_EQ(Taken(), (Swipes{"down", "down"}));
    // Another enemy nearer takes over.
    Enemy(9.f, int(EnemyType::Base), 4.f);
    skill->UpdateAction(0.025f);
    EXPECT_EQ(Taken(), Swipes{"right"});
}

TEST_F(DashrexSkill, StopsSteeringWithTheUseTimeAndNeverWithoutADetector) {
    Enemy(6.f, int(EnemyType::Base));
    // One update as long as the whole use time ends the skill, although an enemy stands in line.
    skill->UpdateAction(skill->SkillTime);
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(skill->CurrentState, PlexaRunnerEngine::CharacterSkillState::Freeze);
    // With the timer due and the enemy still there, the ended use is what keeps the hero from
    // steering.
    skill->TimeFromLastCheck = skill->MinTimeBetweenChecks;
    skill->HitActions();
    EXPECT_TRUE(Taken().empty());

    // The freeze is waited out first, so that the skill can be used again and the missing detector
    // alone explains the empty list.
    skill->UpdateAction(skill->FreezeTime);
    skill->Use();
    skill->EnemyDetector = nullptr;
    skill->UpdateAction(0.025f);
    EXPECT_TRUE(Taken().empty());
}

}  // namespace
}  // namespace Vorta::testing
