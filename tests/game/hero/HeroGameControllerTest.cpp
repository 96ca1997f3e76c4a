/*
 * Checks the hero's controller outside his normal movement: taps, damage and the shield, the coin
 * effect, respawning, the invulnerability glow, the wrist device and head-on crashes. Many tests
 * call the controller directly with made-up contacts instead of letting the hero run into
 * something, then read his data, his state or the list of started states. The tap, booster and
 * respawn events are shared by all heroes, so tests that subscribe to one must unsubscribe before
 * their captured variables go away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/input/InputEventArgs.h"
#include "PlexaRunnerEngine/input/InputManager.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/VortaCollisionConfig.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/TapGesture.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Screen.h"

namespace Vorta::testing {

// A tap reported at a chosen point of the screen.
class PlacedTap : public platform::TapGesture {
    PLATFORM_TYPE(PlacedTap, platform::TapGesture)

  public:
    void Place(platform::Vector2 at) { SetPosition(at); }
};

}  // namespace Vorta::testing

// Stands outside the namespace and so names the class in full; the namespace is closed above and
// opened again below for this.
PLATFORM_REGISTER(Vorta::testing::PlacedTap, "Vorta.testing.PlacedTap") {}

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

bool Started(const HeroTrack& track, int id) {
    return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
}

TEST(HeroGameController, TapsAtTheTopAndBottomOfTheScreenNeverReachTheStates) {
    struct Case {
        float fromBottom;
        bool reaches;
    };
    // A fixed height of 1920 turns the fractions into known points: 0.95 is 1824, 0.15 is 288 and
    // 0.5 is 960, counted from the bottom.
    platform::Screen::SetResolution(1080, 1920);
    for (const Case& c : {Case{0.95f, false}, Case{0.15f, false}, Case{0.5f, true}}) {
        HeroTrack track;
        track.RemoveStateTemplates(S::Shoot);
        track.AddStateTemplate(S::Shoot);
        track.SpawnHero();
        auto& attack = track.hero->Config->AttackConfig;
        // Both skill flags are on in each case, so the place of the tap is the only thing that can
        // decide whether the shot starts.
        attack.CanDoSkill = attack.IsSkillAvailable = true;
        auto* tap = track.world.Create("Tap")->AddComponent<PlacedTap>();
        tap->Place({540.f, c.fromBottom * 1920.f});
        // The tap is raised on the shared input event, so it reaches the hero by the same way as a
        // real one. He has to be spawned by then to hear it.
        PlexaRunnerEngine::InputManager::Tap.Raise(
            std::make_shared<PlexaRunnerEngine::InputEventArgs>(tap));
        EXPECT_EQ(Started(track, S::Shoot), c.reaches) << c.fromBottom;
    }
}

// A hero carrying a shield, with a count of how often a booster is reported as ended. The
// subscription is to an event shared by all heroes, so `spent` also counts shields of heroes a
// test spawns on another track.
class HeroShield : public ::testing::Test {
  protected:
    HeroShield() {
        track.SpawnHero();
        track.hero->AddActiveBooster(VortaPlayerController::SHIELD_BOOSTER);
        token = VortaPlayerController::OnBoosterDeactivated.Subscribe(
            [this](const std::string& id, bool flag) {
                EXPECT_EQ(id, "Shield");
                EXPECT_FALSE(flag);
                ++spent;
            });
    }
    // The callback captures this fixture, so it has to be removed before the fixture is gone.
    ~HeroShield() override { VortaPlayerController::OnBoosterDeactivated.Unsubscribe(token); }
    bool HasShield() const {
        const auto& boosters = track.hero->ActiveBoosters;
        return std::find(boosters.begin(), boosters.end(), "Shield") != boosters.end();
    }
    // The object is only handed to GetHurt as the cause of the damage, so its place on the track
    // does not matter. Its id does: the boss test relies on it.
    PlexaRunnerEngine::ModuleObject* Obstacle(const std::string& id = "") {
        auto* object = track.AddObject("Obstacle", PlexaRunnerEngine::ModuleObjectType::Obstacle,
                                       {7.5f, 1.f, 50.f}, {2.f, 2.f, 1.f});
        object->Config->Id = id;
        return object;
    }
    HeroTrack track;
    int spent = 0;
    int token = 0;
};

TEST_F(HeroShield, SavesTheLastLifeOnceAndGoesWithALifeWhenThereAreMore) {
    // The first hit uses up the shield in place of the life. The second finds no shield and starts
    // the death.
    track.hero->GetHurt(1, Obstacle());
    EXPECT_EQ(spent, 1);
    EXPECT_FALSE(HasShield());
    EXPECT_NE(track.CurrentId(), S::Die);
    EXPECT_FALSE(Started(track, S::Die));
    track.hero->GetHurt(1, Obstacle());
    EXPECT_TRUE(Started(track, S::Die));

    // With 3 lives the shield does not spare the life: one hit takes the count to 2, removes the
    // shield and starts LoseLife. The fixture's count goes from 1 to 2, because this second hero
    // reports to the same event.
    HeroTrack more;
    more.SpawnHero();
    more.hero->AddActiveBooster("Shield");
    more.hero->Data.Lives = 3;
    // No object is named as the cause, and the hit must still cost a life.
    more.hero->GetHurt(1, nullptr);
    EXPECT_EQ(more.hero->Data.Lives, 2);
    EXPECT_TRUE(more.hero->ActiveBoosters.empty());
    EXPECT_TRUE(Started(more, S::LoseLife));
    EXPECT_EQ(spent, 2);
}

TEST_F(HeroShield, StaysWhenTheContactCostsNothing) {
    track.hero->Data.Lives = 2;
    // The switches add up: the enemy's contact is tested with only this one turned off here, the
    // obstacle's with both off. Lives are set to 2 so that losing one would show as a number and
    // not as a death.
    track.hero->Config->DefenseConfig.AffectedByObstacles = false;
    auto* enemy = track.AddEnemy<VortaEnemyController>("Enemy", {7.5f, 1.f, 40.f});
    track.hero->GetHurt(1, enemy);
    EXPECT_EQ(track.hero->Data.Lives, 2);
    track.hero->Config->DefenseConfig.AffectedByEnemies = false;
    track.hero->GetHurt(1, Obstacle());
    EXPECT_EQ(track.hero->Data.Lives, 2);
    EXPECT_TRUE(HasShield());
    EXPECT_EQ(spent, 0);
}

TEST_F(HeroShield, TheSorcererBossKillsAtATouchWhateverSavesTheHero) {
    track.hero->Data.Lives = 3;
    // The id of the obstacle alone makes the touch deadly. The 3 lives do not help, and the shield
    // is left unspent instead of being used up in vain.
    track.hero->GetHurt(1, Obstacle("Boss_Warlox"));
    EXPECT_EQ(track.CurrentId(), S::Die);
    EXPECT_TRUE(HasShield());
}

// The coin-pick effect plays where the playing character emits effects, at that point's
// scale; a character without an emitter leaves it to the main one's.
TEST(HeroGameController, TheCoinPickEffectPlaysAtTheEmittingCharactersPoint) {
    for (const bool alienEmits : {true, false}) {
        SCOPED_TRACE(alienEmits ? "the alien's emitter" : "the main character's emitter");
        HeroTrack track;
        track.SpawnHero();
        // Hangs a point on the character and makes it his emitter. It returns the point so that
        // the test can compare the effect with it later.
        auto emitterOn = [&](PlexaRunnerEngine::GameCharacter* character, platform::Vector3 at,
                             platform::Vector3 scale) {
            platform::Transform* point =
                track.world.Create("Emitter", character->gameObject())->transform();
            point->SetLocalPosition(at);
            point->SetLocalScale(scale);
            character->ParticleEmitter = point;
            return point;
        };
        // The main character has an emitter in both passes, and it is the expected one unless the
        // alien gets his own. The two points differ in place and in scale, so the effect cannot
        // match the wrong one by chance.
        platform::Transform* expected =
            emitterOn(track.hero->MainCharacter.Get(), {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
        auto* alien = track.world.Create("Alien", track.hero->gameObject())
                          ->AddComponent<PlexaRunnerEngine::GameCharacter>();
        if (alienEmits) expected = emitterOn(alien, {0.f, 0.5f, 1.f}, {0.5f, 0.5f, 0.5f});
        track.hero->CurrentCharacter = alien;
        auto* effect = track.world.Create("CoinPick")->AddComponent<platform::ParticleSystem>();
        // Stopped beforehand, so that playing at the end can only come from the pickup.
        effect->Stop();
        track.hero->CoinPickParticle = effect;

        track.hero->CollisionTriggerBehaviour(
            int(PlexaRunnerEngine::CollisionReceiverType::Collectible), nullptr);
        // The effect's world position is compared with the point's, but the scale is the local one
        // of both.
        EXPECT_EQ(effect->transform()->position(), expected->position());
        EXPECT_EQ(effect->transform()->localScale(), expected->localScale());
        EXPECT_TRUE(effect->isPlaying());
    }
}

TEST(HeroGameController, TheRespawnTakesTheLaneOfThePositionAndRuns) {
    struct Case {
        float x;
        int lane;
    };
    // Lane 0 is centred at 4.5 and lanes are 3 apart. An x of 8 lies off centre but belongs to
    // lane 1, and 4.6 to lane 0. The number may leave the range of 0 to 2: 1.5 is one lane left of
    // lane 0 and gives -1.
    for (const Case& c : {Case{10.5f, 2}, Case{1.5f, -1}, Case{8.f, 1}, Case{4.6f, 0}}) {
        HeroTrack track;
        track.SpawnHero();
        int respawned = 0;
        const int token = VortaPlayerController::OnPlayerRespawned.Subscribe([&] { ++respawned; });
        // A disabled controller and a fall are what the respawn has to undo, so the checks on both
        // below mean something.
        track.hero->characterController->SetEnabled(false);
        track.hero->ChangeState(S::Fall);
        track.hero->RespawnPlayerAtPosition({c.x, HeroTrack::kStandingY, 30.f});
        EXPECT_EQ(track.hero->Data.ActualLane, c.lane) << c.x;
        // The hero stays at the exact x he was given and is not moved to the centre of the lane.
        EXPECT_EQ(track.HeroPosition(), platform::Vector3(c.x, HeroTrack::kStandingY, 30.f));
        EXPECT_TRUE(track.hero->characterController->enabled());
        EXPECT_EQ(track.CurrentId(), S::Run);
        EXPECT_EQ(respawned, 1);
        // The callback refers to `respawned`, which ends with this pass of the loop.
        VortaPlayerController::OnPlayerRespawned.Unsubscribe(token);
    }
}

TEST(HeroGameController, TheGlowPulsesWhileInvulnerableAndReturnsToTheAuthoredLook) {
    HeroTrack track;
    track.SpawnHero();
    platform::Material material{"Shader Forge/shd_halflambert"};
    const platform::Color authored{0.f, 1.f, 0.f, 1.f};
    material.SetColor("_hitcolor", authored);
    material.SetFloat("_hit", 0.2f);
    auto* mesh =
        track.hero->MainCharacter->gameObject()->AddComponent<platform::SkinnedMeshRenderer>();
    mesh->SetSharedMaterial(&material);
    // Init comes after the mesh and its material are in place, so the hero takes up this look as
    // the one to return to. The checks right after it make sure that Init itself changes neither
    // value.
    track.hero->Init(true);
    // Read from the mesh, not from the local `material`, since the mesh's material is the one on
    // show.
    platform::Material* glow = mesh->materials()[0];
    EXPECT_EQ(glow->GetColor("_hitcolor"), authored);
    EXPECT_FLOAT_EQ(glow->GetFloat("_hit"), 0.2f);

    track.hero->StartInvulnerableTime();
    track.world.StepSeconds(0.3);
    // While the glow pulses its strength changes from frame to frame, so only its range is
    // checked; the colour must match exactly.
    EXPECT_EQ(glow->GetColor("_hitcolor"), track.hero->InvulnerabilityMaterialColor);
    EXPECT_GT(glow->GetFloat("_hit"), 0.f);
    EXPECT_LE(glow->GetFloat("_hit"), track.hero->InvulnerabilityMaterialColorAlpha + 0.1f);
    // Its steps are timed routines, which resume on the frame after their wait.
    track.world.StepSeconds(2.f * track.hero->Config->InvulnerabilityConfig.InvulnerabilityTime);
    // Makes sure the invulnerable time is over, as the authored look is only due back then.
    ASSERT_FALSE(track.hero->Config->InvulnerabilityConfig.IsActive);
    EXPECT_EQ(glow->GetColor("_hitcolor"), authored);
    EXPECT_FLOAT_EQ(glow->GetFloat("_hit"), 0.2f);
}

TEST(HeroGameController, TheWristDeviceIsHiddenOnlyOnTheFirstLevel) {
    struct Case {
        std::string level;
        bool shown;
    };
    for (const Case& c : {Case{"LVL_0001", false}, Case{"LVL_0002", true}, Case{"", true}}) {
        HeroTrack track;
        VortaGameManager::Instance();
        // The level is set before the hero is spawned, so that it is known when he starts up and
        // decides about the device.
        track.world.Create("Run")->AddComponent<VortaGameplayGameMode>()->LevelIdToInit = c.level;
        track.SpawnHero();
        ASSERT_TRUE(track.hero->ShiftcoreModel);
        EXPECT_EQ(track.hero->ShiftcoreModel->activeSelf(), c.shown) << c.level;
    }
}

// An object the hero runs into head-on may move him aside by its lanes: not the human form,
// unless he is invulnerable, and only off a face that stops or hurts.
TEST(HeroGameController, AHeadOnCrashMovesTheHeroAsideByTheObjectsLanes) {
    using PlexaRunnerEngine::CollisionAction;
    // `advanced` chooses which action field of the config gets `action`. `moved` is the expected
    // change of lane, negative to the left, and 0 means that the hero stays put.
    struct Case {
        const char* what;
        RespawnOffsetLane lanes;
        platform::Vector3 normal;
        bool advanced;
        CollisionAction action;
        std::string form;
        bool invulnerable;
        int moved;
    };
    // The hero runs towards greater z, so a normal along -z belongs to a face turned towards him,
    // which makes the contact head-on. The side contact uses a normal along x instead.
    const platform::Vector3 back{0.f, 0.f, -1.f};
    const std::string second = "VortaHigh";
    const Case cases[] = {
        {"blocking face", RespawnOffsetLane::OneRight, back, false, CollisionAction::Block, second,
         false, 1},
        {"hurting face", RespawnOffsetLane::TwoLeft, back, false, CollisionAction::Hurt, second,
         false, -2},
        {"front of an advanced config", RespawnOffsetLane::OneRight, back, true,
         CollisionAction::Block, second, false, 1},
        {"no offset", RespawnOffsetLane::None, back, false, CollisionAction::Block, second, false,
         0},
        {"side contact",
         RespawnOffsetLane::OneRight,
         {1.f, 0.f, 0.f},
         false,
         CollisionAction::Block,
         second,
         false,
         0},
        {"a face to run on", RespawnOffsetLane::OneRight, back, false, CollisionAction::Run, second,
         false, 0},
        {"human form", RespawnOffsetLane::OneRight, back, false, CollisionAction::Block, "Vorta",
         false, 0},
        {"invulnerable human form", RespawnOffsetLane::OneRight, back, false, CollisionAction::Hurt,
         "Vorta", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroTrack track;
        track.SpawnHero();
        track.hero->CurrentCharacter->Id = c.form;
        track.hero->Config->InvulnerabilityConfig.IsActive = c.invulnerable;
        PlexaRunnerEngine::ModuleObject* crate =
            track.AddObject("Crate", PlexaRunnerEngine::ModuleObjectType::Obstacle,
                            {7.5f, 1.f, 20.f}, {1.f, 2.f, 1.f});
        auto* config = crate->gameObject()->AddComponent<VortaCollisionConfig>();
        crate->CollisionConfig = config;
        config->RespawnOffsetLane = c.lanes;
        // An offset in units, apart from the offset in lanes above. A hero who is moved shifts by
        // this 0.5 however many lanes are set: with TwoLeft his lane goes from 1 to -1, but x
        // grows by 0.5.
        config->RespawnOffset = {0.5f, 0.f, 0.f};
        // With the advanced config the action goes on the front face only and the default one is
        // left alone, so that case passes only if the front's own setting is read.
        config->AdvancedConfig = c.advanced;
        (c.advanced ? config->FrontCollisionAction : config->DefaultCollisionAction) = c.action;
        platform::ControllerColliderHit hit;
        hit.normal = c.normal;
        PlexaRunnerEngine::CollisionData contact(hit, 0, crate);
        // The world is not stepped between this reading and the check, so the difference in x
        // comes from the call alone.
        const float x = track.HeroPosition().x;
        track.hero->CheckModuleObject(contact, nullptr);
        EXPECT_EQ(track.hero->Data.ActualLane, 1 + c.moved);
        // The previous lane is the starting lane 1 in each case, whether or not the hero was
        // moved.
        EXPECT_EQ(track.hero->Data.PreviousLane, 1);
        EXPECT_NEAR(track.HeroPosition().x, x + (c.moved ? 0.5f : 0.f), 1e-4f);
    }
}

}  // namespace
}  // namespace Vorta::testing
