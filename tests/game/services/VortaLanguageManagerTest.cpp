#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameSettings.h"
#include "game/services/VortaLanguageManager.h"
#include "platform/device/DeviceSystem.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Localization.h"

namespace Vorta {
namespace {

class VortaLanguageManagerTest : public ::testing::Test {
  protected:
    VortaLanguageManagerTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "services") {}

    VortaLanguageManager* Start(int storedLanguage, const std::string& device) {
        platform::DeviceSystem::Current()->SetProfile({.language = device});
        auto settings = std::make_shared<VortaGameSettings>();
        settings->CurrentLanguage = storedLanguage;
        VortaGameManager::Instance()->SetSettings(settings);
        VortaLanguageManager* languages = VortaLanguageManager::Instance();
        languages->Init(true);
        return languages;
    }

    platform::testing::TestWorld world;
};

TEST_F(VortaLanguageManagerTest, TheStoredLanguageOrTheDevicesSupportedOneIsLoaded) {
    struct Case {
        int stored;
        const char* device;
        const char* loaded;
        const char* play;
    };
    for (const Case& c :
         {Case{2, "ja", "fr", "JOUER"}, Case{0, "ja", "ja", "a b c"}, Case{0, "de", "en", "PLAY"},
          Case{1, "ja", "en", "PLAY"}, Case{42, "fr", "en", "PLAY"}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " on " + c.device);
        VortaLanguageManager* languages = Start(c.stored, c.device);
        EXPECT_EQ(platform::Localization::CurrentLanguage(), c.loaded);
        EXPECT_EQ(languages->GetTextValue("PLAY"), c.play);
    }
}

TEST_F(VortaLanguageManagerTest, MissingKeysGiveEmptyTextAndPlaceholdersStayWholeWhenSpaced) {
    VortaLanguageManager* languages = Start(9, "en");
    EXPECT_EQ(languages->GetTextValue("SCORE"), "a {0} b");
    EXPECT_EQ(languages->GetTextValue("NO_SUCH_KEY"), "");
    EXPECT_EQ(languages->GetTextValue(""), "");
    EXPECT_EQ(languages->Spaced("x"), "x");
    EXPECT_EQ(languages->Spaced("100"), "1 00");
    EXPECT_EQ(languages->Spaced(""), "");
}

TEST_F(VortaLanguageManagerTest, ANewLanguageIsAppliedOnlyWhenItDiffersOrIsForced) {
    VortaLanguageManager* languages = Start(2, "en");
    int reloads = 0;
    platform::Localization::LanguageChanged().Subscribe(
        [&reloads](const std::string&) { ++reloads; });

    languages->ApplyNewLanguage(Language::Fr, false);
    EXPECT_EQ(reloads, 0);
    languages->ApplyNewLanguage(Language::Fr, true);
    EXPECT_EQ(reloads, 1);
    languages->ApplyNewLanguage(Language::En, false);
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "en");
    // The settings are the window's to save: the next start reads the stored language again.
    languages->Init(true);
    EXPECT_EQ(languages->CurrentLanguage, Language::Fr);
}

}  // namespace
}  // namespace Vorta
