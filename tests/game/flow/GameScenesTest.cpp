#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using platform::SceneManager;

// The packaged scenes hold the game's own components, so they load where the game is linked.
TEST(GameScenes, TheBuildListNamesTheSevenScenesAndEachLoads) {
    platform::testing::TestWorld world;
    const std::vector<std::string> names{"LegalAgreement", "PreSplash", "Splash",  "Gameplay",
                                         "Story",          "Banner",    "AdPrompt"};
    for (int index = 0; index < int(names.size()); ++index) {
        SCOPED_TRACE(names[size_t(index)]);
        SceneManager::LoadScene(index);
        world.StepFrames(1);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), names[size_t(index)]);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), index);
    }
    for (const auto& line : world.log().Lines())
        EXPECT_LT(line.type, platform::LogType::Error) << line.text;
    world.DeactivateAll();
}

}  // namespace
}  // namespace Vorta
