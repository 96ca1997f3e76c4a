/*
 * Checks that fog, ambient light and skybox, though reached through static calls, last only as
 * long as the engine they were set on. Values are written and read back inside one TestWorld; a
 * second world, built after the first is gone, must read like a default RenderSettingsState with
 * no skybox.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderSettings.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

TEST(RenderSettings, FogAmbientAndSkyboxBelongToOneEngine) {
    const RenderSettingsState defaults;
    // Declared outside the inner scope so that it outlives the world that is given its address.
    Material sky("Skybox/Procedural");
    {
        TestWorld world;
        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(FogMode::Exponential);
        RenderSettings::SetFogDensity(0.003f);
        RenderSettings::SetFogColor(Color{0.1f, 0.2f, 0.3f, 1});
        RenderSettings::SetAmbientLight(Color{1, 0, 0, 1});
        RenderSettings::SetSkybox(&sky);
        EXPECT_TRUE(RenderSettings::fog());
        EXPECT_EQ(RenderSettings::fogMode(), FogMode::Exponential);
        EXPECT_EQ(RenderSettings::fogDensity(), 0.003f);
        EXPECT_EQ(RenderSettings::fogColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
        EXPECT_EQ(RenderSettings::ambientLight(), (Color{1, 0, 0, 1}));
        EXPECT_EQ(RenderSettings::skybox(), &sky);
    }
    TestWorld next;
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), defaults.fogMode);
    EXPECT_EQ(RenderSettings::fogDensity(), defaults.fogDensity);
    EXPECT_EQ(RenderSettings::fogColor(), defaults.fogColor);
    EXPECT_EQ(RenderSettings::ambientLight(), defaults.ambientLight);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

}  // namespace
}  // namespace platform::testing
