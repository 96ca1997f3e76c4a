#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/LevelsDataController.h"
#include "PlexaRunnerEngine/data/ModuleObjectsDataController.h"
#include "PlexaRunnerEngine/data/ModulesDataController.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/ModuleFilterData.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"
#include "game/enemies/EnemyEnviromentCollisionDetector.h"
#include "game/enemies/VortaEnemyBearController.h"
#include "game/enemies/VortaEnemyConfig.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/enemies/VortaEnemyDetectors.h"
#include "game/enemies/VortaEnemySounds.h"
#include "game/enemies/VortaShootingCowEnemyController.h"
#include "game/enemies/VortaShootingEnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/track/TrackScene.h"
#include "game/track/VortaLevelManager.h"
#include "game/track/VortaModuleGenerator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::EnemyStateEnum;

struct Kind {
    const char* id;
    int type;
    // The lane its root takes when placed 1.5 left of the middle lane's centre (the bear: on it).
    float rootX;
};

const Kind kKinds[] = {
    {"MO_Forest_Enemy_Walker", 0, 6.f}, {"MO_Forest_Enemy_Bear", 0, 7.5f},
    {"MO_Forest_Enemy_Flyer", 1, 6.f},  {"MO_Forest_Enemy_Shooter", 2, 6.f},
    {"MO_Forest_Enemy_Cow", 3, 6.f},    {"MO_Forest_Enemy_Chicken", 0, 6.f},
};

// Every packaged enemy carries what its states and the hero's contacts need: a hurting box on the
// enemy layer, its model first, states for every id it can be asked for, a shadow, sounds and a
// hidden contact volume with the body contacts need.
TEST(ForestEnemies, EachPackagedEnemyCarriesItsParts) {
    HeroTrack track;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.id);
        platform::GameObject* source =
            platform::Resources::LoadTemplate(std::string("ModuleObjects/Forest/") + kind.id);
        ASSERT_TRUE(source);
        platform::GameObject* root = platform::Object::Instantiate(source);
        root->transform()->SetPosition({kind.rootX, 0.f, 200.f});
        auto* enemy = root->GetComponent<VortaEnemyController>();
        ASSERT_TRUE(enemy);
        EXPECT_EQ(root->layer(), 9);
        EXPECT_EQ(enemy->GetActualLane(), 1);
        ASSERT_TRUE(enemy->Config);
        EXPECT_EQ(enemy->Config->Id, kind.id);
        EXPECT_EQ(enemy->Config->ObjectType, 3);
        auto* config = dynamic_cast<VortaEnemyConfig*>(enemy->EnemyConfig.Get());
        ASSERT_TRUE(config);
        EXPECT_EQ(config->Type, kind.type);
        ASSERT_TRUE(enemy->CollisionConfig);
        EXPECT_EQ(enemy->CollisionConfig->DefaultCollisionAction,
                  PlexaRunnerEngine::CollisionAction::Hurt);
        EXPECT_TRUE(root->GetComponent<platform::BoxCollider>());
        ASSERT_GT(root->transform()->childCount(), 0);
        platform::GameObject* model = root->transform()->GetChild(0)->gameObject();
        EXPECT_EQ(model->name(), "Enemy");
        EXPECT_TRUE(model->GetComponent<platform::Renderer>());
        EXPECT_TRUE(enemy->Animator);
        EXPECT_TRUE(enemy->Shadow);
        EXPECT_TRUE(enemy->EnemySoundList);
        EXPECT_TRUE(enemy->EnemyMaterial);
        ASSERT_TRUE(enemy->AttackPosition);
        EXPECT_FLOAT_EQ(enemy->AttackPosition->position().x, 7.5f);

        ASSERT_TRUE(enemy->EnviromentDetector);
        platform::GameObject* detector = enemy->EnviromentDetector->gameObject();
        EXPECT_FALSE(detector->activeSelf());
        EXPECT_EQ(enemy->EnviromentDetector->Object.Get(), enemy);
        auto* body = detector->GetComponent<platform::Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->isKinematic());

        ASSERT_TRUE(enemy->EnemyStatesFactory);
        platform::GameObject* parent = enemy->EnemyStatesFactory->StateParent.Get();
        ASSERT_TRUE(parent);
        EXPECT_EQ(parent->transform()->parent(), root->transform());
        std::set<int> needed = {EnemyStateEnum::Idle, EnemyStateEnum::Die, EnemyStateEnum::GoBack,
                                EnemyStateEnum::Avoided};
        auto* detectors = root->GetComponent<VortaEnemyDetectors>();
        ASSERT_TRUE(detectors);
        EXPECT_FALSE(detectors->DetectorsData.empty());
        for (const auto& entry : detectors->DetectorsData) needed.insert(entry.State);
        for (const auto& state : enemy->EnemyStatesFactory->EnemyStatesList) {
            ASSERT_TRUE(state);
            EXPECT_FALSE(state->gameObject()->activeSelf()) << state->Id;
            needed.erase(state->Id);
        }
        EXPECT_TRUE(needed.empty()) << *needed.begin();
        platform::Object::Destroy(root);
    }
}

// Thrown down the track in an outer lane, along the floor and beside the wall, a packaged enemy's
// contact volume meets neither: the enemy comes to rest with its health whole.
TEST(ForestEnemies, APackagedEnemyThrownAlongTheTrackHurtsItselfOnNothing) {
    for (const Kind& kind : kKinds) {
        for (const float laneShift : {-3.f, 3.f}) {
            SCOPED_TRACE(std::string(kind.id) + (laneShift < 0.f ? " left" : " right"));
            HeroTrack track;
            platform::GameObject* root = platform::Object::Instantiate(
                platform::Resources::LoadTemplate(std::string("ModuleObjects/Forest/") + kind.id));
            root->transform()->SetPosition({kind.rootX + laneShift, 0.f, 60.f});
            // A hurt that kills it removes it.
            const platform::Ref<VortaEnemyController> enemy(
                root->GetComponent<VortaEnemyController>());
            const int health = enemy->EnemyConfig->Health;
            enemy->ThrowEnemy(platform::Vector3(0.f));
            ASSERT_TRUE(enemy->ActiveState);
            ASSERT_EQ(enemy->ActiveState->Id, EnemyStateEnum::GoBack);
            track.world.StepSeconds(5.0);
            ASSERT_TRUE(enemy);
            EXPECT_EQ(enemy->EnemyConfig->Health, health);
            ASSERT_TRUE(enemy->ActiveState);
            EXPECT_EQ(enemy->ActiveState->Id, EnemyStateEnum::Idle);
            EXPECT_GT(root->transform()->position().z, 140.f);
        }
    }
}

// The packaged walker beside the packaged hero's lane, woken by its detectors as he runs up,
// strikes into his lane and costs him a life.
TEST(ForestEnemies, ThePackagedWalkerStrikesTheHeroRunningPastInTheNextLane) {
    HeroTrack track;
    std::vector<int> livesLost;
    const int token = PlexaRunnerEngine::PlayerController::OnHitPointLost.Subscribe(
        [&](int lives) { livesLost.push_back(lives); });
    track.SpawnHero(7.5f, 0.f);
    track.hero->Data.Lives = 3;
    platform::GameObject* root = platform::Object::Instantiate(
        platform::Resources::LoadTemplate("ModuleObjects/Forest/MO_Forest_Enemy_Walker"));
    root->transform()->SetPosition({3.f, 0.f, 60.f});
    auto* enemy = root->GetComponent<VortaEnemyController>();
    // The hero track has no player manager to hand the enemy its hero.
    enemy->Player = track.hero;
    std::vector<int> states;
    for (int frame = 0; frame < 400 && livesLost.empty(); ++frame) {
        track.world.StepFrames(1);
        if (enemy->ActiveState && (states.empty() || states.back() != enemy->ActiveState->Id))
            states.push_back(enemy->ActiveState->Id);
    }
    PlexaRunnerEngine::PlayerController::OnHitPointLost.Unsubscribe(token);
    EXPECT_EQ(livesLost, std::vector<int>{2});
    EXPECT_EQ(states, (std::vector<int>{EnemyStateEnum::Idle, EnemyStateEnum::PrepareToAttack,
                                        EnemyStateEnum::Attack}));
}

// The packaged shooter in the hero's lane fires once he comes in range; the shot costs him a
// life.
TEST(ForestEnemies, ThePackagedShootersShotCostsTheHeroALifeInItsLane) {
    HeroTrack track;
    std::vector<int> livesLost;
    const int token = PlexaRunnerEngine::PlayerController::OnHitPointLost.Subscribe(
        [&](int lives) { livesLost.push_back(lives); });
    track.SpawnHero(7.5f, 0.f);
    track.hero->Data.Lives = 3;
    platform::GameObject* root = platform::Object::Instantiate(
        platform::Resources::LoadTemplate("ModuleObjects/Forest/MO_Forest_Enemy_Shooter"));
    root->transform()->SetPosition({6.f, 0.f, 120.f});
    auto* enemy = root->GetComponent<VortaShootingEnemyController>();
    ASSERT_TRUE(enemy);
    enemy->Player = track.hero;
    bool shot = false;
    for (int frame = 0; frame < 400 && livesLost.empty(); ++frame) {
        track.world.StepFrames(1);
        shot = shot || (enemy->ActiveState && enemy->ActiveState->Id == EnemyStateEnum::Shoot);
    }
    PlexaRunnerEngine::PlayerController::OnHitPointLost.Unsubscribe(token);
    EXPECT_TRUE(shot);
    EXPECT_EQ(livesLost, std::vector<int>{2});
    // Well short of the shooter itself: it was not his running into it.
    EXPECT_LT(track.HeroPosition().z, root->transform()->position().z - 10.f);
}

// The two enemy modules, generated on a level of the test's own, place each enemy in its lane.
TEST(ForestEnemies, TheEnemyModulesPlaceTheirEnemiesInTheirLanes) {
    TrackScene scene;
    VortaModuleGenerator* generator = scene.Generator();
    auto region = [](std::vector<std::string> ids) {
        auto filter = std::make_shared<PlexaRunnerEngine::ModuleFilterData>();
        filter->FixedModulesList = std::move(ids);
        filter->Repetitions = 1;
        filter->OnlyOneFixedModule = true;
        return filter;
    };
    auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
    level->Id = "LVL_0920";
    level->Setting->Regions = {region({"M_Forest_Start_0001"}), region({"M_Forest_Enemies_0001"}),
                               region({"M_Forest_Enemies_0002"}), region({"M_Forest_End_0001"})};
    VortaLevelManager::Instance()->LevelList()->Levels.Set(level->Id, level);
    generator->InitLevel(level->Id);
    const std::map<std::string, int> lanes = {
        {"MO_Forest_Enemy_Walker", 0},  {"MO_Forest_Enemy_Shooter", 2},
        {"MO_Forest_Enemy_Chicken", 1}, {"MO_Forest_Enemy_Bear", 1},
        {"MO_Forest_Enemy_Flyer", 0},   {"MO_Forest_Enemy_Cow", 2},
    };
    // Each enemy as it is placed, before the running hero wakes it.
    std::map<std::string, int> placed;
    const double end = platform::Time::time() + 30.0;
    while (placed.size() < lanes.size() && platform::Time::time() < end) {
        scene.Run(25.f, 0.05);
        for (auto* enemy : scene.world.world().FindObjectsOfType<VortaEnemyController>()) {
            ASSERT_TRUE(enemy->Config);
            if (!placed.emplace(enemy->Config->Id, enemy->GetActualLane()).second) continue;
            // Placed high above the track, the flyer casts no shadow on it.
            if (enemy->Config->Id == "MO_Forest_Enemy_Flyer") {
                EXPECT_FALSE(enemy->Shadow->activeSelf());
            }
        }
    }
    EXPECT_EQ(placed, lanes);
}

// The packaged hero on a level of the test's own made of the first enemy module, generated from
// the catalogues as the hero runs.
class EnemyModuleRun {
  public:
    explicit EnemyModuleRun(float heroX) {
        using PlexaRunnerEngine::DataControllerType;
        auto* data =
            track.world.Create("DataManager")->AddComponent<PlexaRunnerEngine::DataManager>();
        platform::GameObject* root = data->gameObject();
        Controller<PlexaRunnerEngine::LevelsDataController>(root, DataControllerType::Levels);
        Controller<PlexaRunnerEngine::ModulesDataController>(root, DataControllerType::Modules);
        Controller<PlexaRunnerEngine::ModuleObjectsDataController>(
            root, DataControllerType::ModuleObjects);
        Controller<PlexaRunnerEngine::PlayerDataController>(root, DataControllerType::Player)
            ->PlayerPrefName = "player";
        track.world.Create("InstantiateManager")
            ->AddComponent<PlexaRunnerEngine::RunnerInstantiateManager>();
        track.world.Create("PerformanceChecker")
            ->AddComponent<PlexaRunnerEngine::RunnerPerformanceChecker>()
            ->Init();
        track.SpawnHero(heroX, 0.f);
        // Else he runs to the middle lane.
        track.hero->Data.ActualLane = int((heroX - 4.5f) / 3.f + 0.5f);
        track.hero->Data.Lives = 3;
        token = PlexaRunnerEngine::PlayerController::OnHitPointLost.Subscribe(
            [this](int lives) { livesLost.push_back(lives); });
        platform::GameObject* holder = track.world.Create("ModuleGenerator");
        holder->SetActive(false);
        auto* generator = holder->AddComponent<VortaModuleGenerator>();
        generator->ShowGUIButtons = false;
        generator->PreloadAllEnvironmentMOs = false;
        holder->SetActive(true);
        generator->Init(true);
        auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
        level->Id = "LVL_0921";
        auto region = std::make_shared<PlexaRunnerEngine::ModuleFilterData>();
        region->FixedModulesList = {"M_Forest_Enemies_0001"};
        region->Repetitions = 1;
        region->OnlyOneFixedModule = true;
        level->Setting->Regions = {region};
        VortaLevelManager::Instance()->LevelList()->Levels.Set(level->Id, level);
        generator->InitLevel(level->Id);
    }
    ~EnemyModuleRun() { PlexaRunnerEngine::PlayerController::OnHitPointLost.Unsubscribe(token); }

    template <class T>
    T* Controller(platform::GameObject* parent, PlexaRunnerEngine::DataControllerType kind) {
        T* controller = track.world.Create("Controller", parent)->AddComponent<T>();
        controller->ControllerType = static_cast<int>(kind);
        return controller;
    }
    VortaEnemyController* Placed(const std::string& id) {
        for (auto* enemy : track.world.world().FindObjectsOfType<VortaEnemyController>())
            if (enemy->Config && enemy->Config->Id == id) return enemy;
        return nullptr;
    }

    HeroTrack track;
    std::vector<int> livesLost;
    int token = 0;
};

// Running past the generated module: in the middle lane the walker wakes and strikes into it from
// the next lane; in the right lane the shooter's shot reaches the hero before he reaches it.
TEST(ForestEnemies, OnAGeneratedEnemyModuleItsEnemiesCostTheHeroALife) {
    struct Case {
        const char* name;
        float heroX;
        const char* enemy;
        int state;
        // Lanes between the enemy and the hero as he is hurt.
        int laneGap;
    };
    for (const Case& c :
         {Case{"middle lane", 7.5f, "MO_Forest_Enemy_Walker", EnemyStateEnum::Attack, 1},
          Case{"right lane", 10.5f, "MO_Forest_Enemy_Shooter", EnemyStateEnum::Shoot, 0}}) {
        SCOPED_TRACE(c.name);
        EnemyModuleRun run(c.heroX);
        VortaEnemyController* enemy = nullptr;
        for (int frame = 0; frame < 40 && !enemy; ++frame) {
            run.track.world.StepFrames(1);
            enemy = run.Placed(c.enemy);
        }
        ASSERT_TRUE(enemy);
        bool acted = false;
        for (int frame = 0; frame < 400 && run.livesLost.empty(); ++frame) {
            run.track.world.StepFrames(1);
            acted = acted || (enemy->ActiveState && enemy->ActiveState->Id == c.state);
        }
        EXPECT_TRUE(acted);
        EXPECT_EQ(run.livesLost, std::vector<int>{2});
        // Still in his own lane and not yet past the enemy: its attack reached him there.
        EXPECT_NEAR(run.track.HeroPosition().x, c.heroX, 0.05f);
        EXPECT_EQ(std::abs(enemy->GetActualLane() - run.track.hero->Data.ActualLane), c.laneGap);
        EXPECT_LT(run.track.HeroPosition().z, enemy->transform()->position().z);
        // In its lane, well short of the shooter: the shot, not his running into it.
        if (c.laneGap == 0) {
            EXPECT_LT(run.track.HeroPosition().z, enemy->transform()->position().z - 10.f);
        }
    }
}

}  // namespace
}  // namespace Vorta::testing
