/*
 * Exercises how a filter turns descriptions and fixed ids into candidates from the object
 * catalogue, and how the chosen object is placed and configured. Most tests build a filter with
 * Filter(), then either read the ids the shared ModuleObjectProvider offers for it or let
 * InstantiateModuleObject place an object. What they create lives in the world of the fixture's
 * scene, while the provider is a singleton that the fixture initialises before the test body. The
 * chest test instead calls ApplyConfigChanges directly on objects it builds by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "game/track/GameChest.h"
#include "game/track/GateModuleObject.h"
#include "game/track/TrackScene.h"
#include "game/track/VortaCollisionConfig.h"
#include "game/track/VortaModuleObjectFilterChest.h"
#include "game/track/VortaModuleObjectFilterConfig.h"
#include "game/track/VortaModuleObjectFilterPro.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::ModuleObject;
using PlexaRunnerEngine::ModuleObjectConfig;
using PlexaRunnerEngine::ModuleObjectFilter;
using PlexaRunnerEngine::ModuleObjectProvider;
using Ids = std::vector<std::string>;

class ModuleObjectFilterTest : public ::testing::Test {
  protected:
    // Members are constructed before this body runs, so the scene already exists when the provider
    // is initialised.
    ModuleObjectFilterTest() { ModuleObjectProvider::Instance()->Init(true); }

    // An obstacle description of the Forest with the given size class (-1 for any).
    ModuleObjectConfig* Wanted(int height, int width, int length) {
        auto* config = scene.world.Create("Wanted")->AddComponent<ModuleObjectConfig>();
        config->ObjectType = 4;
        // Each description gets an environment of its own, so setting the Id here cannot change
        // another description.
        config->Environment = std::make_shared<PlexaRunnerEngine::EnvironmentData>();
        config->Environment->Id = "Forest";
        config->MinHeight = height;
        config->MinWidth = width;
        config->MinLength = length;
        return config;
    }
    // F may be any filter component with the two lists; callers that name none get the plain game
    // filter. Without a parent the filter stands at the root of the world.
    template <class F = VortaModuleObjectFilter>
    F* Filter(std::vector<ModuleObjectConfig*> wanted, Ids fixed,
              platform::Transform* parent = nullptr) {
        auto* filter = scene.world.Create("Filter", parent ? parent->gameObject() : nullptr)
                           ->AddComponent<F>();
        for (auto* config : wanted) filter->ConfigList.emplace_back(config);
        filter->FixedModuleObjectList = std::move(fixed);
        return filter;
    }
    // Keeps the provider's order, so a comparison with a list of ids checks the order as well as
    // the choice.
    Ids Candidates(const ModuleObjectFilter* filter) {
        Ids ids;
        for (const auto& record :
             ModuleObjectProvider::Instance()->GetModuleObjectsByFilter(filter))
            ids.push_back(record->Id);
        return ids;
    }

    TrackScene scene;
};

TEST_F(ModuleObjectFilterTest, DescriptionsWinOverFixedIdsAndTheCatalogueOrderDecides) {
    // Rock is not among the fixed ids yet is returned, so the description decided and the fixed
    // list was not used.
    EXPECT_EQ(Candidates(Filter({Wanted(3, 3, 2)}, {"MO_Forest_Log", "MO_None"})),
              (Ids{"MO_Forest_Rock", "MO_Forest_Log"}));
    // With -1 for height and length only the width of 3 narrows the choice, which lets five
    // objects through.
    EXPECT_EQ(Candidates(Filter({Wanted(-1, 3, -1)}, {})),
              (Ids{"MO_Forest_Rock", "MO_Forest_Thorns", "MO_Forest_Log", "MO_Forest_Branch",
                   "MO_Forest_Stump"}));
    // No object fits 9 x 9 x 9, so the fixed ids are the fallback.
    EXPECT_EQ(Candidates(Filter({Wanted(9, 9, 9)}, {"MO_Forest_Log"})), (Ids{"MO_Forest_Log"}));
    // Here both routes fail: nothing fits the description and the fixed id is unknown. That gives
    // an empty list, and instantiating gives null.
    ModuleObjectFilter* nothing = Filter({Wanted(9, 9, 9)}, {"MO_None"});
    EXPECT_TRUE(Candidates(nothing).empty());
    EXPECT_EQ(ModuleObjectFilter::InstantiateModuleObject(nothing, nullptr), nullptr);
    EXPECT_EQ(ModuleObjectProvider::Instance()->GetModuleObjectById("MO_Forest_Stump")->PrefabPath,
              "Forest/MO_Forest_Stump");
    EXPECT_EQ(ModuleObjectProvider::Instance()->GetModuleObjectById(""), nullptr);
}

TEST_F(ModuleObjectFilterTest, TheObjectTakesTheFiltersPlaceInItsModulesContainer) {
    platform::GameObject* holder = scene.world.Create("Module");
    auto* module = holder->AddComponent<PlexaRunnerEngine::Module>();
    holder->transform()->SetPosition({0.f, 0.f, 100.f});
    auto* filter = Filter({}, {"MO_Forest_Branch"}, holder->transform());
    // The module stands at z 100 and the filter 20 further along, so the object is expected at
    // world z 120. The filter's own scale and turn do not move its origin.
    filter->transform()->SetLocalPosition({10.5f, 0.f, 20.f});
    filter->transform()->SetLocalScale({1.f, 2.f, 1.f});
    filter->transform()->SetRotation(platform::Euler(0.f, 90.f, 0.f));

    ModuleObject* placed = ModuleObjectFilter::InstantiateModuleObject(filter, module);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject()->name(), "MO_Forest_Branch");
    EXPECT_TRUE(placed->gameObject()->activeInHierarchy());
    EXPECT_EQ(placed->transform()->parent()->gameObject()->name(), "MO_Obstacle Container");
    // The filter was parented to the module earlier, so the container has to be put in front of it
    // to be child 0.
    EXPECT_EQ(holder->transform()->GetChild(0), placed->transform()->parent())
        << "as the first child";
    EXPECT_EQ(placed->transform()->position(), platform::Vector3(10.5f, 0.f, 120.f));
    EXPECT_EQ(placed->transform()->localScale(), platform::Vector3(1.f, 2.f, 1.f));
    EXPECT_TRUE(placed->Collider && placed->Collider->enabled());

    // Using the same filter again must reuse the container made by the first call.
    ModuleObject* second = ModuleObjectFilter::InstantiateModuleObject(filter, module);
    EXPECT_EQ(second->transform()->parent(), placed->transform()->parent())
        << "one container per kind";
}

TEST_F(ModuleObjectFilterTest, TheGameFiltersSetRespawnOffsetsAndSwitchOffHarmlessOverrides) {
    // Both filter types must give the same result; the streamed flag tells which one failed.
    for (bool pro : {false, true}) {
        VortaModuleObjectFilter* filter =
            pro ? Filter<VortaModuleObjectFilterPro>({}, {"MO_Forest_Rock"})
                : Filter({}, {"MO_Forest_Rock"});
        filter->OffsetMovementPosition = {0.f, 0.f, -2.f};
        filter->ChangeLaneOffset = RespawnOffsetLane::OneLeft;
        ModuleObject* rock = ModuleObjectFilter::InstantiateModuleObject(filter, nullptr);
        // The object holds its collision config through a more general type, so the cast also
        // proves that it is the game's own kind.
        auto* config = dynamic_cast<VortaCollisionConfig*>(rock->CollisionConfig.Get());
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->RespawnOffsetLane, RespawnOffsetLane::OneLeft) << pro;
        EXPECT_EQ(config->RespawnOffset, platform::Vector3(0.f, 0.f, -2.f)) << pro;
        EXPECT_TRUE(rock->Collider->enabled()) << pro;
    }

    // An override that leaves the hero no action switches the object's colliders off.
    VortaModuleObjectFilter* harmless = Filter({}, {"MO_Forest_Rock"});
    auto* override = harmless->gameObject()->AddComponent<VortaModuleObjectFilterConfig>();
    override->ApplyNewCollisionConfig = true;
    // This config keeps its default values, and that is the case expected to leave the hero no
    // action.
    harmless->gameObject()->AddComponent<VortaCollisionConfig>();
    ModuleObject* rock = ModuleObjectFilter::InstantiateModuleObject(harmless, nullptr);
    EXPECT_EQ(rock->CollisionConfig.Get(), override->CollisionConfig.Get()) << "shared, not copied";
    EXPECT_FALSE(rock->Collider->enabled());
}

TEST_F(ModuleObjectFilterTest, TheChestFilterTiesGatesAndChestsToItsId) {
    auto* filter = Filter<VortaModuleObjectFilterChest>({}, {});
    filter->Id = 7;
    filter->VisibleChest = true;
    platform::GameObject* gateObject = scene.world.Create("Gate");
    auto* gate = gateObject->AddComponent<GateModuleObject>();
    auto* chest = gateObject->AddComponent<GameChest>();
    // One call must reach both the gate and the chest on the same object, and hand back the
    // pointer it was given.
    EXPECT_EQ(filter->ApplyConfigChanges(gate), gate);
    EXPECT_EQ(gate->GateId, 7);
    EXPECT_EQ(chest->GateId, 7);
    EXPECT_TRUE(chest->IsVisible);

    // An object with neither gate nor chest passes through and is still returned.
    auto* plain = scene.world.Create("Plain")->AddComponent<ModuleObject>();
    EXPECT_EQ(filter->ApplyConfigChanges(plain), plain);
}

}  // namespace
}  // namespace Vorta::testing
