/*
 * Follows game data from a packaged JSON text or a stored preference, through a controller, to the
 * manager that files controllers by kind. The fixture writes resources into a temporary folder and
 * hangs controllers below the manager's object, which has to happen before Init collects and loads
 * them. Init(false) keeps text that is already loaded, while Init(true) reads it again. Saving
 * wraps a record in an envelope named by the controller's tag; preference controllers with a key
 * store the result, and packaged ones change in memory alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "PlexaRunnerEngine/data/BoosterDataController.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/GameSettings.h"
#include "PlexaRunnerEngine/data/GameSettingsDataController.h"
#include "PlexaRunnerEngine/data/LevelsDataController.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "PlexaRunnerEngine/data/TeamData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

using platform::Prefs;
using platform::testing::TestWorld;

constexpr const char* kPlayerKey = "player_data";
constexpr const char* kSettingsKey = "game_settings";
// Compared character for character in the tests, so loading and storing must pass the text on
// without reformatting it.
constexpr const char* kSeed = R"({"player":{"name":"seed"}})";

// A scene's data manager over a resource folder of the test's own.
class DataManagerTest : public ::testing::Test {
  protected:
    // The path has no extension, as in a resource name, and ".json" is added here. Folders are
    // made as needed.
    void WriteResource(const std::string& path, const std::string& text) {
        auto file = resources_.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // Truncating lets a test replace a resource it wrote earlier, and binary mode keeps line
        // ends as given. The file closes at the end of the statement, ready for the next load.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    // Puts the controller on a child of the manager's object, where Init picks it up. The manager
    // files it by the kind set here and not by its class, so a test may give two different classes
    // the same kind.
    template <class T>
    T* AddController(int kind, bool active = true) {
        platform::GameObject* child = world_.Create("controller", manager_->gameObject());
        child->SetActive(active);
        auto* controller = child->AddComponent<T>();
        controller->ControllerType = kind;
        return controller;
    }
    // The key is what lets this controller use the preferences. Tests that need one without a key
    // call AddController directly.
    PlayerDataController* AddPlayerController() {
        auto* player = AddController<PlayerDataController>(4);
        player->PlayerPrefName = kPlayerKey;
        return player;
    }
    GameSettingsDataController* AddSettingsController() {
        auto* settings = AddController<GameSettingsDataController>(0);
        settings->PlayerPrefName = kSettingsKey;
        return settings;
    }
    int UnreadableLines() { return world_.log().Count("is not a JSON object"); }

    // The order matters: the folder must exist before the world opens it, and the world before the
    // manager is created. Destruction runs the other way round, so the folder goes last.
    platform::TempDataFolder resources_;
    TestWorld world_{resources_.Path()};
    DataManager* manager_ = world_.Create("DataManager")->AddComponent<DataManager>();
};

TEST_F(DataManagerTest, FirstRunSeedsThePlayerPreferenceAndLaterRunsReadIt) {
    WriteResource("GameData/playerdata", kSeed);
    AddPlayerController();
    manager_->Init(false);
    EXPECT_EQ(manager_->GetDataController(4)->Data(), kSeed);
    EXPECT_EQ(Prefs::GetString(kPlayerKey), kSeed);

    // The resource and the preference now differ from each other and from the first seed, so the
    // loaded text shows which source was read.
    WriteResource("GameData/playerdata", R"({"player":{"name":"new seed"}})");
    Prefs::SetString(kPlayerKey, R"({"player":{"name":"saved"}})");
    // The load is forced because the controller already holds the first seed, which Init(false)
    // would keep.
    manager_->Init(true);
    EXPECT_EQ(manager_->GetDataController(4)->Data(), R"({"player":{"name":"saved"}})");
}

TEST_F(DataManagerTest, AnEmptyPlayerPreferenceCountsAsNotStored) {
    WriteResource("GameData/playerdata", kSeed);
    Prefs::SetString(kPlayerKey, "");
    AddPlayerController();
    manager_->Init(false);
    EXPECT_EQ(Prefs::GetString(kPlayerKey), kSeed);
}

// The stored progress is worth more than a fresh seed; a later backup rule deals with it.
TEST_F(DataManagerTest, AnUnreadablePlayerPreferenceIsNeverReplacedByTheSeed) {
    WriteResource("GameData/playerdata", kSeed);
    Prefs::SetString(kPlayerKey, R"({"player":{"name":"cut off)");
    AddPlayerController();
    manager_->Init(false);
    // The text is cut off in the middle of a string and does not parse, yet it is kept unchanged
    // both in memory and in the preference.
    EXPECT_EQ(manager_->GetDataController(4)->Data(), R"({"player":{"name":"cut off)");
    EXPECT_EQ(Prefs::GetString(kPlayerKey), R"({"player":{"name":"cut off)");
    EXPECT_EQ(world_.log().Count("[DataController] Data of kind 4 is not a JSON object"), 1);
}

TEST_F(DataManagerTest, SavingARecordStoresItsEnvelopeAndReadsItBack) {
    WriteResource("GameData/playerdata", kSeed);
    AddPlayerController();
    AddSettingsController();
    manager_->Init(false);
    // The settings have no packaged text to start from. They stay without data after loading, and
    // loading does not create their preference either.
    EXPECT_EQ(manager_->GetDataController(0)->Data(), std::nullopt);
    EXPECT_FALSE(Prefs::HasKey(kSettingsKey));

    TeamData team;
    team.Team = std::vector<std::string>{"Pyrokin"};
    manager_->SaveNewDataByController(4, &team);
    // The seed's name is gone: a save replaces the whole text with the record's envelope and does
    // not merge the two.
    EXPECT_EQ(Prefs::GetString(kPlayerKey), R"({"player":{"team":["Pyrokin"]}})");
    EXPECT_EQ(manager_->GetDataController(4)->Data(), Prefs::GetString(kPlayerKey));

    GameSettings settings;
    settings.ChildMode = false;
    manager_->SaveNewDataByController(DataControllerType::GameSettings, &settings);
    // Only the child mode was set, so the other values are the record's defaults. Truth values are
    // stored as the strings "True" and "False".
    EXPECT_EQ(Prefs::GetString(kSettingsKey),
              R"({"game_settings":{"msc":"True","snd":"True","ntf":"True","chm":"False"}})");
    EXPECT_EQ(manager_->GetDataController(0)->Data(), Prefs::GetString(kSettingsKey));
}

TEST_F(DataManagerTest, SavingWithoutARecordOrWithoutAControllerDoesNothing) {
    AddSettingsController();
    manager_->Init(false);
    TeamData team;
    // No controller has this kind, so the save has no target and must pass without an error.
    manager_->SaveNewDataByController(7, &team);
    manager_->SaveNewDataByController(0, nullptr);
    EXPECT_FALSE(Prefs::HasKey(kSettingsKey));
    EXPECT_EQ(manager_->GetDataController(0)->Data(), std::nullopt);
    EXPECT_EQ(manager_->GetDataController(7), nullptr);
}

TEST_F(DataManagerTest, SavingAnEmptyPreferenceControllerReloadsItFromThePreference) {
    auto* settings = AddSettingsController();
    manager_->Init(false);
    // Written straight to the preferences after loading, so the controller itself still holds
    // nothing.
    Prefs::SetString(kSettingsKey, R"({"game_settings":{}})");
    // An empty controller loads the stored text on saving, where writing its own state would have
    // wiped the preference.
    settings->SaveData({}, {});
    EXPECT_EQ(settings->Data(), R"({"game_settings":{}})");
}

TEST_F(DataManagerTest, PackagedDataChangesInMemoryOnlyUntilTheNextForcedLoad) {
    const std::string packaged = R"({"levels":{"levels":[]}})";
    WriteResource("GameData/levelsdata", packaged);
    auto* levels = AddController<LevelsDataController>(1);
    manager_->Init(false);
    EXPECT_EQ(levels->Data(), packaged);

    TeamData team;
    manager_->SaveNewDataByController(1, &team);
    // A record with no team set leaves the envelope's body empty, and the tag comes from the
    // controller and not from the record.
    EXPECT_EQ(levels->Data(), R"({"levels":{}})");
    // Reads the file itself, because the controller's text could not show whether the save had
    // reached the disk.
    std::ifstream file(resources_.Path() / "GameData/levelsdata.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), packaged);

    // An unforced load finds text already there and keeps the change; the forced one below
    // discards it.
    manager_->Init(false);
    EXPECT_EQ(levels->Data(), R"({"levels":{}})");
    manager_->Init(true);
    EXPECT_EQ(levels->Data(), packaged);
}

TEST_F(DataManagerTest, ControllersAreFiledByKindTheLaterOfTwoWinningInactiveOnesIncluded) {
    WriteResource("GameData/levelsdata", R"({"levels":"first"})");
    WriteResource("GameData/gameboosterdata", R"({"boosters":"second"})");
    AddController<LevelsDataController>(1);
    // Both controllers have kind 1 but read different resources, so the text as well as the
    // pointer shows which was filed. This one is also inactive, which must not hide it from the
    // manager.
    auto* later = AddController<BoosterDataController>(1, false);
    manager_->Init(false);
    EXPECT_EQ(manager_->GetDataController(1), later);
    EXPECT_EQ(later->Data(), R"({"boosters":"second"})");
}

TEST_F(DataManagerTest, EnvelopeOfNoRecordAndSettingNoRecord) {
    auto* settings = AddSettingsController();
    // Without a record the result is a bare object, lacking even the controller's tag.
    EXPECT_EQ(settings->ParseData(nullptr), "{}");
    // SetData takes the text as it is, even though this one is not JSON.
    settings->SetData("kept");
    settings->SetNewData(nullptr);
    EXPECT_EQ(settings->Data(), "kept");
}

struct PackagedCase {
    const char* name;
    // No value means that no file is written, which differs from a file with no content: the first
    // is not reported, the second is.
    std::optional<std::string> text;
    bool reported;
};

TEST_F(DataManagerTest, BrokenPackagedTextIsKeptAndReportedOnceNamingTheKind) {
    const PackagedCase cases[] = {
        {"missing", std::nullopt, false},
        {"empty", "", true},
        {"truncated", R"({"levels":{"levels":[{"id":)", true},
        {"not JSON", "levels: none", true},
        {"not an object", R"(["levels"])", true},
        {"valid", R"({"levels":{}})", false},
    };
    auto* levels = AddController<LevelsDataController>(1);
    // Nothing has been written yet, so the controller starts without text and the first case finds
    // the same state.
    manager_->Init(false);
    for (const auto& c : cases) {
        // Removes what the previous case wrote. Removing a file that does not exist is no error,
        // so the first round passes as well.
        std::filesystem::remove(resources_.Path() / "GameData/levelsdata.json");
        if (c.text) WriteResource("GameData/levelsdata", *c.text);
        // Each count must cover the load of its own case and not the reports of earlier ones.
        world_.log().Clear();
        manager_->Init(true);
        // Even unusable text is kept unchanged, so a report does not mean that the data was
        // dropped.
        EXPECT_EQ(levels->Data(), c.text) << c.name;
        EXPECT_EQ(UnreadableLines(), c.reported ? 1 : 0) << c.name;
        if (c.reported) {
            EXPECT_TRUE(world_.log().Contains("kind 1")) << c.name;
        }
    }
}

// Without a key the player record comes from the package at every load and nothing lasts.
TEST_F(DataManagerTest, APreferenceControllerWithoutAKeyReadsAndWritesNothing) {
    WriteResource("GameData/playerdata", kSeed);
    // Built without AddPlayerController, so that no key is set; the same holds for the settings
    // below.
    auto* player = AddController<PlayerDataController>(4);
    auto* settings = AddController<GameSettingsDataController>(0);
    manager_->Init(false);
    TeamData team;
    manager_->SaveNewDataByController(4, &team);
    // A team record is saved under the settings' kind. The controller does not check the record's
    // class and puts it under its own tag.
    manager_->SaveNewDataByController(0, &team);
    // After the save the player controller holds the packaged text again, while the settings
    // controller keeps its new envelope in memory.
    EXPECT_EQ(player->Data(), kSeed);
    EXPECT_EQ(settings->Data(), R"({"game_settings":{}})");
    EXPECT_FALSE(Prefs::HasKey(""));
}

struct KindCase {
    // The registered name of the controller's type, used in place of the class so that one loop
    // can create them all.
    const char* type;
    const char* path;
    const char* tag;
};

TEST_F(DataManagerTest, EachPackagedKindReadsItsOwnResource) {
    const KindCase cases[] = {
        {"PlexaRunnerEngine.LevelsDataController", "GameData/levelsdata", "levels"},
        {"PlexaRunnerEngine.ModulesDataController", "GameData/modulesdata", "modules"},
        {"PlexaRunnerEngine.ModuleObjectsDataController", "GameData/moduleobjectsdata",
         "module_objects"},
        {"PlexaRunnerEngine.PlayerJsonDataController", "GameData/playerdata", "player"},
        {"PlexaRunnerEngine.StoreDataController", "GameData/storedata", "storedata"},
        {"PlexaRunnerEngine.ItemsDataController", "GameData/itemsdata", "items"},
        {"PlexaRunnerEngine.BoosterDataController", "GameData/gameboosterdata", "boosters"},
        {"PlexaRunnerEngine.CharacterDataController", "GameData/charactersdata", "characters"},
    };
    for (const auto& c : cases) {
        const platform::TypeInfo* type = platform::TypeRegistry::Get().FindByName(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        // The cast is unchecked, so a type added to the table must derive from DataController. The
        // object stands alone, outside the manager's children.
        auto* controller = static_cast<DataController*>(world_.Create(c.type)->AddComponent(*type));
        ASSERT_NE(controller, nullptr) << c.type;
        // The text is built from the expected tag and has to exist before the controller loads. As
        // paths differ wherever the tags do, a wrong resource would give different or no text.
        WriteResource(c.path, std::string("{\"") + c.tag + "\":{}}");
        // Called on the controller itself, so these loads need neither a kind nor the manager.
        controller->Init(false);
        EXPECT_EQ(controller->Data(), std::string("{\"") + c.tag + "\":{}}") << c.type;
        EXPECT_EQ(controller->GetJsonTag(), c.tag) << c.type;
    }
}

struct SweepCase {
    const char* name;
    // Receives the manager even where the read does not need it, so both ways of reading fit one
    // table.
    std::function<void(DataManager&)> read;
};

// Reading packaged data drops the templates nothing references, whether the manager reads its
// controllers in one batch or a text is read alone.
TEST_F(DataManagerTest, ReadingPackagedDataDropsTheUnusedTemplates) {
    WriteResource("GameData/levelsdata", R"({"levels":{}})");
    // A template outside the game data, which no object in the test uses.
    WriteResource("Prefabs/Spare", R"({"name": "Spare"})");
    AddController<LevelsDataController>(1);
    AddController<BoosterDataController>(2);
    const SweepCase cases[] = {
        {"init", [](DataManager& manager) { manager.Init(true); }},
        {"lone read", [](DataManager&) { DataController::ReadTextAsset("GameData/levelsdata"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew in each round, since the round before has dropped it. The Ref follows the
        // template without keeping it alive and turns false once it is gone.
        platform::Ref<platform::GameObject> spare(
            platform::Resources::Load<platform::GameObject>("Prefabs/Spare"));
        ASSERT_TRUE(spare);
        c.read(*manager_);
        EXPECT_FALSE(spare);
        // Dropping the template frees the loaded copy and not the resource, so a later load still
        // succeeds.
        EXPECT_NE(platform::Resources::Load<platform::GameObject>("Prefabs/Spare"), nullptr);
    }
}

}  // namespace
}  // namespace PlexaRunnerEngine
