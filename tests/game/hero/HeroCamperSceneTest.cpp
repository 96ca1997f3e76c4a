/*
 * Plays the packaged game from its splash scene through the menu into a run, and checks at each
 * stage the hero's state, place and facing against the camper found in the loaded scene. The
 * fixture's constructor does the loading and plays six seconds, so a test body starts where the
 * menu should already be up. The test then taps to run through the game manager and follows the
 * hero until the camper is gone.
 */
#include <gtest/gtest.h>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/input/InputManager.h"
#include "game/enemies/Vanhaul.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

// An index for LoadScene, while the two constants below are GameModeType values, so the equal 2 of
// kSplash and kMenu means nothing.
constexpr int kSplash = 2;
constexpr int kMenu = 2;
constexpr int kGameplay = 3;

// The packaged game from its cold start to the menu of a returning player.
class HeroCamperScene : public ::testing::Test {
  protected:
    HeroCamperScene() {
        // Stored before the scene loads, so that the whole start runs as a returning player's.
        StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        // The cast gives null for a controller of another type. State() and Facing() dereference
        // hero, so a test must assert it first.
        hero = dynamic_cast<VortaPlayerController*>(game->VortaPlayerManager()->PlayerController());
    }
    // With no mode running this is -1, which matches neither the menu nor gameplay.
    int Kind() { return game->CurrentGameMode() ? game->CurrentGameMode()->GameModeType : -1; }
    int State() { return hero->CurrentState() ? hero->CurrentState()->Id : -1; }
    void SwipeEverywhere() {
        for (auto* swipe : {&PlexaRunnerEngine::InputManager::SwipeUp,
                            &PlexaRunnerEngine::InputManager::SwipeDown,
                            &PlexaRunnerEngine::InputManager::SwipeLeft,
                            &PlexaRunnerEngine::InputManager::SwipeRight})
            swipe->Raise(nullptr);
        world.StepFrames(3);
    }
    // The run goes towards +z, so 1 means facing along the track and -1 looking back.
    float Facing() { return hero->transform()->forward().z; }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    VortaPlayerController* hero = nullptr;
};

TEST_F(HeroCamperScene, TheHeroWaitsAtTheCamperInTheMenuThenLeavesItAndRuns) {
    ASSERT_EQ(Kind(), kMenu);
    ASSERT_TRUE(hero);
    // A Ref turns false once its object is destroyed, which lets the last checks ask whether the
    // camper still exists.
    platform::Ref<Vanhaul> camper = platform::World::Current().FindObjectOfType<Vanhaul>();
    ASSERT_TRUE(camper && camper->PlayerSpawn);
    EXPECT_EQ(State(), S::Idle);
    EXPECT_EQ(hero->CurrentCharacter->Id, "VortaHigh");
    EXPECT_EQ(hero->transform()->position(), camper->PlayerSpawn->position());
    EXPECT_NEAR(Facing(), -1.f, 1e-3f);
    ASSERT_TRUE(hero->ShiftcoreModel);
    EXPECT_TRUE(hero->ShiftcoreModel->activeSelf());

    game->TapToRun(nullptr);
    world.StepFrames(2);
    ASSERT_EQ(Kind(), kGameplay);
    EXPECT_EQ(State(), S::LeaveVanhaul);
    SwipeEverywhere();
    // Still short of the two seconds the first modules need, so neither the swipes nor the passing
    // time may move the hero from the door.
    world.StepSeconds(1.0);
    EXPECT_EQ(State(), S::LeaveVanhaul);
    EXPECT_EQ(hero->transform()->position(), camper->PlayerSpawn->position());

    // The level's first modules stand about two seconds after the tap.
    for (int frame = 0; frame < 200 && State() != S::Run; ++frame) world.StepFrames(1);
    EXPECT_EQ(State(), S::Run);
    // Leaves time for the turn to end, since only the state is known when the loop stops.
    world.StepSeconds(1.0);
    EXPECT_NEAR(Facing(), 1.f, 1e-3f);
    EXPECT_TRUE(camper);
    // Together with the second above this makes 5.5 seconds of running, past the camper's
    // five-second delay.
    world.StepSeconds(4.5);
    EXPECT_FALSE(camper);
}

}  // namespace
}  // namespace Vorta::testing
