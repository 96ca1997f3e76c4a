#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/DataController.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/progression/ArchievementsDataController.h"
#include "game/progression/ArchievementsManager.h"
#include "game/progression/ChestListData.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using Ids = std::vector<std::string>;

// A scene data manager with the achievement catalogue's controller, over the packaged data.
class ArchievementsManagerTest : public ::testing::Test {
  protected:
    ArchievementsManagerTest() {
        auto* data = world.Create("DataManager")->AddComponent<PlexaRunnerEngine::DataManager>();
        controller = world.Create("Archievements", data->gameObject())
                         ->AddComponent<ArchievementsDataController>();
        controller->ControllerType = static_cast<int>(VortaDataControllerType::Archievements);
        manager = ArchievementsManager::Instance();
    }
    void Configure(bool enabled) {
        auto app = std::make_shared<AppConfigData>();
        app->achievementsEnabled = enabled;
        VortaConfigManager::Instance()->AppConfig = app;
    }
    Ids IdsOfType(ArchievementType type) {
        Ids ids;
        for (const auto& record : manager->GetArchievementsByType(type)) ids.push_back(record->Id);
        return ids;
    }

    platform::testing::TestWorld world;
    ArchievementsDataController* controller = nullptr;
    ArchievementsManager* manager = nullptr;
};

TEST_F(ArchievementsManagerTest, ThePackagedCatalogueLoadsOnlyWhileTheConfigurationEnablesIt) {
    Configure(false);
    manager->Init(true);
    EXPECT_FALSE(manager->IsInitialized);
    EXPECT_EQ(manager->GetArchievement("Jumper"), nullptr);
    EXPECT_TRUE(IdsOfType(ArchievementType::Jump).empty());

    Configure(true);
    manager->Init(false);
    ASSERT_TRUE(manager->IsInitialized);
    auto jumper = manager->GetArchievement("Jumper");
    ASSERT_TRUE(jumper);
    EXPECT_EQ(jumper->Type, static_cast<int>(ArchievementType::Jump));
    EXPECT_FLOAT_EQ(jumper->Amount, 100.f);
    EXPECT_EQ(jumper->Title, "ACH_JUMPER_TITLE");
    EXPECT_EQ(jumper->Atlas, 5);
    EXPECT_EQ(IdsOfType(ArchievementType::TransformInto),
              (Ids{"TransformInto_Alien", "TransformInto_Aquaryx_10"}));
    for (const char* id : {"", "Unknown"}) EXPECT_EQ(manager->GetArchievement(id), nullptr) << id;

    // Progress lives in a preference under the id and completes at the amount.
    EXPECT_FALSE(jumper->IsCompleted());
    platform::Prefs::SetFloat("Jumper", 100.f);
    EXPECT_TRUE(jumper->IsCompleted());
}

TEST_F(ArchievementsManagerTest, ALoadedCatalogueIsKeptUntilAForcedInit) {
    Configure(true);
    manager->Init(false);
    auto loaded = manager->Archievements;
    controller->SetData(
        R"({"achievements":{"achievements":[{"id":"Only","type":"5","amount":"2.5"}]}})");
    manager->Init(false);
    EXPECT_EQ(manager->Archievements, loaded);
    manager->Init(true);
    EXPECT_EQ(IdsOfType(ArchievementType::CollectCoins), Ids{"Only"});
    EXPECT_FLOAT_EQ(manager->GetArchievement("Only")->Amount, 2.5f);
}

TEST_F(ArchievementsManagerTest, TheCatalogueTextsShapeDecidesWhatIsLoaded) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool initialised;
        // Ids of the loaded catalogue, in order.
        Ids ids;
    };
    const Case cases[] = {
        {"no text: an empty catalogue", std::nullopt, true, {}},
        {"the array straight under the outer key", R"({"achievements":[{"id":"A"}]})", false, {}},
        {"an empty array", R"({"achievements":{"achievements":[]}})", false, {}},
        {"a later record of an id replaces it in place",
         R"({"achievements":{"achievements":[{"id":"A","tier":"1"},{"id":"B"},{"id":"A","tier":"2"}]}})",
         true,
         {"A", "B"}},
        {"an element that is not an object reads without an id",
         R"({"achievements":{"achievements":[3]}})",
         true,
         {""}},
    };
    Configure(true);
    // The data manager reads its packaged texts once; the cases' texts replace them.
    manager->Init(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->IsInitialized = false;
        manager->Archievements = nullptr;
        controller->SetData(c.text);
        manager->Init(true);
        EXPECT_EQ(manager->IsInitialized, c.initialised);
        Ids ids;
        if (manager->Archievements)
            for (const auto& [id, record] : manager->Archievements->Archievements)
                ids.push_back(id);
        EXPECT_EQ(ids, c.ids);
    }
    controller->SetData(
        R"({"achievements":{"achievements":[{"id":"A","tier":"1"},{"id":"A","tier":"2"}]}})");
    manager->Init(true);
    EXPECT_EQ(manager->GetArchievement("A")->Tier, 2);
}

// The menu and the runs take the scene's data manager, so the gameplay scene must carry the
// controllers of the progression catalogues.
TEST(ProgressionInTheGameplayScene, TheScenesDataManagerServesThePackagedCatalogues) {
    platform::testing::TestWorld world;
    platform::SceneManager::LoadScene(3);
    world.StepFrames(1);
    auto* data = platform::World::Current().FindObjectOfType<PlexaRunnerEngine::DataManager>();
    ASSERT_TRUE(data);
    data->Init(false);
    PlexaRunnerEngine::DataController* achievements =
        data->GetDataController(VortaDataControllerType::Archievements);
    ASSERT_TRUE(achievements && achievements->Data());
    auto catalogue = ArchievementsListData().Deserialize(*achievements->Data());
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->Archievements.Find("Jumper"));
    PlexaRunnerEngine::DataController* chests =
        data->GetDataController(VortaDataControllerType::Chests);
    ASSERT_TRUE(chests && chests->Data());
    auto chestList = ChestListData().Deserialize(*chests->Data());
    ASSERT_TRUE(chestList);
    EXPECT_TRUE(chestList->Chests.Find("Chest_ALT"));
}

}  // namespace
}  // namespace Vorta
