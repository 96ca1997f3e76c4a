#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/services/SkyboxProvider.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::GameObject;

constexpr int kSplash = 2;
constexpr int kGameplayScene = 3;
constexpr int kBannerScene = 5;
constexpr int kAdPromptScene = 6;
// A returning player is in the menu well within this many game seconds of the cold start.
constexpr double kToTheMenu = 10.0;
// Long enough for a level asked for in the menu to reload the scene and start its run.
constexpr double kLevelSwitch = 3.0;
// A scene's mode start, one manager a frame, at the game's 40 frames a second.
constexpr int kModeStartFrames = 40;

// Engine components of what stands in the world rather than runs it (seen, drawn on, moving):
// a scene's root object with none of them is one of its managers.
bool StandsInTheWorld(const std::string& typeName) {
    static const std::set<std::string> kinds = {"Camera", "Canvas", "Animator",
                                                "CharacterController"};
    return kinds.count(typeName) > 0;
}

// Every exception of the run is a lookup that answered none, named after the registered type
// it looked for: nothing else failed and no miss went unnamed. A mode's start logs its misses
// as errors and goes on; they count as well. The names, in order.
std::vector<std::string> NamedMisses(const platform::LogCapture& log) {
    constexpr std::string_view kMissing = ": missing ";
    std::vector<std::string> names;
    for (const auto& line : log.Lines()) {
        const size_t at = line.text.find(kMissing);
        if (line.type == platform::LogType::Exception && at == std::string::npos)
            ADD_FAILURE() << "not a missing lookup: " << line.text;
        if (line.type < platform::LogType::Error || at == std::string::npos) continue;
        names.push_back(line.text.substr(at + kMissing.size()));
        EXPECT_TRUE(platform::TypeRegistry::Get().FindByName(names.back())) << line.text;
    }
    return names;
}

// ---------------------------------------------------------------- quitting

// The managers the running game holds: the kept singletons, then the active scene's own.
std::vector<platform::Ref<GameObject>> LiveManagers() {
    std::vector<platform::Ref<GameObject>> managers;
    if (GameObject* kept = GameObject::Find("_Singletons"))
        for (platform::Transform* child : kept->transform()->children())
            managers.emplace_back(child->gameObject());
    platform::World& world = platform::World::Current();
    for (GameObject* root : world.RootObjects(world.activeScene())) {
        bool inTheWorld = false;
        for (const auto& component : root->components())
            inTheWorld |= StandsInTheWorld(component->GetType().Name());
        if (!inTheWorld) managers.emplace_back(root);
    }
    return managers;
}

bool Holds(const GameObject& object, const std::string& typeName) {
    const auto& components = object.components();
    return std::any_of(components.begin(), components.end(), [&](const auto& component) {
        return component->GetType().Name() == typeName;
    });
}

struct QuitCase {
    const char* name;
    // The type whose manager goes first, while the level asked for starts; the others follow
    // in the order the game made them. None: they all go in that order, or in reverse.
    const char* first;
    bool reverse;
    // Whether the level's start needs the first one, and so names it, before anything that
    // can do without it has asked for it (a singleton answers none once, then makes another).
    bool named;
};

void PrintTo(const QuitCase& tested, std::ostream* out) {
    *out << tested.name;
}

// A closing application tears its managers down in no set order while what is left still
// runs: the player has just asked for a level, the first manager goes while it starts, then
// each of the others with a frame after it, then the quit message and one more frame.
class QuitWithManagersGone : public ::testing::TestWithParam<QuitCase> {
  protected:
    QuitWithManagersGone() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(kToTheMenu);
    }
    // A destroyed singleton's flag outlives its world: new instances of the same types clear
    // it, as the next run's first ones do, so no later test in this process inherits it.
    ~QuitWithManagersGone() override {
        GameObject* next = world.Create("Next run");
        for (const platform::TypeInfo* type : destroyedTypes) next->AddComponent(*type);
    }

    std::vector<platform::Ref<GameObject>> InQuitOrder(const QuitCase& tested) {
        std::vector<platform::Ref<GameObject>> managers = LiveManagers();
        if (tested.reverse) std::reverse(managers.begin(), managers.end());
        if (!tested.first) return managers;
        auto first = std::find_if(managers.begin(), managers.end(), [&](const auto& manager) {
            return Holds(*manager, tested.first);
        });
        EXPECT_NE(first, managers.end()) << "no manager holds " << tested.first;
        if (first != managers.end()) std::rotate(managers.begin(), first, first + 1);
        return managers;
    }

    void Destroy(GameObject* manager) {
        for (const auto& component : manager->components())
            if (component->GetType().IsA<platform::Behaviour>())
                destroyedTypes.insert(&component->GetType());
        platform::Object::DestroyImmediate(manager);
    }

    platform::testing::TestWorld world;
    std::set<const platform::TypeInfo*> destroyedTypes;
};

TEST_P(QuitWithManagersGone, FinishesAndNamesWhatACallStillNeeded) {
    const QuitCase& tested = GetParam();
    ASSERT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), kGameplayScene);
    VortaGameManager* game = VortaGameManager::Instance();
    const PlexaRunnerEngine::GameMode* mode = game ? game->CurrentGameMode() : nullptr;
    ASSERT_TRUE(mode && mode->GameModeType == int(VortaGameModeType::Menu));
    game->GoToLevel("LVL_0002");
    world.log().Clear();

    const std::vector<platform::Ref<GameObject>> order = InQuitOrder(tested);
    for (size_t i = 0; i < order.size(); ++i) {
        // One may have taken another with it.
        if (!order[i]) continue;
        SCOPED_TRACE(order[i]->name());
        Destroy(order[i].Get());
        if (i == 0)
            world.StepSeconds(kLevelSwitch);
        else
            world.StepFrames(1);
    }
    world.Quit();
    world.StepFrames(1);

    const std::vector<std::string> misses = NamedMisses(world.log());
    if (tested.named) {
        EXPECT_NE(std::find(misses.begin(), misses.end(), tested.first), misses.end());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, QuitWithManagersGone,
    ::testing::Values(QuitCase{"InCreationOrder", nullptr, false, false},
                      QuitCase{"InReverseOrder", nullptr, true, false},
                      QuitCase{"RegistryFirst", "Vorta.VortaGameManager", false, false},
                      QuitCase{"LoadingManagerFirst", "Vorta.VortaLoadingManager", false, false},
                      QuitCase{"PlayerManagerFirst", "Vorta.VortaPlayerManager", false, true},
                      QuitCase{"NavigationManagerFirst", "Vorta.UINavigationManager", false, true},
                      QuitCase{"LevelManagerFirst", "Vorta.VortaLevelManager", false, true},
                      QuitCase{"ShiftcoreManagerFirst", "Vorta.ShiftcoreManager", false, true},
                      QuitCase{"EventsManagerFirst", "Vorta.EventsManager", false, true},
                      QuitCase{"PopUpManagerFirst", "Vorta.VortaPopUpManager", false, false},
                      QuitCase{"DataManagerFirst", "PlexaRunnerEngine.DataManager", false, false},
                      QuitCase{"MenuModeFirst", "Vorta.VortaMenuGameMode", false, false}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

// ---------------------------------------------------------------- mode starts

// A singleton whose object has gone answers none to the next read, as one that the previous
// scene held does; the read after makes another.
template <class Manager>
void Lose() {
    Manager* manager = Manager::Instance();
    // That first read may itself have been the one, after an earlier test's manager went.
    if (!manager) manager = Manager::Instance();
    platform::Object::DestroyImmediate(manager->gameObject());
}

struct StartCase {
    const char* name;
    VortaGameModeType kind;
    // The registered types of the mode and of the manager gone just before it starts.
    const char* mode;
    const char* manager;
    void (*lose)();
};

void PrintTo(const StartCase& tested, std::ostream* out) {
    *out << tested.name;
}

// The splash of a cold start, and the menu and a run started again from a returning player's
// menu, each without a manager its start needs.
class ModeStartWithoutAManager : public ::testing::TestWithParam<StartCase> {
  protected:
    ModeStartWithoutAManager() {
        testing::StoreReturningPlayer();
        startedToken = PlexaRunnerEngine::GameMode::OnGameModeStarted.Subscribe(
            [this](PlexaRunnerEngine::GameMode* mode) { started.push_back(mode->GameModeType); });
    }
    ~ModeStartWithoutAManager() override {
        PlexaRunnerEngine::GameMode::OnGameModeStarted.Unsubscribe(startedToken);
    }

    void StartWithoutTheManager(const StartCase& tested) {
        if (tested.kind == VortaGameModeType::Splash) {
            tested.lose();
            platform::SceneManager::LoadScene(kSplash);
            return;
        }
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(kToTheMenu);
        VortaGameManager* game = VortaGameManager::Instance();
        ASSERT_TRUE(game);
        started.clear();
        world.log().Clear();
        tested.lose();
        EXPECT_NO_THROW(game->ChangeGameMode(int(tested.kind), nullptr));
    }

    platform::testing::TestWorld world;
    std::vector<int> started;
    int startedToken = 0;
};

TEST_P(ModeStartWithoutAManager, GoesOnWithItsOtherStepsAndNamesTheManager) {
    const StartCase& tested = GetParam();
    StartWithoutTheManager(tested);
    world.StepFrames(kModeStartFrames);

    // The start's last step, its report, came.
    EXPECT_NE(std::find(started.begin(), started.end(), int(tested.kind)), started.end());
    int named = 0;
    for (const auto& line : world.log().Lines()) {
        EXPECT_NE(line.type, platform::LogType::Exception) << line.text;
        named += line.type == platform::LogType::Error &&
                 line.text.find(tested.mode) != std::string::npos &&
                 line.text.find(std::string("missing ") + tested.manager) != std::string::npos;
    }
    EXPECT_EQ(named, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeStartWithoutAManager,
    ::testing::Values(
        StartCase{"SplashWithoutNavigation", VortaGameModeType::Splash, "Vorta.VortaSplashGameMode",
                  "Vorta.UINavigationManager", &Lose<UINavigationManager>},
        StartCase{"SplashWithoutLoadingManager", VortaGameModeType::Splash,
                  "Vorta.VortaSplashGameMode", "Vorta.VortaLoadingManager",
                  &Lose<VortaLoadingManager>},
        StartCase{"MenuWithoutPopUpManager", VortaGameModeType::Menu, "Vorta.VortaMenuGameMode",
                  "Vorta.VortaPopUpManager", &Lose<VortaPopUpManager>},
        StartCase{"MenuWithoutNavigation", VortaGameModeType::Menu, "Vorta.VortaMenuGameMode",
                  "Vorta.UINavigationManager", &Lose<UINavigationManager>},
        StartCase{"MenuWithoutShiftcore", VortaGameModeType::Menu, "Vorta.VortaMenuGameMode",
                  "Vorta.ShiftcoreManager", &Lose<ShiftcoreManager>},
        StartCase{"RunWithoutPopUpManager", VortaGameModeType::Gameplay,
                  "Vorta.VortaGameplayGameMode", "Vorta.VortaPopUpManager",
                  &Lose<VortaPopUpManager>},
        StartCase{"RunWithoutExperience", VortaGameModeType::Gameplay,
                  "Vorta.VortaGameplayGameMode", "Vorta.ExperienceManager",
                  &Lose<ExperienceManager>},
        StartCase{"RunWithoutSkyboxes", VortaGameModeType::Gameplay, "Vorta.VortaGameplayGameMode",
                  "Vorta.SkyboxProvider", &Lose<SkyboxProvider>}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// ---------------------------------------------------------------- loading

struct SceneCase {
    std::string scene;
    int buildIndex;
    // The root object left out.
    std::string manager;
};

void PrintTo(const SceneCase& tested, std::ostream* out) {
    *out << tested.scene << " without " << tested.manager;
}

json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    return json::parse(file, nullptr, false);
}

// Each packaged scene of the build list, once without each of its manager objects.
std::vector<SceneCase> SceneCases() {
    const fs::path scenes = fs::path(VORTA_TEST_RESOURCES) / "Scenes";
    const json buildList = ReadJson(scenes / "BuildList.json")["scenes"];
    std::vector<SceneCase> cases;
    for (int index = 0; index < int(buildList.size()); ++index) {
        const std::string name = buildList[size_t(index)].get<std::string>();
        if (name.empty()) continue;
        const json scene = ReadJson(scenes / (name + ".json"));
        for (const json& root : scene["objects"]) {
            bool inTheWorld = false;
            for (const json& component : root.value("components", json::array()))
                inTheWorld |= StandsInTheWorld(component.value("type", ""));
            if (!inTheWorld) cases.push_back({name, index, root["name"].get<std::string>()});
        }
    }
    return cases;
}

// The ids of an object, its components and everything under it.
void CollectIds(const json& object, std::set<int>& ids) {
    if (object.contains("id")) ids.insert(object["id"].get<int>());
    for (const json& component : object.value("components", json::array()))
        if (component.contains("id")) ids.insert(component["id"].get<int>());
    for (const json& child : object.value("children", json::array())) CollectIds(child, ids);
}

// References into what was left out read as none, as they would once it is deleted.
void ClearReferences(json& value, const std::set<int>& ids) {
    if (value.is_object() && value.size() == 1 && value.contains("ref") &&
        ids.count(value["ref"].get<int>())) {
        value = nullptr;
        return;
    }
    if (value.is_structured())
        for (json& inner : value) ClearReferences(inner, ids);
}

// The packaged resources, copied, with one scene's manager object left out. The scene is
// reached the game's own way: a cold start, a returning player's leading to the menu in the
// gameplay scene and a new player's to the intro story.
class SceneWithoutAManager : public ::testing::TestWithParam<SceneCase> {
  protected:
    static fs::path Without(const fs::path& folder, const SceneCase& tested) {
        fs::copy(VORTA_TEST_RESOURCES, folder, fs::copy_options::recursive);
        const fs::path path = folder / "Scenes" / (tested.scene + ".json");
        json scene = ReadJson(path);
        auto& objects = scene["objects"];
        auto left = std::find_if(objects.begin(), objects.end(), [&](const json& object) {
            return object["name"] == tested.manager;
        });
        EXPECT_NE(left, objects.end()) << tested.manager;
        std::set<int> removed;
        if (left != objects.end()) {
            CollectIds(*left, removed);
            objects.erase(left);
        }
        ClearReferences(scene, removed);
        std::ofstream(path) << scene.dump();
        return folder;
    }

    platform::TempDataFolder resources;
    platform::testing::TestWorld world{Without(resources.Path(), GetParam())};
};

TEST_P(SceneWithoutAManager, RunsItsStartNamingWhatIsMissing) {
    const SceneCase& tested = GetParam();
    if (tested.buildIndex == kGameplayScene) testing::StoreReturningPlayer();
    // The publisher's start-up scenes lie before the splash: each is loaded itself.
    const bool startUp = tested.buildIndex < kSplash || tested.buildIndex == kBannerScene ||
                         tested.buildIndex == kAdPromptScene;
    platform::SceneManager::LoadScene(startUp ? tested.buildIndex : kSplash);
    const double end = platform::Time::unscaledTime() + kToTheMenu;
    while (platform::SceneManager::GetActiveScene().buildIndex() != tested.buildIndex &&
           platform::Time::unscaledTime() < end)
        world.StepFrames(1);
    ASSERT_EQ(platform::SceneManager::GetActiveScene().name(), tested.scene);
    EXPECT_FALSE(GameObject::Find(tested.manager));

    world.StepFrames(kModeStartFrames);
    NamedMisses(world.log());
}

INSTANTIATE_TEST_SUITE_P(PackagedScenes, SceneWithoutAManager, ::testing::ValuesIn(SceneCases()),
                         [](const ::testing::TestParamInfo<SceneCase>& info) {
                             std::string name = info.param.scene + "Without" + info.param.manager;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace Vorta
