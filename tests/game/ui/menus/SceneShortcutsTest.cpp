/*
 * Checks two small menu components, each test in a TestWorld of its own. The first walks one pause
 * panel through pause, continue, pause and exit, reading the panel's active flag and the game's
 * IsPaused along the way. The second gives a button a target scene and reads the label beneath it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/flow/VortaGameManager.h"
#include "game/ui/menus/ChangeScene.h"
#include "game/ui/menus/VSPauseAndExit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace {

// The pause panel pauses while shown; its exit names a scene the build list lacks, so the
// current scene stays and its objects live on.
TEST(SceneShortcuts, ThePausePanelPausesAndItsExitLeavesTheSceneAsItIs) {
    platform::testing::TestWorld world;
    VortaGameManager* game = VortaGameManager::Instance();
    platform::GameObject* panel = world.Create("PausePanel");
    auto* pause = panel->AddComponent<VSPauseAndExit>();
    const std::string scene = platform::SceneManager::GetActiveScene().name();

    pause->PauseGame();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(game->IsPaused);
    pause->ContinueGame();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(game->IsPaused);

    // The Ref is taken before the exit so that two frames later it can tell whether the component
    // still lives; the raw pointer could not.
    const platform::Ref<VSPauseAndExit> kept(pause);
    pause->PauseGame();
    pause->ExitGame();
    world.StepFrames(2);
    ASSERT_TRUE(kept) << "the scene was not unloaded";
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), scene);
    EXPECT_TRUE(world.log().Contains(VSPauseAndExit::EXIT_SCENE_NAME));
}

TEST(SceneShortcuts, TheSceneButtonShowsItsTarget) {
    platform::testing::TestWorld world;
    platform::GameObject* button = world.Create("SceneButton");
    auto* label = world.Create("Label", button)->AddComponent<platform::Text>();
    button->AddComponent<ChangeScene>()->TargetScene = "Gameplay";
    // TargetScene is assigned after AddComponent has returned, so the label is read only once a
    // frame has run.
    world.StepFrames(1);
    EXPECT_EQ(label->text(), "Gameplay");
}

}  // namespace
}  // namespace Vorta
