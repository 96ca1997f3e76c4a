#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/ModuleFilterData.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "game/progression/VortaWinConditionType.h"
#include "game/track/TrackScene.h"
#include "platform/core/World.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::LevelData;
using PlexaRunnerEngine::ModuleFilterData;

constexpr int kLastLevel = 120;
constexpr int kFirstGenerated = 11;

// The adventures: their levels, chapter and environment, and each one's boss level with the
// hits that win it.
struct Band {
    int first;
    int last;
    int chapter;
    const char* env;
    VortaWinConditionType boss;
};
constexpr Band kBands[] = {
    {1, 30, 0, "Forest", VortaWinConditionType::BossHit},
    {31, 60, 1, "City", VortaWinConditionType::WarloxHit},
    {61, 75, 2, "Desert", VortaWinConditionType::FeralisHit},
    {76, 90, 3, "Cave", VortaWinConditionType::BossHit},
    {91, 105, 4, "Desert", VortaWinConditionType::BossHit},
    {106, 120, 5, "City", VortaWinConditionType::BossHit},
};

int Quantity(const LevelData& level, VortaWinConditionType type) {
    for (const auto& condition : *level.Setting->WinConditions)
        if (condition->Type == int(type)) return condition->Quantity;
    return -1;
}

class PackagedLevels : public ::testing::Test {
  protected:
    PackagedLevels() { scene.Generator(); }

    std::shared_ptr<LevelData> Level(int number) const {
        VortaLevelManager* levels = VortaLevelManager::Instance();
        return levels->GetLevel(levels->GetLevelIdFromNumber(number));
    }
    float Length(const std::string& module) const {
        auto record = PlexaRunnerEngine::ModulesManager::Instance()->GetModule(module);
        return record ? record->Setting->ModuleLength : 0.f;
    }
    // The metres a region lays however its draws fall: a random pick is the shortest module
    // every time.
    float LeastLength(const ModuleFilterData& region) const {
        std::vector<float> lengths;
        for (const std::string& id : region.FixedModulesList) lengths.push_back(Length(id));
        if (lengths.empty()) return 0.f;
        const float shortest = *std::min_element(lengths.begin(), lengths.end());
        float pass = shortest;
        if (!region.OnlyOneFixedModule)
            pass = region.RandomFixedModules
                       ? shortest * float(lengths.size())
                       : float(std::accumulate(lengths.begin(), lengths.end(), 0.0));
        return pass * float(std::max(region.Repetitions, 1));
    }

    TrackScene scene;
};

// Each level's first modules are laid on a scene of their own, so that a module reported for
// an earlier level is reported again for the level that names it.
TEST(PackagedLevelsLoading, EveryLevelLaysItsFirstModulesWithoutAWarning) {
    for (int number = 1; number <= kLastLevel; ++number) {
        TrackScene scene;
        VortaModuleGenerator* generator = scene.Generator();
        const std::string id = VortaLevelManager::Instance()->GetLevelIdFromNumber(number);
        SCOPED_TRACE(id);
        auto level = VortaLevelManager::Instance()->GetLevel(id);
        ASSERT_TRUE(level && level->Setting && level->Setting->Regions);
        generator->InitLevel(id);
        scene.world.StepSeconds(2.1);
        ASSERT_EQ(scene.Announced().size(), 1u);
        ASSERT_FALSE(scene.ActiveIds().empty());
        EXPECT_EQ(scene.ActiveIds()[0], level->Setting->Regions->front()->FixedModulesList[0]);
        for (const auto& line : scene.world.log().Lines())
            EXPECT_LT(line.type, platform::LogType::Warning) << line.text;
    }
}

// Every module of the catalogue, whichever level draws it, loads and places its track objects
// without a warning; each on its own, so that a warning names its module.
TEST_F(PackagedLevels, EveryCataloguedModulePlacesItsObjectsWithoutAWarning) {
    PlexaRunnerEngine::ModulesManager::Instance()->Init(true);
    PlexaRunnerEngine::ModuleObjectProvider::Instance()->Init(true);
    const auto& modules = PlexaRunnerEngine::ModulesManager::Instance()->ModuleList->Modules;
    ASSERT_FALSE(modules.empty());
    float x = 0.f;
    for (const auto& [id, record] : modules) {
        SCOPED_TRACE(id);
        scene.world.log().Clear();
        PlexaRunnerEngine::Module* module = scene.Lay(*record, x += 50.f);
        ASSERT_NE(module, nullptr);
        for (const auto& line : scene.world.log().Lines())
            EXPECT_LT(line.type, platform::LogType::Warning) << line.text;
        platform::Object::Destroy(module->gameObject());
    }
}

TEST_F(PackagedLevels, EachAdventurePlaysOnItsOwnModulesAndEndsOnItsBoss) {
    for (const Band& band : kBands) {
        for (int number = band.first; number <= band.last; ++number) {
            auto level = Level(number);
            ASSERT_TRUE(level) << number;
            SCOPED_TRACE(level->Id);
            EXPECT_EQ(level->Chapter, band.chapter);
            EXPECT_EQ(level->Setting->Environment, band.env);
            for (const auto& region : *level->Setting->Regions) {
                ASSERT_TRUE(region->ModuleSetting && region->ModuleSetting->Environments);
                EXPECT_EQ(*region->ModuleSetting->Environments, std::vector<std::string>{band.env});
                for (const std::string& module : region->FixedModulesList) {
                    auto record = PlexaRunnerEngine::ModulesManager::Instance()->GetModule(module);
                    ASSERT_TRUE(record) << module;
                    const auto& envs = *record->Setting->Environments;
                    EXPECT_NE(std::find(envs.begin(), envs.end(), band.env), envs.end()) << module;
                }
            }
            const bool boss = number == band.last;
            EXPECT_EQ(Quantity(*level, band.boss), boss ? 3 : -1);
            EXPECT_EQ(Quantity(*level, VortaWinConditionType::Meters) > 0, !boss);
        }
    }
}

// Along an adventure the distance asked grows, and from level 11 on every level's track is
// longer than its distance however its random runs are drawn. (The first ten, laid out by
// hand, ask more than their shortest draw gives; their level proofs run them.)
TEST_F(PackagedLevels, DistancesGrowAlongEachAdventureAndFitTheirTrack) {
    for (const Band& band : kBands) {
        int previous = 0;
        for (int number = band.first; number < band.last; ++number) {
            auto level = Level(number);
            ASSERT_TRUE(level) << number;
            SCOPED_TRACE(level->Id);
            const int metres = Quantity(*level, VortaWinConditionType::Meters);
            EXPECT_GE(metres, previous);
            previous = metres;
            if (number < kFirstGenerated) continue;
            float least = 0.f;
            for (const auto& region : *level->Setting->Regions) least += LeastLength(*region);
            EXPECT_LT(float(metres),
                      least - Length(level->Setting->Regions->back()->FixedModulesList.front()));
        }
    }
}

}  // namespace
}  // namespace Vorta::testing
