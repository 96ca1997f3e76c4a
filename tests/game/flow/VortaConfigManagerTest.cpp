/*
 * Runs whole configuration loadings against temporary folders and a loopback web host, and checks
 * which copy of the document ends up in the manager and what is left on disk. The copies differ in
 * their top level: P is packaged, D is on disk, R comes from the release address and F from the
 * default one. ConfigScene holds the folders, the host and the world. A test first puts its files
 * and routes in place, then calls Load, and then compares the top level, the disk text and the
 * events heard.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "game/flow/VortaConfigManager.h"
#include "platform/storage/Files.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::ConfigManager;

// A copy of the document whose top level names where it came from.
std::string Copy(const std::string& version, const std::string& topLevel) {
    // Copy("3", "P") gives json_version "3" as text, not as a number, and top_level "P" under
    // android.app_config.
    return R"({"json_version":")" + version + R"(","android":{"app_config":{"top_level":")" +
           topLevel + R"("}}})";
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    // An output stream does not create missing folders; without this the write would fail
    // unnoticed.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A resource folder of its own (or the packaged one), a loopback host for the documents, and
// the events of every loading heard in order.
class ConfigScene {
  public:
    explicit ConfigScene(bool packagedResources = false)
        : world(packagedResources ? std::filesystem::path() : resources.Path()) {
        // The event is static and outlives the scene, so the destructor has to take this listener
        // off again: it holds a pointer to the scene.
        token_ = ConfigManager::OnConfigLoadFinished.Subscribe(
            [this](bool success) { finished.push_back(success); });
    }
    ~ConfigScene() { ConfigManager::OnConfigLoadFinished.Unsubscribe(token_); }

    void Resource(const std::string& path, const std::string& text) {
        WriteText(resources.Path() / path, text);
    }
    // Build type "Release"; its address and the fall-back one both on the loopback host.
    void Addresses(const std::string& type = "Release,android") {
        Resource("Files/ConfigType.txt", type);
        // One name and address per line; Default is the one fallen back on.
        Resource("Files/ConfigFile.txt", "Default " + server.Url("/default/") + "\nRelease " +
                                             server.Url("/release/") + "\n");
    }
    void Packaged(const std::string& text) { Resource("Files/JSon/config.json", text); }
    void OnDisk(const std::string& text) { WriteText(world.dataFolder() / "config.json", text); }
    std::optional<std::string> Disk() { return platform::Files::ReadAllText("config.json"); }
    void Serve(const std::string& folder, const std::string& text) {
        // The folder brings both its slashes: "/release/" makes the route "/release/config.json".
        server.Route(folder + "config.json", text);
    }

    // One whole loading, from Init to the frame after its event.
    VortaConfigManager* Load() {
        VortaConfigManager* manager = VortaConfigManager::Instance();
        manager->Init(false);
        // Init only starts the loading. The sections are filled and the event is sent during the
        // frames that follow.
        world.StepFrames(4);
        return manager;
    }
    static std::string TopLevel(const VortaConfigManager* manager) {
        // A missing section and a section without a top level give different texts, so a failed
        // comparison shows which of the two happened.
        if (!manager->AppConfig) return "<no app config>";
        return manager->AppConfig->TopLevel().value_or("<absent>");
    }

    // Members are built in this order, and the constructor hands this folder's path to the world,
    // so the folder has to come before it. Destruction runs the other way: the world goes before
    // the host and the folder.
    platform::TempDataFolder resources;
    platform::LoopbackHttpServer server;
    platform::testing::TestWorld world;
    std::vector<bool> finished;

  private:
    int token_;
};

// For the packaged and disk copies, nullopt means the file is not written at all; in expectedDisk
// it means no file may exist afterwards.
struct VersionCase {
    const char* name;
    std::optional<std::string> packaged;
    std::optional<std::string> disk;
    std::string download;
    std::string expectedTopLevel;
    std::optional<std::string> expectedDisk;
};

TEST(VortaConfigManager, TheNewestCopyIsReadAndOnlyANewerDownloadIsSaved) {
    // The disk copy wins a tie with the packaged one (3 and 3 read D), and a higher packaged
    // version wins over it (4 over 3). The download must be higher still to be read and saved: 5
    // replaces them, 4 does not. A version that is no number ranks like 0, so "abc" ties with 0
    // and loses to 1. With no packaged copy, a download of version 1 replaces even a disk copy of
    // version 9.
    const std::vector<VersionCase> cases = {
        {"all equal: the disk copy", Copy("3", "P"), Copy("3", "D"), Copy("3", "R"), "D",
         Copy("3", "D")},
        {"packaged newer than disk, download not newer", Copy("4", "P"), Copy("3", "D"),
         Copy("4", "R"), "P", Copy("3", "D")},
        {"a newer download replaces the disk copy", Copy("4", "P"), Copy("3", "D"), Copy("5", "R"),
         "R", Copy("5", "R")},
        {"no disk copy, older download", Copy("2", "P"), std::nullopt, Copy("1", "R"), "P",
         std::nullopt},
        {"non-numeric disk version ties with packaged 0", Copy("0", "P"), Copy("abc", "D"),
         Copy("0", "R"), "D", Copy("abc", "D")},
        {"non-numeric disk version loses to packaged 1", Copy("1", "P"), Copy("abc", "D"),
         Copy("1", "R"), "P", Copy("abc", "D")},
        {"no packaged copy: any download is saved", std::nullopt, Copy("9", "D"), Copy("1", "R"),
         "R", Copy("1", "R")},
        {"corrupt disk copy: the packaged one", Copy("2", "P"), "{not json", Copy("2", "R"), "P",
         "{not json"},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigScene scene;
        scene.Addresses();
        if (c.packaged) scene.Packaged(*c.packaged);
        if (c.disk) scene.OnDisk(*c.disk);
        scene.Serve("/release/", c.download);

        VortaConfigManager* manager = scene.Load();

        EXPECT_EQ(ConfigScene::TopLevel(manager), c.expectedTopLevel);
        // The whole text is compared, so a packaged copy that was read but also written to disk
        // would show up here.
        EXPECT_EQ(scene.Disk(), c.expectedDisk);
        // One event, reporting success, whichever copy was read.
        EXPECT_EQ(scene.finished, std::vector<bool>{true});
    }
}

TEST(VortaConfigManager, TheBuildTypesAddressIsUsedOnlyWhenItAnswers) {
    struct AddressCase {
        const char* name;
        std::optional<std::string> type;
        bool releaseServed;
        std::string expectedTopLevel;
    };
    // Both downloads have version 2 against a packaged 1, so whichever address is used shows in
    // the result: R for the build type's own, F for the default.
    const std::vector<AddressCase> cases = {
        {"release answers", "Release,android", true, "R"},
        {"release missing", "Release,android", false, "F"},
        {"unknown build type", "Beta", true, "F"},
        {"empty build type", ",android", true, "F"},
        {"no build type at all", std::nullopt, true, "F"},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigScene scene;
        scene.Addresses(c.type.value_or(""));
        // Addresses writes the file even for an empty type, so a missing type needs the file
        // removed.
        if (!c.type) std::filesystem::remove(scene.resources.Path() / "Files/ConfigType.txt");
        scene.Packaged(Copy("1", "P"));
        if (c.releaseServed) scene.Serve("/release/", Copy("2", "R"));
        scene.Serve("/default/", Copy("2", "F"));

        EXPECT_EQ(ConfigScene::TopLevel(scene.Load()), c.expectedTopLevel);
    }
}

TEST(VortaConfigManager, ABadDownloadIsNeverSavedAndTheSavedCopyIsRead) {
    // Each reply breaks one requirement. Where a version can be read it is 9, above the packaged 1
    // and the disk 2, so only the form of the reply can keep it from being saved.
    const std::vector<std::pair<const char*, std::string>> replies = {
        {"not JSON", "<html>busy</html>"},
        {"not an object", R"(["json_version","9"])"},
        {"no version", R"({"android":{"app_config":{"top_level":"R"}}})"},
        {"version not decimal", R"({"json_version":"nine","android":{}})"},
        {"version not text", R"({"json_version":9,"android":{}})"},
        {"no platform section", R"({"json_version":"9"})"},
        {"platform section not an object", R"({"json_version":"9","android":[1]})"},
    };
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        ConfigScene scene;
        scene.Addresses();
        scene.Packaged(Copy("1", "P"));
        scene.OnDisk(Copy("2", "D"));
        // The default address has no route here, so no second download can stand in for the bad
        // reply.
        scene.Serve("/release/", reply);

        VortaConfigManager* manager = scene.Load();

        EXPECT_EQ(ConfigScene::TopLevel(manager), "D");
        EXPECT_EQ(scene.Disk(), Copy("2", "D"));
        EXPECT_EQ(scene.finished, std::vector<bool>{true});
    }
}

TEST(VortaConfigManager, AnUnreachableHostFallsBackToTheSavedCopy) {
    ConfigScene down;
    std::string deadBase;
    {
        // The server lives only in this block. Its address stays well formed, but once the block
        // ends nothing listens there.
        platform::LoopbackHttpServer gone;
        deadBase = gone.Url("/");
    }
    down.Resource("Files/ConfigType.txt", "Release");
    down.Resource("Files/ConfigFile.txt", "Default " + deadBase + "\nRelease " + deadBase);
    // There is no disk copy in this scene, so the packaged one is what remains to be read.
    down.Packaged(Copy("1", "P"));
    EXPECT_EQ(ConfigScene::TopLevel(down.Load()), "P");
    EXPECT_EQ(down.finished, std::vector<bool>{true});
}

TEST(VortaConfigManager, ASilentHostIsGivenUpOnAfterTheTimeLimit) {
    ConfigScene slow;
    slow.Addresses();
    slow.Packaged(Copy("1", "P"));
    // Both addresses are slow; otherwise the default one could answer in time and give F.
    slow.server.Route("/release/config.json", Copy("2", "R"), 200, std::chrono::seconds(5));
    slow.server.Route("/default/config.json", Copy("2", "F"), 200, std::chrono::seconds(5));
    VortaConfigManager* manager = VortaConfigManager::Instance();
    // Set before Load, which fetches this same instance and starts the requests.
    manager->RequestTimeout = 0.2f;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ConfigScene::TopLevel(slow.Load()), "P");
    // Two requests given up after 0.2 s each take about 0.4 s, while waiting for one reply would
    // take 5 s; the bound of 3 s lies between.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_FALSE(slow.Disk());
    EXPECT_EQ(slow.finished, std::vector<bool>{true});
}

TEST(VortaConfigManager, WithNoCopyAtAllTheDefaultsAreSetAndReportedAsAFailure) {
    ConfigScene scene;
    scene.Addresses();
    // The host answers, but with text that is no document, and neither a packaged nor a disk copy
    // is written.
    scene.Serve("/release/", "nothing useful");

    VortaConfigManager* manager = scene.Load();

    EXPECT_EQ(scene.finished, std::vector<bool>{false});
    // Asserted rather than expected, because the lines below read through these pointers.
    ASSERT_TRUE(manager->AppConfig && manager->CurrentBuildConfig);
    ASSERT_TRUE(manager->AliensConfig && manager->ItemsConfig);
    EXPECT_FALSE(manager->AppConfig->TopLevel());
    EXPECT_EQ(manager->AliensConfig->AliensList.size(), 10u);
    EXPECT_TRUE(manager->AliensConfig->AliensNotAllowed().empty());
    EXPECT_FALSE(scene.Disk());
    EXPECT_TRUE(scene.world.log().Contains("[VortaConfigManager] No configuration could be read"));
}

TEST(VortaConfigManager, ThePackagedConfigurationLoadsWithoutAnyDownload) {
    // The world uses the packaged resources instead of the scene's own folder, so no addresses or
    // copies are written here.
    ConfigScene scene(/*packagedResources=*/true);

    VortaConfigManager* manager = scene.Load();

    EXPECT_EQ(scene.finished, std::vector<bool>{true});
    EXPECT_TRUE(scene.world.log().Contains(
        "[VortaConfigManager] No configuration address is set: nothing is downloaded"));
    // This value comes from the packaged document, so the test has to follow when that document's
    // top level changes.
    EXPECT_EQ(ConfigScene::TopLevel(manager), "LVL_0120");
    EXPECT_EQ(manager->CompilationType, "Release");
    EXPECT_FALSE(manager->IsIOS);
    ASSERT_TRUE(manager->AliensConfig);
    EXPECT_TRUE(manager->AliensConfig->AliensNotAllowed().empty());
    EXPECT_FALSE(scene.Disk());
}

TEST(VortaConfigManager, ARepeatedInitAnswersAtOnceThenAgainAfterReloading) {
    ConfigScene scene;
    scene.Addresses();
    scene.Packaged(Copy("1", "P"));
    VortaConfigManager* manager = scene.Load();
    ASSERT_EQ(scene.finished.size(), 1u);

    std::vector<std::string> seen;
    // Records what a listener can read at the moment of the event, which a check after Init could
    // not show.
    const int token = ConfigManager::OnConfigLoadFinished.Subscribe(
        [&](bool) { seen.push_back(ConfigScene::TopLevel(manager)); });
    manager->Init(false);
    // The early answer sees the previous sections; then they are gone until the reload ends.
    EXPECT_EQ(seen, std::vector<std::string>{"P"});
    EXPECT_FALSE(manager->AppConfig);
    scene.world.StepFrames(4);
    ConfigManager::OnConfigLoadFinished.Unsubscribe(token);

    EXPECT_EQ(seen, (std::vector<std::string>{"P", "P"}));
    // The first loading, the early answer and the reload make three events.
    EXPECT_EQ(scene.finished, (std::vector<bool>{true, true, true}));

    bool localLoaded = false;
    const int local =
        ConfigManager::OnLocalDataLoaded.Subscribe([&](bool ok) { localLoaded = ok; });
    // Only the local data is loaded this time. Its event comes before Init returns, as no frame is
    // stepped, and the count of full loadings stays at three.
    manager->Init(true);
    ConfigManager::OnLocalDataLoaded.Unsubscribe(local);
    EXPECT_TRUE(localLoaded);
    EXPECT_EQ(scene.finished.size(), 3u);
}

TEST(VortaConfigManager, OnlyTheGamesOwnFileNamesAreWritten) {
    ConfigScene scene;
    scene.Load();
    // With the folder gone, the first write has to create it again, and the listing below shows
    // just what these calls wrote.
    std::filesystem::remove_all(scene.world.dataFolder());

    VortaConfigManager::WriteFileToDisk("events", R"({"events":[]})");
    // The first of these two names would climb out of the data folder; the second is a plain name
    // but not one of the accepted ones. Both are refused and logged, hence the count of 2.
    VortaConfigManager::WriteFileToDisk("../outside", "x");
    VortaConfigManager::WriteFileToDisk("news", "x");

    EXPECT_EQ(platform::Files::ReadAllText("events.json"), R"({"events":[]})");
    EXPECT_EQ(platform::Files::ListFiles(""), std::vector<std::string>{"events.json"});
    EXPECT_FALSE(std::filesystem::exists(scene.world.dataFolder().parent_path() / "outside.json"));
    EXPECT_EQ(scene.world.log().Count("[VortaConfigManager] Refusing to write"), 2);
}

TEST(VortaConfigManager, TakesOverAnInitialisedFrameworkInstance) {
    ConfigScene scene;
    scene.Addresses();
    scene.Packaged(Copy("1", "P"));
    ConfigManager* framework = ConfigManager::Instance();
    // No frame is stepped after this Init, so the framework's loading is still under way when the
    // game's manager appears.
    framework->Init(false);
    ASSERT_EQ(scene.finished.size(), 0u);

    VortaConfigManager* manager = VortaConfigManager::Instance();
    // The test never calls Init on the new manager; taking over the framework instance is enough
    // to get it loaded.
    scene.world.StepFrames(4);

    EXPECT_EQ(manager->gameObject(), framework->gameObject());
    EXPECT_EQ(manager->gameObject()->name(), "(s) Vorta.VortaConfigManager");
    EXPECT_FALSE(framework->enabled());
    EXPECT_EQ(ConfigManager::Instance(), manager);
    EXPECT_EQ(ConfigScene::TopLevel(manager), "P");
    // A single event shows that the disabled framework instance did not report a loading of its
    // own as well.
    EXPECT_EQ(scene.finished, std::vector<bool>{true});
}

}  // namespace
}  // namespace Vorta
