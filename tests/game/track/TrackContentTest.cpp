#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "game/track/TrackScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/loop/Gui.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CollisionAction;

class TrackContentTest : public ::testing::Test {
  protected:
    TrackContentTest() {
        PlexaRunnerEngine::ModulesManager::Instance()->Init(true);
        PlexaRunnerEngine::ModuleObjectProvider::Instance()->Init(true);
    }
    TrackScene scene;
};

TEST_F(TrackContentTest, EveryModuleLoadsAsCataloguedAndEveryFilterHasAnObject) {
    auto* modules = PlexaRunnerEngine::ModulesManager::Instance();
    ASSERT_TRUE(modules->ModuleList);
    int generic = 0;
    std::set<int> lengths;
    for (const auto& [id, record] : modules->ModuleList->Modules) {
        EXPECT_TRUE(record->Validate(id)) << id;
        PlexaRunnerEngine::Module* prefab = record->Prefab();
        ASSERT_NE(prefab, nullptr) << id;
        ASSERT_TRUE(prefab->Data) << id;
        EXPECT_EQ(prefab->Data->Id, id);
        EXPECT_EQ(prefab->Data->ModuleLength, record->Setting->ModuleLength) << id;
        EXPECT_FALSE(prefab->StartAnchorPoints.empty() || prefab->FinishAnchorPoints.empty()) << id;
        EXPECT_TRUE(prefab->gameObject()
                        ->GetComponentsInChildren<PlexaRunnerEngine::ModuleObject>(true)
                        .empty())
            << id << " holds no track objects of its own";
        for (auto* filter :
             prefab->gameObject()->GetComponentsInChildren<PlexaRunnerEngine::ModuleObjectFilter>(
                 true)) {
            EXPECT_FALSE(PlexaRunnerEngine::ModuleObjectProvider::Instance()
                             ->GetModuleObjectsByFilter(filter)
                             .empty())
                << id << " / " << filter->gameObject()->name();
        }
        if (id.find("Generic") != std::string::npos) {
            ++generic;
            lengths.insert(int(record->Setting->ModuleLength));
        }
    }
    EXPECT_GE(generic, 8);
    EXPECT_GE(lengths.size(), 4u);
    for (const char* named :
         {"M_Forest_Generic_0122", "M_Forest_Generic_0125", "M_Forest_Respawn_0002"})
        EXPECT_TRUE(modules->GetModule(named)) << named;
    EXPECT_EQ(modules->GetRespawnModuleForEnvironment("Forest")->Id, "M_Forest_Respawn_0001");
}

TEST_F(TrackContentTest, TrackObjectsCoverEveryActionAndFloorsKeepTheirColliders) {
    std::set<CollisionAction> actions;
    for (const auto& [id, record] :
         PlexaRunnerEngine::ModuleObjectProvider::Instance()->ModuleObjectList->ModuleObjects) {
        EXPECT_TRUE(record->Validate(id)) << id;
        PlexaRunnerEngine::ModuleObject* prefab = record->Prefab();
        ASSERT_NE(prefab, nullptr) << id;
        ASSERT_TRUE(prefab->Config && prefab->CollisionConfig) << id;
        EXPECT_EQ(prefab->Config->Id, id);
        EXPECT_EQ(prefab->Config->ObjectType, record->Setting->ObjectType) << id;
        const int type = prefab->Config->ObjectType;
        if (type == 0 || type == 1 || type == 2) {
            EXPECT_FALSE(prefab->DisableColliderOnCollide) << id << " is stood or run on";
        }
        for (auto side :
             {PlexaRunnerEngine::VectorDirection::Back, PlexaRunnerEngine::VectorDirection::Up})
            actions.insert(prefab->CollisionConfig->GetCollisionAction(side));
    }
    for (CollisionAction wanted : {CollisionAction::Block, CollisionAction::Hurt,
                                   CollisionAction::Return, CollisionAction::Run})
        EXPECT_TRUE(actions.count(wanted)) << int(wanted);
}

TEST_F(TrackContentTest, ThePreloadWarmsTheCachesBeforeTheLevelStarts) {
    VortaModuleGenerator* generator = scene.Generator(true);
    generator->InitLevel("LVL_0001");
    EXPECT_EQ(scene.cache->CachedCount(), 0u);
    scene.world.StepSeconds(1.0);
    EXPECT_GE(scene.cache->CachedCount(), 5u);
    EXPECT_TRUE(scene.Announced().empty());
    scene.world.StepSeconds(4.0);
    EXPECT_EQ(scene.Announced().size(), 1u);
    EXPECT_EQ(scene.ActiveIds().size(), 2u);
}

TEST(GameplayScene, TheTrackManagersStandInItWithoutDebugButtons) {
    platform::testing::TestWorld world;
    ASSERT_FALSE(world.LoadScene("Scenes/Gameplay").empty());
    auto* generator = platform::World::Current().FindObjectOfType<VortaModuleGenerator>();
    ASSERT_NE(generator, nullptr);
    EXPECT_FALSE(generator->ShowGUIButtons);
    auto* checker =
        platform::World::Current().FindObjectOfType<PlexaRunnerEngine::RunnerPerformanceChecker>();
    ASSERT_TRUE(checker && checker->FPSCounter);
    checker->Init();
    world.StepFrames(3);
    for (const auto& element : platform::Gui::Recorded())
        EXPECT_NE(element.kind, platform::Gui::Element::Kind::Button) << element.text;
    EXPECT_GT(checker->GetCurrentFPS(), 0.f) << "the counter samples in the GUI pass";
}

}  // namespace
}  // namespace Vorta::testing
