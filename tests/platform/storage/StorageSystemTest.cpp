/*
 * Checks that the running engine drives Prefs and Files: it opens them on its data folder, saves
 * changed preferences at the end of a frame, and lets a later engine read them back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

TEST(StorageSystem, PreferencesAreWrittenThroughAtTheEndOfTheFrameThatChangedThem) {
    TestWorld world;
    auto file = world.dataFolder() / "prefs.json";
    Prefs::SetInt("coins", 5);
    // Setting a value touches memory alone; the file appears once a frame has been stepped.
    EXPECT_FALSE(std::filesystem::exists(file));
    world.StepFrames(1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_EQ(Files::Root(), world.dataFolder());
}

TEST(StorageSystem, EachEngineReopensItsOwnFolder) {
    TempDataFolder folder;
    {
        // No frame is stepped, so the name has to be saved by the quit or by the engine's
        // destruction. The block ends the first engine before the second opens the folder.
        Engine engine(Engine::Options{{}, folder.Path()});
        Prefs::SetString("name", "Kade");
        engine.RaiseApplicationQuit();
    }
    Engine engine(Engine::Options{{}, folder.Path()});
    EXPECT_EQ(Prefs::GetString("name"), "Kade");
}

}  // namespace
}  // namespace platform::testing
