#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyAttackState.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/track/Coin.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "game/track/DailyChallengeCollectible.h"
#include "game/track/GameChest.h"
#include "game/track/GateModuleObject.h"
#include "game/track/TrackScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CollisionAction;
using PlexaRunnerEngine::ModuleData;
using PlexaRunnerEngine::ModuleObject;
using PlexaRunnerEngine::ModuleObjectType;
using PlexaRunnerEngine::VectorDirection;

constexpr float kLaneX[] = {4.5f, 7.5f, 10.5f};

// Each environment's set and the boss modules its bands fight on, re-made from the Forest's.
struct Case {
    std::string env;
    std::vector<std::string> bosses;
};
const Case kCases[] = {
    {"City", {"Jestrik_Start_0001", "Jestrik_Fight_0001", "Jestrik_End_0001", "Warlox_Fight_0001"}},
    {"Desert",
     {"Feralis_0001", "Feralis_0002", "Feralis_0003", "Feralis_0004", "Feralis_0005",
      "Jestrik_Start_0001", "Warlox_Fight_0001", "Jestrik_End_0001"}},
    {"Cave", {"Jestrik_Start_0001", "Jestrik_Fight_0001", "Jestrik_End_0001"}},
};

// The kinds every set places: its modules' own, and the boss modules' triggers.
const char* const kKinds[] = {"Floor",
                              "Wall",
                              "WallRun",
                              "LaneBlock",
                              "Rock",
                              "Thorns",
                              "Log",
                              "Branch",
                              "Stump",
                              "Ramp",
                              "Coin",
                              "CoinLine",
                              "Hole",
                              "Box",
                              "Barrel",
                              "Trigger_Start",
                              "Trigger_Finish",
                              "Trigger_BlockInput",
                              "Gate_Crystallor",
                              "Gate_Micronis",
                              "Gate_Pyrokin",
                              "Gate_Aquaryx",
                              "Gate_Mechlin",
                              "Enemy_Walker",
                              "Enemy_Bear",
                              "Enemy_Flyer",
                              "Enemy_Shooter",
                              "Enemy_Cow",
                              "Enemy_Chicken",
                              "Trigger_BossLevelFinished",
                              "BossTrigger_StartShoot",
                              "BossTrigger_Stop",
                              "BossTrigger_ChangeLaneLeft",
                              "BossTrigger_ChangeLaneRight",
                              "BossTrigger_Jump",
                              "Trigger_FeralisTongue",
                              "FeralisBarrel",
                              "FeralisBarrel_Left",
                              "FeralisBarrel_Right"};

bool OfEnvironment(const ModuleData& record, const std::string& env) {
    const auto& envs = record.Setting->Environments;
    return envs && !envs->empty() && envs->front() == env;
}

std::vector<std::string> Warnings(const platform::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        if (line.type >= platform::LogType::Warning) lines.push_back(line.text);
    return lines;
}

// Whether some part of the object is drawn in a material whose name starts with `prefix`.
bool Wears(const ModuleObject& object, const std::string& prefix) {
    for (const auto* renderer :
         object.gameObject()->GetComponentsInChildren<platform::Renderer>(true))
        if (renderer->sharedMaterial() && renderer->sharedMaterial()->name().rfind(prefix, 0) == 0)
            return true;
    return false;
}

// How the hero meets a lane at z, as a ray down from above the track finds it: on a floor with
// nothing in the way, over something he can jump or roll under, or closed (no floor under
// him, or something that blocks, hurts or throws him back).
enum class Way { Clear, JumpOrRoll, Closed };
Way LaneAt(float x, float z) {
    bool floor = false;
    bool jumpOrRoll = false;
    for (const auto& hit : platform::Physics::RaycastAll(
             {x, 10.f, z}, {0.f, -1.f, 0.f}, 20.f, platform::Physics::DefaultRaycastLayers,
             platform::QueryTriggerInteraction::Ignore)) {
        auto* object = hit.gameObject()->GetComponentInParent<ModuleObject>();
        if (!object || !object->Config || !object->CollisionConfig) continue;
        if (object->Config->ObjectType == int(ModuleObjectType::Floor)) {
            floor = true;
            continue;
        }
        const CollisionAction front =
            object->CollisionConfig->GetCollisionAction(VectorDirection::Back);
        if (front == CollisionAction::None || front == CollisionAction::Run) continue;
        const bool overIt = object->CollisionConfig->GetCollisionAction(VectorDirection::Up) ==
                            CollisionAction::Run;
        const bool underIt = hit.collider->bounds().min().y >= 1.f;
        if (!overIt && !underIt) return Way::Closed;
        jumpOrRoll = true;
    }
    if (!floor) return Way::Closed;
    return jumpOrRoll ? Way::JumpOrRoll : Way::Clear;
}

class EnvironmentSetsTest : public ::testing::Test {
  protected:
    EnvironmentSetsTest() {
        PlexaRunnerEngine::ModulesManager::Instance()->Init(true);
        PlexaRunnerEngine::ModuleObjectProvider::Instance()->Init(true);
        scene.Generator();
        scene.world.log().Clear();
    }

    // Lays each generic module of every set on its own, 50 units across from the last, hands it
    // to `check` with the record and where it stands across, and takes it away again.
    template <class Check>
    void ForEachGenericModule(Check&& check) {
        float x = 0.f;
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.env);
            for (const auto& [id, record] :
                 PlexaRunnerEngine::ModulesManager::Instance()->ModuleList->Modules) {
                if (!OfEnvironment(*record, c.env) || id.find("_Generic_") == std::string::npos)
                    continue;
                SCOPED_TRACE(id);
                x += 50.f;
                PlexaRunnerEngine::Module* module = scene.Lay(*record, x);
                ASSERT_NE(module, nullptr);
                check(*record, *module, x);
                platform::Object::Destroy(module->gameObject());
            }
        }
    }

    TrackScene scene;
};

// Every module of a set is catalogued as its template says, places only its own environment's
// objects (and the collectibles all sets share), and carries coins unless it is a boss module; the
// set has its fixed modules and at least twelve generic ones of 30-120 m, some ending on two lanes.
TEST_F(EnvironmentSetsTest, EveryModuleIsCataloguedAsItsTemplateAndPlacesItsOwnObjects) {
    float x = 0.f;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.env);
        std::set<std::string> bosses;
        for (const auto& boss : c.bosses) bosses.insert("M_" + c.env + "_" + boss);
        std::set<int> finalLanes;
        int generic = 0;
        std::set<std::string> found;
        for (const auto& [id, record] :
             PlexaRunnerEngine::ModulesManager::Instance()->ModuleList->Modules) {
            if (!OfEnvironment(*record, c.env)) continue;
            SCOPED_TRACE(id);
            found.insert(id);
            const auto& setting = *record->Setting;
            x += 50.f;
            PlexaRunnerEngine::Module* module = scene.Lay(*record, x);
            ASSERT_NE(module, nullptr);
            const PlexaRunnerEngine::ModuleConfig& config = *module->Data;
            EXPECT_EQ(config.Id, id);
            EXPECT_EQ(config.PrefabPath, c.env + "/" + id);
            EXPECT_EQ(config.ModuleLength, setting.ModuleLength);
            EXPECT_EQ(config.InitialLaneCount, setting.InitialLaneCount);
            EXPECT_EQ(config.FinalLaneCount, setting.FinalLaneCount);
            EXPECT_EQ(config.IsTransition, setting.IsTransition);
            EXPECT_EQ(config.IsRespawnModule, setting.IsRespawnModule);
            EXPECT_EQ(config.MinLevel, setting.MinLevel);
            EXPECT_EQ(config.MaxLevel, setting.MaxLevel);
            EXPECT_EQ(config.MinDifficulty, setting.MinDifficulty);
            EXPECT_EQ(config.MaxDifficulty, setting.MaxDifficulty);
            EXPECT_EQ(config.MinVelocity, setting.MinVelocity);
            EXPECT_EQ(config.MaxVelocity, setting.MaxVelocity);
            EXPECT_EQ(config.Environments, std::vector<std::string>{c.env});
            const std::vector<std::string> respawns{"M_" + c.env + "_Respawn_0001",
                                                    "M_" + c.env + "_Respawn_0002"};
            EXPECT_EQ(config.FixedRespawnModules, respawns);
            EXPECT_EQ(setting.FixedRespawnModules, respawns);

            const auto objects = module->gameObject()->GetComponentsInChildren<ModuleObject>(true);
            EXPECT_FALSE(objects.empty());
            int coins = 0;
            for (ModuleObject* object : objects) {
                ASSERT_TRUE(object->Config && object->Config->Environment);
                if (object->Config->PrefabPath.rfind("Collectibles/", 0) != 0) {
                    EXPECT_EQ(object->Config->Environment->Id, c.env) << object->Config->Id;
                }
                coins += int(object->GetComponentsInChildren<PlexaRunnerEngine::Coin>(true).size());
            }
            if (!bosses.count(id)) {
                EXPECT_GT(coins, 0) << "a run gathers coins on every module";
            }
            if (id.find("_Generic_") != std::string::npos) {
                ++generic;
                EXPECT_GE(setting.ModuleLength, 30.f);
                EXPECT_LE(setting.ModuleLength, 120.f);
                EXPECT_EQ(setting.InitialLaneCount, 3) << "any module may follow any other";
                EXPECT_NE(setting.MinLevel, -1);
                EXPECT_NE(setting.MinDifficulty, -1);
                finalLanes.insert(setting.FinalLaneCount);
            }
            platform::Object::Destroy(module->gameObject());
        }
        EXPECT_GE(generic, 12);
        EXPECT_EQ(finalLanes, (std::set<int>{2, 3}));
        for (const char* fixed :
             {"Start_0001", "End_0001", "Transition_0001", "Respawn_0001", "Respawn_0002"})
            EXPECT_TRUE(found.count("M_" + c.env + "_" + fixed)) << fixed;
        for (const auto& boss : bosses) EXPECT_TRUE(found.count(boss)) << boss;
        const auto respawn =
            PlexaRunnerEngine::ModulesManager::Instance()->GetRespawnModuleForEnvironment(c.env);
        ASSERT_TRUE(respawn);
        EXPECT_EQ(respawn->Id, "M_" + c.env + "_Respawn_0001");
    }
    EXPECT_EQ(Warnings(scene.world.log()), std::vector<std::string>{});
}

// Each set has the same kinds of track object, each made from the Forest object of its kind, of
// its own environment and drawn in its own materials; every one stands in the world without a
// complaint.
TEST_F(EnvironmentSetsTest, EachSetHasEveryKindOfTrackObjectInItsOwnLook) {
    std::map<std::string, std::set<std::string>> kinds;
    const auto& objects =
        PlexaRunnerEngine::ModuleObjectProvider::Instance()->ModuleObjectList->ModuleObjects;
    for (const auto& [id, record] : objects) {
        const std::string env = record->Setting->Environment->Id;
        if (env == "Forest") continue;
        SCOPED_TRACE(id);
        const std::string prefix = "MO_" + env + "_";
        ASSERT_EQ(id.rfind(prefix, 0), 0u);
        kinds[env].insert(id.substr(prefix.size()));
        ModuleObject* prefab = record->Prefab();
        ASSERT_TRUE(prefab && prefab->Config && prefab->Config->Environment);
        EXPECT_EQ(prefab->Config->Environment->Id, env);
        EXPECT_EQ(prefab->Config->PrefabPath, env + "/" + id);
        const auto forest = objects.Find("MO_Forest_" + id.substr(prefix.size()));
        ASSERT_TRUE(forest && forest->Prefab()) << "made from the Forest's";
        if (Wears(*forest->Prefab(), "MAT_Forest_")) {
            EXPECT_TRUE(Wears(*prefab, "MAT_" + env + "_")) << "drawn in the Forest's look";
        }
        ModuleObject* object = platform::Object::Instantiate(prefab);
        scene.world.StepFrames(1);
        platform::Object::Destroy(object->gameObject());
    }
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.env);
        for (const char* kind : kKinds) EXPECT_TRUE(kinds[c.env].count(kind)) << kind;
        EXPECT_EQ(kinds[c.env], kinds["City"]);
    }
    EXPECT_EQ(Warnings(scene.world.log()), std::vector<std::string>{});
}

// Each set's runs can meet the daily card and a track chest: the chest starts hidden and stands
// behind a gate of its lane that finds it by their shared id, so an allowed alien reveals it.
TEST_F(EnvironmentSetsTest, EachSetCarriesTheDailyCardAndAChestItsGateReveals) {
    std::map<std::string, int> cards;
    std::map<std::string, int> chests;
    ForEachGenericModule([&](const ModuleData& record, PlexaRunnerEngine::Module& module, float) {
        const std::string env = record.Setting->Environments->front();
        platform::GameObject* root = module.gameObject();
        cards[env] += int(root->GetComponentsInChildren<DailyChallengeCollectible>(true).size());
        const auto gates = root->GetComponentsInChildren<GateModuleObject>(true);
        scene.world.StepSeconds(1.1f);
        for (GameChest* chest : root->GetComponentsInChildren<GameChest>(true)) {
            ++chests[env];
            EXPECT_FALSE(chest->IsVisible);
            EXPECT_FALSE(chest->Collider && chest->Collider->enabled());
            const platform::Vector3 at = chest->transform()->position();
            const auto shows = std::find_if(gates.begin(), gates.end(), [&](GateModuleObject* g) {
                const platform::Vector3 gate = g->transform()->position();
                return g->GateId == chest->GateId && std::abs(gate.x - at.x) < 1.f && gate.z < at.z;
            });
            ASSERT_NE(shows, gates.end()) << "no gate before the chest in its lane";
            EXPECT_EQ((*shows)->Chest.Get(), chest->gameObject());
        }
    });
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.env);
        EXPECT_GT(cards[c.env], 0);
        EXPECT_GT(chests[c.env], 0);
    }
    EXPECT_EQ(Warnings(scene.world.log()), std::vector<std::string>{});
}

// At every half metre of a generic module some lane can be run through, or jumped or rolled
// through; an enemy, gate, box or barrel always has a clear lane beside it.
TEST_F(EnvironmentSetsTest, EveryStretchOfAGenericModuleLeavesAWayThrough) {
    ForEachGenericModule([&](const ModuleData& record, PlexaRunnerEngine::Module& module, float x) {
        for (float z = 0.25f; z < record.Setting->ModuleLength; z += 0.5f) {
            bool through = false;
            for (float lane : kLaneX) through |= LaneAt(x + lane, z) != Way::Closed;
            EXPECT_TRUE(through) << "no way through at z " << z;
        }
        for (ModuleObject* object :
             module.gameObject()->GetComponentsInChildren<ModuleObject>(true)) {
            const std::string& kind = object->Config->Id;
            if (object->Config->ObjectType != int(ModuleObjectType::Enemy) &&
                kind.find("_Gate_") == std::string::npos &&
                kind.find("_Barrel") == std::string::npos)
                continue;
            const platform::Bounds bounds = object->GetComponent<platform::Collider>()->bounds();
            const float z = bounds.center.z;
            const float lane = bounds.center.x - x;
            bool beside = false;
            for (float other : kLaneX)
                if (std::abs(other - lane) > 1.f && std::abs(other - lane) < 4.f)
                    beside |= LaneAt(x + other, z) == Way::Clear;
            EXPECT_TRUE(beside) << object->Config->Id << " at z " << z;
        }
    });
}

// The lanes beside an enemy that its attack reaches, with the widened volume its attack state
// gives its body (towards the hero's side by `MoveControllerOffset`, `ColliderXSize` wide), for a
// hero of `heroRadius` running down the lane's middle; `lane` is the enemy's lane, `moduleX`
// where the module stands across.
std::set<int> StruckLanes(const PlexaRunnerEngine::EnemyController& enemy,
                          const PlexaRunnerEngine::EnemyAttackState& attack, int lane,
                          float moduleX, float heroRadius) {
    const auto* body = enemy.GetComponent<platform::BoxCollider>();
    const float rootX = enemy.transform()->position().x - moduleX;
    std::set<int> struck;
    for (int other = 0; other < 3; ++other) {
        if (other == lane) continue;
        const float shift =
            other > lane ? attack.MoveControllerOffset : -attack.MoveControllerOffset;
        const float c = body->center().x;
        const float centre = rootX + (c < 0.f ? c - shift : c + shift);
        if (std::abs(centre - kLaneX[other]) < attack.ColliderXSize / 2.f + heroRadius)
            struck.insert(other);
    }
    return struck;
}

// An enemy that strikes the lanes beside it leaves one lane out of its reach, and no coins lie
// in a lane it strikes in the stretch before it where the strike comes (coins there would hold
// a run in that lane when the strike comes); the run has ten metres to leave them.
TEST_F(EnvironmentSetsTest, CoinsNeverLeadIntoAnEnemysStrike) {
    constexpr float kHeroRadius = 0.5f;
    constexpr float kTimeToLeave = 10.f;
    ForEachGenericModule([&](const ModuleData&, PlexaRunnerEngine::Module& module, float x) {
        const auto coins =
            module.gameObject()->GetComponentsInChildren<PlexaRunnerEngine::Coin>(true);
        for (auto* enemy :
             module.gameObject()->GetComponentsInChildren<PlexaRunnerEngine::EnemyController>(
                 true)) {
            const auto* attack =
                enemy->gameObject()->GetComponentInChildren<PlexaRunnerEngine::EnemyAttackState>(
                    true);
            const auto* detectors = enemy->GetComponent<PlexaRunnerEngine::EnemyDetectors>();
            if (!attack || !detectors) continue;
            float strikesAt = 0.f;
            for (const auto& entry : detectors->DetectorsData)
                if (entry.State == PlexaRunnerEngine::EnemyStateEnum::Attack)
                    strikesAt = entry.ZPositionTrigger;
            const platform::Bounds bounds = enemy->GetComponent<platform::BoxCollider>()->bounds();
            int lane = 0;
            for (int other = 1; other < 3; ++other)
                if (std::abs(kLaneX[other] - (bounds.center.x - x)) <
                    std::abs(kLaneX[lane] - (bounds.center.x - x)))
                    lane = other;
            const std::set<int> struck = StruckLanes(*enemy, *attack, lane, x, kHeroRadius);
            SCOPED_TRACE(enemy->gameObject()->name() + " on lane " + std::to_string(lane));
            EXPECT_LT(struck.size(), 2u) << "a lane beside it stays out of its reach";
            const float z = bounds.min().z;
            for (const auto* coin : coins) {
                const platform::Vector3 at = coin->transform()->position();
                for (int hit : struck)
                    EXPECT_FALSE(std::abs(at.x - x - kLaneX[hit]) < 1.f && at.z < z &&
                                 at.z > z - strikesAt - kTimeToLeave)
                        << "a coin at z " << at.z << " in lane " << hit;
            }
        }
    });
}

// The boss modules keep the Forest fights: the same length and the same triggers at the same
// places, on the environment's own objects.
TEST_F(EnvironmentSetsTest, BossModulesKeepTheForestFightsTriggers) {
    auto* modules = PlexaRunnerEngine::ModulesManager::Instance();
    // Each filter as name, position and what it places, the environment's name taken out.
    auto layout = [](ModuleData& record, const std::string& env) {
        std::vector<std::string> filters;
        for (const auto* filter :
             record.Prefab()
                 ->gameObject()
                 ->GetComponentsInChildren<PlexaRunnerEngine::ModuleObjectFilter>(true)) {
            const platform::Vector3 at = filter->transform()->localPosition();
            std::string placed;
            for (std::string object : filter->FixedModuleObjectList)
                placed += object.replace(0, ("MO_" + env).size(), "MO_*") + " ";
            filters.push_back(filter->gameObject()->name() + " " + std::to_string(at.x) + " " +
                              std::to_string(at.z) + " " + placed);
        }
        return filters;
    };
    for (const Case& c : kCases)
        for (const auto& boss : c.bosses) {
            SCOPED_TRACE(c.env + " " + boss);
            const auto forest = modules->GetModule("M_Forest_" + boss);
            const auto own = modules->GetModule("M_" + c.env + "_" + boss);
            ASSERT_TRUE(forest && own && forest->Prefab() && own->Prefab());
            EXPECT_EQ(own->Setting->ModuleLength, forest->Setting->ModuleLength);
            EXPECT_EQ(layout(*own, c.env), layout(*forest, "Forest"));
        }
}

// A level built from one environment's modules lays them one after the other, each joined to
// the end of the one before, and runs to its end module.
TEST(EnvironmentSetLevels, ALevelOfOneEnvironmentLaysItsWholeTrack) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.env);
        TrackScene run;
        VortaModuleGenerator* generator = run.Generator();
        auto* modules = PlexaRunnerEngine::ModulesManager::Instance();
        auto region = [&](std::vector<std::string> ids) {
            auto filter = std::make_shared<PlexaRunnerEngine::ModuleFilterData>();
            filter->FixedModulesList = std::move(ids);
            filter->Repetitions = 1;
            filter->OnlyOneFixedModule = filter->FixedModulesList.size() == 1;
            filter->RandomFixedModules = false;
            filter->ModuleSetting->Environments = std::vector<std::string>{c.env};
            return filter;
        };
        std::vector<std::string> generics;
        for (const auto& [id, record] : modules->ModuleList->Modules)
            if (OfEnvironment(*record, c.env) && id.find("_Generic_") != std::string::npos)
                generics.push_back(id);
        const std::string end = "M_" + c.env + "_End_0001";
        auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
        level->Id = "LVL_0950";
        level->Setting->Environment = c.env;
        level->Setting->Regions = std::vector<std::shared_ptr<PlexaRunnerEngine::ModuleFilterData>>{
            region({"M_" + c.env + "_Start_0001"}), region(generics),
            region({"M_" + c.env + "_Transition_0001"}), region({end})};
        VortaLevelManager::Instance()->LevelList()->Levels.Set(level->Id, level);
        run.world.log().Clear();

        generator->InitLevel(level->Id);
        run.world.StepSeconds(2.1);
        const auto placed = run.PlacedUntil(end);
        std::vector<std::string> ids;
        for (const auto& module : placed) ids.push_back(module.id);
        std::vector<std::string> wanted{"M_" + c.env + "_Start_0001"};
        wanted.insert(wanted.end(), generics.begin(), generics.end());
        wanted.push_back("M_" + c.env + "_Transition_0001");
        wanted.push_back(end);
        EXPECT_EQ(ids, wanted);
        for (size_t i = 1; i < placed.size(); ++i)
            EXPECT_FLOAT_EQ(placed[i].position.z,
                            placed[i - 1].position.z +
                                modules->GetModule(placed[i - 1].id)->Setting->ModuleLength)
                << placed[i].id;
        EXPECT_EQ(Warnings(run.world.log()), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Vorta::testing
