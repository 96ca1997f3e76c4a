/*
 * Starts the language manager with a stored language and a device language, then checks which
 * table is loaded, how its texts are spaced and which font they get. A stored number picks the
 * language, and 0 leaves the choice to the device. The manager and the localization are shared, so
 * a further start within a test sets up the same instance again. Texts take on spacing and font
 * only when they are set through the manager, not at the moment the language changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/services/StartedLanguages.h"
#include "game/services/VortaLanguageManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Localization.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace {

class VortaLanguageManagerTest : public ::testing::Test {
  protected:
    // The expected words, such as "JOUER", come from the language tables in this data folder.
    VortaLanguageManagerTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "services") {}

    VortaLanguageManager* Start(int storedLanguage, const std::string& device) {
        return testing::StartLanguages(storedLanguage, device);
    }

    platform::Text* CreateText(const std::string& name) {
        return world.Create(name)->AddComponent<platform::Text>();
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
    // A stored language wins over the device: 2 on "ja" loads French. With 0 the device decides,
    // so "ja" stays, but "de" has no table and falls back to English. An unknown number such as 42
    // also gives English and does not ask the device, although "fr" has a table.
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
    // The texts below come out spaced although the device is English, so the stored 9 decides.
    VortaLanguageManager* languages = Start(9, "en");
    // The placeholder counts as one character, because "{ 0 }" could no longer be filled in.
    EXPECT_EQ(languages->GetTextValue("SCORE"), "a {0} b");
    EXPECT_EQ(languages->GetTextValue("NO_SUCH_KEY"), "");
    EXPECT_EQ(languages->GetTextValue(""), "");
    EXPECT_EQ(languages->Spaced("x"), "x");
    EXPECT_EQ(languages->Spaced("100"), "1 00");
    EXPECT_EQ(languages->Spaced(""), "");
    EXPECT_EQ(languages->GetTextValue("GREETING"), "日 本 {0} 語") << "characters stay whole";
    // This character takes three bytes in UTF-8, so spacing by bytes would tear it apart. As a
    // single character it has no gap to fill.
    EXPECT_EQ(languages->Spaced("語"), "語");
}

TEST_F(VortaLanguageManagerTest, TextsSetThroughTheManagerAreSpacedOnlyWhenAskedAndJapanese) {
    VortaLanguageManager* languages = Start(0, "ja");
    platform::Text* text = CreateText("label");
    languages->ChangeTextValueByTextId("PLAY", text, true);
    EXPECT_EQ(text->text(), "a b c");
    // The label is written anew from the table's "abc", so the spaces of the call before do not
    // linger.
    languages->ChangeTextValueByTextId("PLAY", text, false);
    EXPECT_EQ(text->text(), "abc");
    languages->ChangeTextValue("日本", text, true);
    EXPECT_EQ(text->text(), "日 本");
    // An unknown key empties the label; the "日 本" set before does not stay.
    languages->ChangeTextValueByTextId("NO_SUCH_KEY", text, true);
    EXPECT_EQ(text->text(), "");
    languages->ChangeTextValue("", text, true);
    EXPECT_EQ(text->text(), "");
    // A null text has to be put up with: the call must simply return, so there is nothing to
    // check.
    languages->ChangeTextValue("x", nullptr, true);

    languages->ApplyNewLanguage(Language::Fr, false);
    // Spacing is asked for again, but French is on now and the text stays as given.
    languages->ChangeTextValue("ab", text, true);
    EXPECT_EQ(text->text(), "ab");
}

TEST_F(VortaLanguageManagerTest, RussianAndTurkishTextsTakeTheRussianFontAndGiveItBack) {
    platform::Font defaultFont("default"), russianFont("russian"), ownFont("own");
    VortaLanguageManager* languages = VortaLanguageManager::Instance();
    // The fonts go onto the shared instance before the start. Start returns that same instance, so
    // they still hold afterwards.
    languages->DefaultFont = &defaultFont;
    languages->RussianFont = &russianFont;
    languages = Start(4, "en");
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "ru");

    platform::Text* plain = CreateText("plain");
    platform::Text* styled = CreateText("styled");
    platform::Text* untouched = CreateText("untouched");
    styled->SetFont(&ownFont);
    untouched->SetFont(&ownFont);
    // One text has no font of its own and the other has one; setting a text while Russian is on
    // replaces the font of both.
    languages->ChangeTextValueByTextId("PLAY", plain, true);
    languages->ChangeTextValue("x", styled, true);
    EXPECT_EQ(plain->font(), &russianFont);
    EXPECT_EQ(styled->font(), &russianFont);

    languages->ApplyNewLanguage(Language::Fr, false);
    languages->ChangeTextValueByTextId("PLAY", plain, true);
    languages->ChangeTextValue("x", styled, true);
    EXPECT_EQ(plain->font(), &defaultFont);
    // The default font, not `ownFont`: the manager does not remember which font the Russian one
    // replaced.
    EXPECT_EQ(styled->font(), &defaultFont);
    EXPECT_EQ(untouched->font(), &ownFont);
    languages->ChangeTextValue("x", untouched, true);
    EXPECT_EQ(untouched->font(), &ownFont) << "a text in another font keeps it";
}

TEST_F(VortaLanguageManagerTest, TheFontRuleFollowsTheLanguageOrTheDevice) {
    struct Case {
        int stored;
        const char* device;
        bool russian;
        bool turkish;
    };
    // With a stored language the device has no say: 5 on "ru" is Turkish only, and 2 on "ru" needs
    // no Russian font. The device's "ru" counts just for the stored 0.
    for (const Case& c :
         {Case{4, "en", true, false}, Case{5, "ru", false, true}, Case{0, "ru", true, false},
          Case{0, "ja", false, false}, Case{2, "ru", false, false}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " on " + c.device);
        // The device counts only when the package has its table.
        VortaLanguageManager* languages = Start(c.stored, c.device);
        EXPECT_EQ(languages->IsCurrentLanguageRussian(), c.russian);
        EXPECT_EQ(languages->IsCurrentLanguageTurkish(), c.turkish);
        EXPECT_EQ(languages->CurrentLanguangeNeedRussianFont(), c.russian || c.turkish);
    }
}

TEST_F(VortaLanguageManagerTest, ANewLanguageIsAppliedOnlyWhenItDiffersOrIsForced) {
    VortaLanguageManager* languages = Start(2, "en");
    int reloads = 0;
    // Subscribed after the start, so that the load made there is not counted.
    platform::Localization::LanguageChanged().Subscribe(
        [&reloads](const std::string&) { ++reloads; });

    // French is already loaded through the stored 2, so the plain request does nothing and the
    // forced one reloads exactly once.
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
