/*
 * Sends the hero through the special moves of five alien forms on a test track and checks how his
 * state, his position, the effects and the enemies respond. Become spawns the hero and turns him
 * into one packaged model; a test then fires the move by hand, through a gate collision or a
 * direct call, and steps the world's clock. Become has to come before anything that touches
 * track.hero. The timing checks add up: each one counts from the steps already taken on the shared
 * clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "game/aliens/PyrokinGameCharacter.h"
#include "game/aliens/VortaDashrexGameCharacter.h"
#include "game/aliens/VortaMicronisGameCharacter.h"
#include "game/aliens/VortaRollosaurGameCharacter.h"
#include "game/aliens/VortaRollosaurRollSpeedController.h"
#include "game/aliens/VortaThornakGameCharacter.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/GateModuleObject.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace Vorta::testing {

// An enemy that counts the hits it takes.
class CountingEnemy : public PlexaRunnerEngine::EnemyController {
    PLATFORM_TYPE(CountingEnemy, PlexaRunnerEngine::EnemyController)

  public:
    // Does not call the base, so whatever the base does on a hit is left out and the enemy can go
    // on taking and recording hits.
    void GetHurt(int attack, bool push) override { hits.push_back({attack, push}); }
    // Attack strength and push flag, oldest first; an empty list means that no hit has landed.
    std::vector<std::pair<int, bool>> hits;
};

}  // namespace Vorta::testing

// Stands at global scope between two openings of the namespace, so the type is named in full.
PLATFORM_REGISTER(Vorta::testing::CountingEnemy, "Tests.CountingEnemy") {}

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::ChangeLaneDirection;
using S = VortaPlayerStateEnum;

// The packaged hero with one alien model of the packaged templates as his current form.
class AlienMoves : public ::testing::Test {
  protected:
    AlienMoves() {
        PlexaRunnerEngine::CharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        // Two tests need these states: Rollosaur's gate leads to SuperJump and Thornak's tentacles
        // to FrontHitAttack.
        track.AddStateTemplate(S::SuperJump);
        track.AddStateTemplate(S::FrontHitAttack);
    }
    // Mirrors the constructor, so that the templates do not stay behind for the next test. A state
    // added there needs its removal here.
    ~AlienMoves() override {
        track.RemoveStateTemplates(S::SuperJump);
        track.RemoveStateTemplates(S::FrontHitAttack);
    }
    // Loads the model from RES_PATH plus id, makes it the hero's character, steps one frame and
    // returns the hero's current character, not the loaded template. The id has to name a packaged
    // template, since the model is used straight away. A form that is not a T gives null; the
    // EXPECT records that but does not stop the test, so callers assert the result before using
    // it.
    template <class T>
    T* Become(const std::string& id) {
        track.SpawnHero();
        platform::GameObject* model = platform::Resources::LoadTemplate(
            std::string(PlexaRunnerEngine::GameCharacter::RES_PATH) + id);
        track.hero->ChangeCharacter(model->GetComponent<PlexaRunnerEngine::GameCharacter>());
        track.world.StepFrames(1);
        auto* alien = dynamic_cast<T*>(track.hero->CurrentCharacter.Get());
        EXPECT_TRUE(alien) << id;
        return alien;
    }
    // The gate carries its side and nothing else. It is not placed on the track, because the tests
    // hand it to CollisionWithGate instead of running the hero into it.
    GateModuleObject* Gate(GatePosition side) {
        auto* gate = track.world.Create("Gate")->AddComponent<GateModuleObject>();
        gate->GatePosition = side;
        return gate;
    }
    HeroTrack track;
};

// Shows both outcomes of a gate: with the walls standing the hero keeps running, and with them
// gone he changes lane. A Center gate counts as a left one, as the third case expects.
TEST_F(AlienMoves, TheSpeedAlienChangesLaneTowardsItsGatesSide) {
    struct Case {
        GatePosition side;
        int state;
    };
    // The track's walls stand within a jump's reach of the middle lane: no change of lane.
    auto* blocked = Become<VortaDashrexGameCharacter>("Dashrex");
    ASSERT_TRUE(blocked);
    blocked->CollisionWithGate(Gate(GatePosition::Right));
    track.world.StepSeconds(0.1);
    EXPECT_EQ(track.CurrentId(), S::Run);
    // The loop below spawns a new hero each round, so the old one is switched off first and does
    // not stay active beside him.
    track.hero->gameObject()->SetActive(false);
    // Find gives one wall at a time and no frame is stepped here, so the wall has to go at once.
    // With a removal put off to the end of the frame, Find would return the same wall for ever.
    while (platform::GameObject* wall = platform::GameObject::Find("Wall"))
        platform::Object::DestroyImmediate(wall);

    for (const Case c : {Case{GatePosition::Right, S::ChangeLaneRight},
                         Case{GatePosition::Left, S::ChangeLaneLeft},
                         Case{GatePosition::Center, S::ChangeLaneLeft}}) {
        SCOPED_TRACE(int(c.side));
        auto* dashrex = Become<VortaDashrexGameCharacter>("Dashrex");
        ASSERT_TRUE(dashrex);
        dashrex->CollisionWithGate(Gate(c.side));
        // The run state waits for its animation's blend.
        track.world.StepSeconds(0.1);
        EXPECT_EQ(track.CurrentId(), c.state);
        // Already on the way: a second gate changes nothing.
        track.started.clear();
        // In the first case this gate asks for the lane change already under way, in the other two
        // for the opposite one. Neither may start a new state.
        dashrex->CollisionWithGate(Gate(GatePosition::Right));
        EXPECT_TRUE(track.started.empty());
        track.hero->gameObject()->SetActive(false);
    }
}

TEST_F(AlienMoves, TheRollingAlienLeapsOverItsGateAndSmokesOnlyWhileRunning) {
    auto* rollosaur = Become<VortaRollosaurGameCharacter>("Rollosaur");
    ASSERT_TRUE(rollosaur && rollosaur->SmokeParticle);
    // Run comes twice, so the smoke has to return after the jump and not just go out once. No
    // frame is stepped in between, which means the switch must be done by the time ChangeState
    // returns.
    for (const int state : {int(S::Run), int(S::Jump), int(S::Run), int(S::Roll)}) {
        track.hero->ChangeState(state);
        EXPECT_EQ(rollosaur->SmokeParticle->activeSelf(), state == S::Run) << state;
    }
    // The loop ended in Roll, so the leap has to start out of a roll, again without a frame
    // passing.
    rollosaur->CollisionWithGate(Gate(GatePosition::Center));
    EXPECT_EQ(track.CurrentId(), S::SuperJump);
    EXPECT_FALSE(rollosaur->SmokeParticle->activeSelf());
}

TEST_F(AlienMoves, TheRollingAliensBallSpinsAtTheSpeedEachStateSetsForIt) {
    platform::Material ball("Toon");
    ball.SetFloat(VortaRollosaurRollSpeedController::SPEED_PROPERTY, 1.f);
    auto* rollosaur = Become<VortaRollosaurGameCharacter>("Rollosaur");
    ASSERT_TRUE(rollosaur && rollosaur->SpeedController);
    auto* renderer = rollosaur->gameObject()->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(&ball);
    rollosaur->SpeedController->RollosaurRenderer = renderer;
    // Has to follow the renderer's assignment, because the material and its starting speed of 1
    // are taken up from that renderer at initialisation.
    rollosaur->Init();
    // Asks the renderer for its material instead of reading ball, which was assigned only as the
    // shared one.
    auto speed = [&] {
        return renderer->material()->GetFloat(VortaRollosaurRollSpeedController::SPEED_PROPERTY);
    };
    // Gives the live list inside the current state's config, so an assignment changes what the
    // controller reads next. The number passed in merely labels a failure; the list belongs to
    // whichever state is current. The cast needs the game's own config type, so this cannot be
    // used once the plain config is in place.
    auto tweaks = [&](int state) -> std::vector<TweakConfigState>& {
        auto* config = dynamic_cast<VortaPlayerStateConfig*>(track.Current()->StateConfig.Get());
        EXPECT_TRUE(config) << state;
        return config->TweakConfigParameters;
    };
    track.hero->ChangeState(S::Jump);
    // The first entry has the wrong character and the second the wrong parameter. Two entries fit,
    // and the earlier one wins: the speed becomes 4, not 5.
    tweaks(S::Jump) = {{"Dashrex", "RollSpeed", 9.f},
                       {"Rollosaur", "Glow", 7.f},
                       {"Rollosaur", "RollSpeed", 4.f},
                       {"Rollosaur", "RollSpeed", 5.f}};
    // The speed is read with no frame stepped, so it must be in place when the call returns,
    // whereas ChangeParameter eases towards its value over many frames.
    rollosaur->SpeedController->HandleOnPlayerStateStarted(track.Current());
    EXPECT_FLOAT_EQ(speed(), 4.f);
    // Entries for other characters only leave the speed as it is.
    tweaks(S::Jump) = {{"Dashrex", "RollSpeed", 9.f}};
    rollosaur->SpeedController->HandleOnPlayerStateStarted(track.Current());
    EXPECT_FLOAT_EQ(speed(), 4.f);
    // A state of the framework's own kind brings the model's speed back.
    track.Current()->StateConfig =
        track.world.Create("Plain")->AddComponent<PlexaRunnerEngine::PlayerStateConfig>();
    rollosaur->SpeedController->HandleOnPlayerStateStarted(track.Current());
    // Back to the 1 the ball had at Init, not to the 4 set last.
    EXPECT_FLOAT_EQ(speed(), 1.f);
}

// Follows the move along its timeline after the gate. At 0.7 s the hero is still in place and the
// panel is off, at 0.85 s he has been moved and the panel is on, and at 1.3 s the panel is off
// again.
TEST_F(AlienMoves, TheTinyAlienGoesUndergroundBehindAShortFade) {
    auto* game = VortaGameManager::Instance();
    auto* run = track.world.Create("Run")->AddComponent<VortaGameplayGameMode>();
    auto* hud = track.world.Create("HUD")->AddComponent<UIHUDGameplay>();
    hud->PanelFade = track.world.Create("Fade", hud->gameObject())->AddComponent<platform::Image>();
    hud->PanelFade->SetEnabled(false);
    run->UIHUDGameplay = hud;
    // The fade panel hangs on this mode's HUD, so the mode has to be the one the manager reports
    // as current.
    ASSERT_EQ(game->CurrentGameplayGameMode(), run);
    auto* micronis = Become<VortaMicronisGameCharacter>("Micronis");
    ASSERT_TRUE(micronis);
    // The far point is created first, so a choice by order of creation would put the hero at -600
    // instead of -20.
    for (const float z : {-600.f, -20.f}) {
        platform::GameObject* point = track.world.Create("Underground");
        point->SetTag(VortaMicronisGameCharacter::UNDERGROUND_TAG);
        point->transform()->SetPosition({10.5f, HeroTrack::kStandingY, z});
    }
    micronis->CollisionWithGate(Gate(GatePosition::Center));
    track.world.StepSeconds(0.7);
    EXPECT_GT(track.HeroPosition().z, -1.f);
    EXPECT_FALSE(hud->PanelFade->enabled());
    track.world.StepSeconds(0.15);
    // The nearest point behind him within reach.
    EXPECT_NEAR(track.HeroPosition().z, -20.f, 0.5f);
    // The lane number has to move along with the hero: the points stand at x 10.5, which is lane
    // 2.
    EXPECT_EQ(track.hero->Data.ActualLane, 2);
    EXPECT_TRUE(hud->PanelFade->enabled());
    track.world.StepSeconds(0.45);
    EXPECT_FALSE(hud->PanelFade->enabled());
}

// The hands are crossed: a strike to the right lights the left hand, one to the left the right
// hand, and a strike without a direction lights the drop effect alone.
TEST_F(AlienMoves, TheFireAliensHandsBurnOppositeTheStrikeAndFlareOnADoubleJump) {
    auto* pyrokin = Become<PyrokinGameCharacter>("Pyrokin");
    ASSERT_TRUE(pyrokin);
    auto on = [](const platform::Ref<platform::ParticleSystem>& effect) {
        return effect->gameObject()->activeSelf();
    };
    struct Case {
        ChangeLaneDirection direction;
        bool left, right, drop;
    };
    for (const Case c : {Case{ChangeLaneDirection::Right, true, false, false},
                         Case{ChangeLaneDirection::Left, false, true, false},
                         Case{ChangeLaneDirection::None, false, false, true}}) {
        SCOPED_TRACE(int(c.direction));
        pyrokin->ActivateAttackEffects(c.direction, true);
        EXPECT_EQ(on(pyrokin->LeftHandParticle), c.left);
        EXPECT_EQ(on(pyrokin->RightHandParticle), c.right);
        EXPECT_EQ(on(pyrokin->DropAttackParticle), c.drop);
        // All three effects are checked after the switch-off, so one lit by mistake cannot burn on
        // into the next case.
        pyrokin->ActivateAttackEffects(c.direction, false);
        EXPECT_FALSE(on(pyrokin->LeftHandParticle) || on(pyrokin->RightHandParticle) ||
                     on(pyrokin->DropAttackParticle));
    }
    pyrokin->ActivateDoubleJumpEffects(true);
    EXPECT_TRUE(on(pyrokin->LeftHandDoubleJump) && on(pyrokin->RightHandDoubleJump));
    pyrokin->ActivateDoubleJumpEffects(false);
    // Besides going dark, both flames have to hang directly under the hero's transform once the
    // flare is over.
    for (auto* flame : {&pyrokin->LeftHandDoubleJump, &pyrokin->RightHandDoubleJump}) {
        EXPECT_FALSE(on(*flame));
        EXPECT_EQ((*flame)->transform()->parent(), track.hero->transform());
    }
    // Without both flames nothing flares.
    pyrokin->RightHandDoubleJump = nullptr;
    // Both flames were switched off above, so a lit left flame could come only from this call. One
    // missing partner is enough to keep it dark.
    pyrokin->ActivateDoubleJumpEffects(true);
    EXPECT_FALSE(on(pyrokin->LeftHandDoubleJump));
}

TEST_F(AlienMoves, ThePlantAliensTentaclesHurtOnlyEnemiesAndOnlyAfterTheirDelay) {
    auto* thornak = Become<VortaThornakGameCharacter>("Thornak");
    ASSERT_TRUE(thornak && thornak->TentaclesContainer && thornak->AttackParticle);
    // Does more than its name says: the tentacles are out once it returns, and HideTentacles puts
    // them away.
    thornak->PlaySkillSFX();
    EXPECT_TRUE(thornak->TentaclesContainer->activeSelf());
    thornak->HideTentacles();
    EXPECT_FALSE(thornak->TentaclesContainer->activeSelf());

    auto* rock = track.AddEnemy<CountingEnemy>("Rock", {7.5f, 0.f, 30.f});
    // The rock is a CountingEnemy like the others, so its layer is what rules it out, not its
    // type. With a delay of zero and two frames stepped, a hit would have had time to land.
    rock->gameObject()->SetLayer(0);
    thornak->AttackWithTentacles(rock, 0.f);
    track.world.StepFrames(2);
    EXPECT_TRUE(rock->hits.empty());
    EXPECT_NE(track.CurrentId(), S::FrontHitAttack);

    auto* enemy = track.AddEnemy<CountingEnemy>("Enemy", {7.5f, 0.f, 30.f});
    // The strike's state and particles start within the call; just the damage waits for the 0.5 s.
    // Nothing has landed at 0.4 s, and one hit has by 0.6 s.
    thornak->AttackWithTentacles(enemy, 0.5f);
    EXPECT_EQ(track.CurrentId(), S::FrontHitAttack);
    EXPECT_TRUE(thornak->AttackParticle->isPlaying());
    track.world.StepSeconds(0.4);
    EXPECT_TRUE(enemy->hits.empty());
    track.world.StepSeconds(0.2);
    // One hit of strength 2 without a push. A second hit would make the lists differ.
    EXPECT_EQ(enemy->hits, (std::vector<std::pair<int, bool>>{{2, false}}));

    // An enemy gone before the grip closes is left alone.
    auto* gone = track.AddEnemy<CountingEnemy>("Gone", {7.5f, 0.f, 30.f});
    thornak->AttackWithTentacles(gone, 0.3f);
    // Destroyed during the 0.3 s wait, after which the clock runs past the moment of the hit. The
    // pointer can no longer be read, so the check is simply that the steps pass without trouble.
    platform::Object::Destroy(gone->gameObject());
    track.world.StepSeconds(0.5);
}

}  // namespace
}  // namespace Vorta::testing
