/*
 * Checks the settings record's text form in both directions, then the whole path through a stored
 * preference. Read hands text straight to the record, while Load goes through a DataManager, its
 * settings controller and the "game_settings" wrapper around the record's map. The last test saves
 * through the manager and loads back through the same controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/flow/VortaGameSettings.h"
#include "game/flow/VortaGameSettingsDataController.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using namespace std::string_literals;
using PlexaRunnerEngine::DataManager;
using PlexaRunnerEngine::JsonUtils;

// The cast yields null if Deserialize returns nothing or another type, so the tests assert the
// pointer before they read its fields.
std::shared_ptr<VortaGameSettings> Read(const std::string& text) {
    return std::dynamic_pointer_cast<VortaGameSettings>(VortaGameSettings().Deserialize(text));
}

// The game manager's loader: the map under "game_settings" of the stored text, read by a
// fresh record, or the creation values.
std::shared_ptr<VortaGameSettings> Load(DataManager& manager) {
    manager.Init(false);
    const auto& text = manager.GetDataController(VortaDataControllerType::GameSettings)->Data();
    // Missing or empty text, and text without the tag, all end in a new record with its creation
    // values.
    if (text && !text->empty()) {
        auto parsed = JsonUtils::Parse(*text);
        if (const auto* inner = JsonUtils::FindValue("game_settings", parsed))
            return std::dynamic_pointer_cast<VortaGameSettings>(
                VortaGameSettings().Deserialize(*inner));
    }
    return std::make_shared<VortaGameSettings>();
}

TEST(VortaGameSettings, WrittenInTheGamesKeyOrder) {
    VortaGameSettings settings;
    // Only the sound and the language leave their creation values, so a value written under the
    // wrong key shows up in the comparison.
    settings.SoundEnabled = false;
    settings.CurrentLanguage = 3;
    EXPECT_EQ(
        settings.Serialize(),
        R"({"chm":"True","msc":"True","ntf":"True","snd":"False","ov":"True","pctrl":"True","lan":"3"})");
    // The record passed as argument is the one written, not the receiver: the sound switched off
    // above must not appear.
    PlexaRunnerEngine::GameSettings framework;
    EXPECT_EQ(settings.Serialize(&framework), framework.Serialize());
}

TEST(VortaGameSettings, ReadingAlwaysGivesARecord) {
    // An empty map keeps the creation values: all six switches on and language 0.
    auto empty = Read("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->MusicEnabled && empty->SoundEnabled && empty->NotificationsEnabled &&
                empty->ChildMode && empty->OriginalVersion && empty->ParentalControl);
    EXPECT_EQ(empty->CurrentLanguage, 0);

    // Once other keys are present, the absent "msc" reads as off, unlike in the empty map above.
    auto noMusic = Read(R"({"snd":"True","ntf":"True","chm":"True","lan":"2"})");
    ASSERT_TRUE(noMusic);
    EXPECT_FALSE(noMusic->MusicEnabled);
    EXPECT_EQ(noMusic->CurrentLanguage, 2);

    // Under the tag only the framework's switches are found.
    auto wrapped = Read(R"({"game_settings":{"msc":"False","ov":"False","lan":"4"}})");
    ASSERT_TRUE(wrapped);
    EXPECT_FALSE(wrapped->MusicEnabled);
    EXPECT_FALSE(wrapped->SoundEnabled);
    EXPECT_TRUE(wrapped->OriginalVersion);
    EXPECT_EQ(wrapped->CurrentLanguage, 0);

    EXPECT_TRUE(Read("not json"));
}

TEST(VortaGameSettings, SavedThroughKindZeroAndLoadedBackWithAllSevenValues) {
    platform::testing::TestWorld world;
    auto* manager = world.Create("DataManager")->AddComponent<DataManager>();
    auto* controller = world.Create("Settings", manager->gameObject())
                           ->AddComponent<VortaGameSettingsDataController>();
    controller->PlayerPrefName = "settings";

    // Nothing has been saved yet, so this is Load's fallback.
    auto defaults = Load(*manager);
    EXPECT_TRUE(defaults->MusicEnabled && defaults->ParentalControl);

    // Four switches go off while sound and child mode stay on, so a load that gives all switches
    // one value fails.
    VortaGameSettings settings;
    settings.MusicEnabled = false;
    settings.NotificationsEnabled = false;
    settings.OriginalVersion = false;
    settings.ParentalControl = false;
    settings.CurrentLanguage = 5;
    manager->SaveNewDataByController(VortaDataControllerType::GameSettings, &settings);
    // The stored text is the record's own text inside the wrapper that Load looks up.
    EXPECT_EQ(platform::Prefs::GetString("settings"),
              R"({"game_settings":)" + settings.Serialize() + "}");

    auto loaded = Load(*manager);
    EXPECT_FALSE(loaded->MusicEnabled);
    EXPECT_TRUE(loaded->SoundEnabled);
    EXPECT_FALSE(loaded->NotificationsEnabled);
    EXPECT_TRUE(loaded->ChildMode);
    EXPECT_FALSE(loaded->OriginalVersion);
    EXPECT_FALSE(loaded->ParentalControl);
    EXPECT_EQ(loaded->CurrentLanguage, 5);
}

}  // namespace
}  // namespace Vorta
