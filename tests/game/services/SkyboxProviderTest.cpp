#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/services/SkyboxProvider.h"
#include "game/services/VortaSkybox.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

class SkyboxProviderTest : public ::testing::Test {
  protected:
    SkyboxProviderTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "services") {
        provider = SkyboxProvider::Instance();
        provider->SkyboxPaths =
            std::vector<SkyboxData>{{SkyboxType::City, "Sky_City", {0.f, 0.f, 20.f}},
                                    {SkyboxType::Desert, "Sky_Missing", {0.f, 0.f, 10.f}}};
    }

    platform::testing::TestWorld world;
    SkyboxProvider* provider = nullptr;
};

TEST_F(SkyboxProviderTest, TheLevelNumberChoosesTheEnvironment) {
    const std::vector<std::pair<int, SkyboxType>> cases = {
        {-3, SkyboxType::Main},        {0, SkyboxType::Main},          {30, SkyboxType::Main},
        {31, SkyboxType::City},        {60, SkyboxType::City},         {61, SkyboxType::Desert},
        {75, SkyboxType::Desert},      {76, SkyboxType::Cave},         {90, SkyboxType::Cave},
        {91, SkyboxType::DesertNight}, {105, SkyboxType::DesertNight}, {106, SkyboxType::CityNight},
        {120, SkyboxType::CityNight},  {121, SkyboxType::Main}};
    for (const auto& [level, type] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(provider->GetTypeByLevel(level), type);
    }
}

TEST_F(SkyboxProviderTest, ACitySkyboxIsMadeUnderItsContainerAndKeepsAheadOfTheHero) {
    platform::GameObject* hero = world.Create("Hero");
    VortaSkybox* skybox = provider->GetSkyboxInstance("LVL_0031");

    ASSERT_TRUE(skybox);
    EXPECT_EQ(skybox->gameObject()->name(), "Sky_City");
    ASSERT_TRUE(skybox->transform()->parent());
    EXPECT_EQ(skybox->transform()->parent()->gameObject()->name(), "_Skybox");
    EXPECT_FLOAT_EQ(skybox->Offset.z, 20.f);

    skybox->Init(true);
    skybox->TargetTransform = hero->transform();
    EXPECT_FLOAT_EQ(platform::RenderSettings::fogColor().g, 0.3f);
    hero->transform()->SetPosition({2.f, 1.f, 500.f});
    world.StepFrames(1);
    const platform::Vector3 at = skybox->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 0.f);
    EXPECT_FLOAT_EQ(at.y, 0.f);
    EXPECT_FLOAT_EQ(at.z, 520.f);
}

TEST_F(SkyboxProviderTest, NoEntryOrNoTemplateMeansNoSkyboxAndNoFogChange) {
    const platform::Color fog = platform::RenderSettings::fogColor();
    for (const char* level : {"LVL_0001", "LVL_0070", "", "Forest"}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(provider->GetSkyboxInstance(level), nullptr);
    }
    EXPECT_FLOAT_EQ(platform::RenderSettings::fogColor().r, fog.r);
}

}  // namespace
}  // namespace Vorta
