#include <gtest/gtest.h>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/track/RunnerLODManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/services/VortaLODManager.h"
#include "platform/core/Ref.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

// An asset nothing in the scene references: it stays loaded until the next unloading.
platform::Ref<platform::Material> LoadUnused() {
    return platform::Resources::Load<platform::Material>("Materials/Enemies/MAT_Forest_Enemy_Bear");
}

TEST(VortaLODManager, TakesTheFrameworkManagersPlace) {
    platform::testing::TestWorld world;
    auto* framework = PlexaRunnerEngine::RunnerLODManager::Instance();
    ASSERT_TRUE(framework);
    VortaLODManager* lod = VortaLODManager::Instance();
    EXPECT_EQ(platform::Require(VortaGameManager::Instance())->LODManager(), lod);
    EXPECT_EQ(PlexaRunnerEngine::RunnerLODManager::Instance(), lod);
    EXPECT_FALSE(framework->enabled());
}

TEST(VortaLODManager, UnloadsUnusedAssetsEveryFifteenSecondsWhileItsProcessRuns) {
    platform::testing::TestWorld world;
    VortaLODManager* lod = VortaLODManager::Instance();
    lod->Init(true);
    lod->StartLODProcess();
    struct Case {
        const char* name;
        // Game seconds after the asset is loaded: a look before the unloading, then after it.
        double before;
        double after;
    };
    // The second asset is loaded 0.2 s after the first unloading, which the next one counts from.
    const Case cases[] = {{"the first, after the start", 14.8, 0.4},
                          {"the next, after the first", 14.4, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Ref<platform::Material> asset = LoadUnused();
        ASSERT_TRUE(asset);
        world.StepSeconds(c.before);
        EXPECT_TRUE(asset);
        world.StepSeconds(c.after);
        EXPECT_FALSE(asset);
    }
    lod->FinishLODProcess();
    platform::Ref<platform::Material> kept = LoadUnused();
    world.StepSeconds(40.0);
    EXPECT_TRUE(kept) << "none after the finish";

    // A new start counts from itself, and initialising stops a running process.
    lod->StartLODProcess();
    world.StepSeconds(10.0);
    lod->Init(true);
    lod->StartLODProcess();
    world.StepSeconds(10.0);
    EXPECT_TRUE(kept);
    world.StepSeconds(5.4);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace Vorta
