/*
 * Checks how language tables are loaded, switched and looked up, using a temporary resource root
 * with one JSON file per language code. The fixture writes two usable tables and one that is an
 * array, then records each language-change notice in order, so a test can compare lookups with the
 * switches that were announced. The world is built on the same root and supplies the log that the
 * tests search. The last test goes without the fixture and loads English from a
 * default-constructed world.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/DeviceSystem.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Localization.h"

namespace platform::testing {
namespace {

using Codes = std::vector<std::string>;

class LocalizationTest : public ::testing::Test {
  protected:
    // Members are initialised before this body runs, so the tables are written after the world has
    // been given its root.
    LocalizationTest() {
        Write("en", R"({"PLAY": "PLAY", "HELLO": "Hello {0}"})");
        // COUNT is a number among texts, for checking that one unusable value costs only its own
        // key and not the whole table.
        Write("fr", R"({"PLAY": "JOUER", "COUNT": 3})");
        Write("ja", R"(["not", "a", "table"])");
        Localization::LanguageChanged().Subscribe(
            [this](const std::string& iso) { notices.push_back(iso); });
    }
    void Write(const std::string& iso, const std::string& json) {
        std::filesystem::create_directories(resources.Path() / "Languages");
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the next call. Opening it truncates the file, which is why a second Write
        // replaces a table.
        std::ofstream(resources.Path() / "Languages" / (iso + ".json")) << json;
    }

    // Must stay above the world, whose initialiser reads this path; destruction runs the other way
    // round, so the folder outlives the world.
    TempDataFolder resources;
    TestWorld world{resources.Path()};
    Codes notices;
};

TEST_F(LocalizationTest, LooksTextsUpInTheActiveLanguage) {
    EXPECT_EQ(Localization::CurrentLanguage(), "");
    ASSERT_TRUE(Localization::SetLanguage("en"));
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_EQ(Localization::Get("HELLO"), "Hello {0}");
    EXPECT_TRUE(Localization::HasKey("PLAY"));
    EXPECT_FALSE(Localization::HasKey("COUNT"));
}

TEST_F(LocalizationTest, MissingKeyGivesTheKeyAndIsLoggedOncePerLanguage) {
    Localization::SetLanguage("en");
    EXPECT_EQ(Localization::Get("QUIT"), "QUIT");
    EXPECT_EQ(Localization::Get("QUIT"), "QUIT");
    EXPECT_EQ(world.log().Count("[Localization] no text for \"QUIT\""), 1);
    Localization::SetLanguage("fr");
    Localization::Get("QUIT");
    // The count covers the whole log: one line from English and one from French, though the key
    // was looked up three times.
    EXPECT_EQ(world.log().Count("[Localization] no text for \"QUIT\""), 2);
}

TEST_F(LocalizationTest, SwitchingNotifiesListenersAndReloadsEvenTheSameLanguage) {
    Localization::SetLanguage("en");
    ASSERT_TRUE(Localization::SetLanguage("fr"));
    EXPECT_EQ(Localization::Get("PLAY"), "JOUER");
    EXPECT_FALSE(Localization::HasKey("HELLO")) << "the table is replaced, not merged";
    EXPECT_FALSE(Localization::HasKey("COUNT")) << "a value that is not a text is left out";
    Localization::SetLanguage("fr");
    EXPECT_EQ(notices, (Codes{"en", "fr", "fr"}));
}

// A table is parsed once while its file stands unchanged; rewritten, the next switch reads it
// as it is then.
TEST_F(LocalizationTest, ARewrittenTableIsReadAtTheNextSwitch) {
    // Past one tick of any file system's clock, so that the first switch's parse is kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ASSERT_TRUE(Localization::SetLanguage("fr"));
    ASSERT_TRUE(Localization::SetLanguage("fr"));
    EXPECT_EQ(Localization::Get("PLAY"), "JOUER");
    Write("fr", R"({"PLAY": "JOUEZ", "QUIT": "QUITTER"})");
    ASSERT_TRUE(Localization::SetLanguage("fr"));
    EXPECT_EQ(Localization::Get("PLAY"), "JOUEZ");
    EXPECT_EQ(Localization::Get("QUIT"), "QUITTER");
    // JSON that breaks off after the colon, so the switch has to fail on parsing even though the
    // file exists.
    Write("fr", R"({"PLAY": )");
    EXPECT_FALSE(Localization::SetLanguage("fr"));
    EXPECT_TRUE(world.log().Contains("[Localization] Languages/fr is not a JSON object of texts"));
}

TEST_F(LocalizationTest, UnknownOrUnreadableLanguageKeepsTheActiveOne) {
    Localization::SetLanguage("en");
    // "de" has no file and "ja" holds an array. "../Languages/fr", joined to the folder, would
    // lead back to the existing French table, so its refusal can't be put down to a missing file.
    for (const char* iso : {"de", "ja", "", "../Languages/fr", "fr/"}) {
        SCOPED_TRACE(iso);
        EXPECT_FALSE(Localization::SetLanguage(iso));
        EXPECT_EQ(Localization::CurrentLanguage(), "en");
        EXPECT_EQ(Localization::Get("PLAY"), "PLAY");
    }
    // Only the first switch succeeded; the five refused ones send no notice.
    EXPECT_EQ(notices, Codes{"en"});
    EXPECT_TRUE(world.log().Contains("[Localization] no language \"de\"; \"en\" stays active"));
}

TEST_F(LocalizationTest, AvailableLanguagesAndTheDeviceCulture) {
    // "ja" is listed although its table can't be loaded: the list doesn't depend on a file's
    // content.
    EXPECT_EQ(Localization::AvailableLanguages(), (Codes{"en", "fr", "ja"}));
    struct Case {
        std::string device;
        std::string culture;
    };
    // A device language with a table gives itself, one without a table gives an empty culture, and
    // an unset one gives "en".
    for (const Case& c : {Case{"fr", "fr"}, Case{"de", ""}, Case{"", "en"}}) {
        SCOPED_TRACE(c.device);
        DeviceSystem::Current()->SetProfile({.language = c.device});
        EXPECT_EQ(Localization::DeviceCulture(), c.culture);
    }
}

TEST(LocalizationPackaged, EnglishTableLoads) {
    TestWorld world;
    EXPECT_TRUE(Localization::SetLanguage("en"));
}

}  // namespace
}  // namespace platform::testing
