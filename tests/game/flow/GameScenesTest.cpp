#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using platform::SceneManager;

// The packaged scenes hold the game's own components, so they load where the game is linked.
TEST(GameScenes, TheBuildListHoldsTheStartUpAndGameScenesAndEachLoads) {
    platform::testing::TestWorld world;
    const std::vector<std::string> names{
        "QXPopupAgreement", "PreSplash", "Splash", "Gameplay", "Story", "Banner", "QXAdPrompt"};
    ASSERT_EQ(SceneManager::sceneCountInBuildSettings(), int(names.size()));
    for (int index = 0; index < int(names.size()); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(index), names[size_t(index)]);
        if (names[size_t(index)].empty()) continue;
        SceneManager::LoadScene(index);
        world.StepFrames(1);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), names[size_t(index)]);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), index);
    }
    for (const auto& line : world.log().Lines())
        EXPECT_LT(line.type, platform::LogType::Error) << line.text;

    // An index past the list changes nothing.
    SceneManager::LoadScene(int(names.size()));
    world.StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 6);
}

nlohmann::json ReadResource(const std::string& path) {
    std::ifstream file(std::filesystem::path(VORTA_TEST_RESOURCES) / path);
    return nlohmann::json::parse(file, nullptr, false);
}

// Scenes cannot point at a template, so the gameplay scene carries a copy of the hero: it must
// stay the packaged hero, placed and numbered for the scene.
TEST(GameScenes, TheGameplaySceneHoldsThePackagedHero) {
    const nlohmann::json scene = ReadResource("Scenes/Gameplay.json");
    nlohmann::json hero = ReadResource("Hero/Hero.json");
    ASSERT_TRUE(scene.is_object() && hero.is_object());
    nlohmann::json inScene;
    for (const auto& object : scene["objects"])
        if (object.value("name", "") == "Hero") inScene = object;
    ASSERT_TRUE(inScene.is_object());
    hero["id"] = inScene["id"];
    hero["transform"] = inScene["transform"];
    EXPECT_EQ(inScene, hero);
}

}  // namespace
}  // namespace Vorta
