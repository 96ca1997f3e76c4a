/*
 * Builds labels whose components look their text up by key, then reads back what is shown, at
 * first and after language switches. Three kinds are covered: one that follows the table, one with
 * fallback texts of its own, and one that can move to another key. A switch goes through the
 * language manager and reaches the labels at once, with no frame stepped in between. The last test
 * uses a profile scene with players and levels in place of the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "PlexaRunnerEngine/track/LevelListData.h"
#include "game/flow/ProfileScene.h"
#include "game/services/StartedLanguages.h"
#include "game/services/VortaForcedLocalizedText.h"
#include "game/services/VortaLanguageManager.h"
#include "game/services/VortaLocalizedText.h"
#include "game/services/VortaVariableLocalizedText.h"
#include "game/track/VortaLevelManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace {

class VortaLocalizedTextTest : public ::testing::Test {
  protected:
    VortaLocalizedTextTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "services") {}

    VortaLanguageManager* Start(int storedLanguage, const std::string& device) {
        return testing::StartLanguages(storedLanguage, device);
    }

    // A started label showing `shown` before its component binds it to `key`.
    template <class T>
    T* Label(const std::string& key, const std::string& shown, bool upperCase = false) {
        platform::GameObject* object = world.Create(key);
        // The object stays inactive until the key and the case setting are in place, so that the
        // component's first lookup already uses them.
        object->SetActive(false);
        object->AddComponent<platform::Text>()->SetText(shown);
        T* localized = object->AddComponent<T>();
        localized->localizedKey = key;
        localized->ShowTextInUpperCase = upperCase;
        object->SetActive(true);
        world.StepFrames(1);
        return localized;
    }

    // Works only once the component has bound its Text, since `textObject` is not checked here.
    static const std::string& Shown(platform::LocalizedTextComponent* localized) {
        return localized->textObject->text();
    }

    platform::testing::TestWorld world;
};

TEST_F(VortaLocalizedTextTest, ShowsTheKeysTextAndFollowsALanguageSwitch) {
    VortaLanguageManager* languages = Start(1, "en");
    auto* play = Label<VortaLocalizedText>("PLAY", "");
    auto* missing = Label<VortaLocalizedText>("NO_SUCH_KEY", "as authored");
    EXPECT_EQ(Shown(play), "PLAY");
    // Without an entry the label keeps its authored text, whereas ChangeTextValueByTextId would
    // empty it.
    EXPECT_EQ(Shown(missing), "as authored");

    languages->ApplyNewLanguage(Language::Fr, false);
    EXPECT_EQ(Shown(play), "JOUER");
    EXPECT_EQ(Shown(missing), "as authored");
    languages->ApplyNewLanguage(Language::Ja, false);
    // The Japanese text reaches a label in its spaced form too.
    EXPECT_EQ(Shown(play), "a b c");
}

TEST_F(VortaLocalizedTextTest, UpperCaseAppliesAfterTheLookupToAccentedAndCyrillicLetters) {
    VortaLanguageManager* languages = Start(1, "en");
    auto* title = Label<VortaLocalizedText>("TITLE", "", true);
    auto* missing = Label<VortaLocalizedText>("NO_SUCH_KEY", "keep me", true);
    // É takes two bytes in UTF-8, as Ё does, so upper-casing byte by byte as for ASCII would not
    // produce either.
    EXPECT_EQ(Shown(title), "ÉLAN VITAL");
    // A failed lookup leaves even the case alone: only a text found in the table is turned into
    // upper case.
    EXPECT_EQ(Shown(missing), "keep me");
    languages->ApplyNewLanguage(Language::Ru, false);
    EXPECT_EQ(Shown(title), "ЁЛКА");
}

TEST_F(VortaLocalizedTextTest, AForcedTextFallsBackByThePhonesOwnLanguageAsWritten) {
    struct Case {
        const char* device;
        const char* shown;
    };
    // The key has no entry, so the phone's language picks among the fallback texts. "ko" and "ru"
    // get their own, and "de" ends up with the English one.
    for (const Case& c :
         {Case{"ko", "한국어 text"}, Case{"de", "english text"}, Case{"ru", "русский"}}) {
        SCOPED_TRACE(c.device);
        Start(0, c.device);
        platform::GameObject* object = world.Create("forced");
        object->SetActive(false);
        object->AddComponent<platform::Text>();
        auto* forced = object->AddComponent<VortaForcedLocalizedText>();
        forced->localizedKey = "NO_SUCH_KEY";
        // Asked for here so that the lower-case "english text" can show that a fallback ignores
        // it.
        forced->ShowTextInUpperCase = true;
        forced->EN_TEXT = "english text";
        forced->KO_TEXT = "한국어 text";
        forced->RU_TEXT = "русский";
        object->SetActive(true);
        EXPECT_EQ(Shown(forced), c.shown) << "no spacing, font or upper case";
        EXPECT_EQ(forced->textObject->font(), nullptr);
    }
}

TEST_F(VortaLocalizedTextTest, AForcedTextWithAKnownKeyShowsTheTablesText) {
    // French is stored while the phone is Korean. The known key gives the loaded language's word,
    // and neither the phone nor the fallback text has a say.
    VortaLanguageManager* languages = Start(2, "ko");
    auto* forced = Label<VortaForcedLocalizedText>("PLAY", "");
    // Set after the label has started. The switch to English makes the label look again, and the
    // table still wins over this text.
    forced->KO_TEXT = "korean";
    EXPECT_EQ(Shown(forced), "JOUER");
    languages->ApplyNewLanguage(Language::En, false);
    EXPECT_EQ(Shown(forced), "PLAY");
}

TEST(VortaVariableLocalizedTextTest, TakesItsAlternativeKeyForGoodOnTheLevelThatNeedsIt) {
    testing::ProfileScene scene;
    VortaPlayerManager* players = scene.Players();
    auto list = std::make_shared<PlexaRunnerEngine::LevelListData>();
    // Two neighbouring levels, one on each side of the change: the first keeps the ordinary key
    // and the second calls for the alternative. Each is listed under its own id, which
    // SetLastPlayedLevel is then given.
    for (const char* id : {"LVL_0119", "LVL_0120"}) {
        auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
        level->Id = id;
        list->Levels.Set(id, level);
    }
    VortaLevelManager::Instance()->SetLevelList(list);
    players->SetLastPlayedLevel("LVL_0119");
    VortaLanguageManager* languages = VortaLanguageManager::Instance();
    languages->ApplyNewLanguage(Language::En, true);

    platform::GameObject* object = scene.world.Create("variable");
    object->SetActive(false);
    object->AddComponent<platform::Text>();
    auto* variable = object->AddComponent<VortaVariableLocalizedText>();
    variable->localizedKey = "PLAY";
    variable->AlternaticeLocalizedKey = "SETTINGS";
    object->SetActive(true);
    scene.world.StepFrames(1);
    EXPECT_EQ(variable->textObject->text(), "PLAY");

    players->SetLastPlayedLevel("LVL_0120");
    // English is already on, so the switch is forced; a plain request would change nothing and the
    // label would not look again.
    languages->ApplyNewLanguage(Language::En, true);
    EXPECT_EQ(variable->textObject->text(), "SETTINGS");
    players->SetLastPlayedLevel("LVL_0119");
    languages->ApplyNewLanguage(Language::En, true);
    // The component has overwritten its own key, so going back to LVL_0119 cannot bring "PLAY"
    // back.
    EXPECT_EQ(variable->localizedKey, "SETTINGS");
    EXPECT_EQ(variable->textObject->text(), "SETTINGS");
}

}  // namespace
}  // namespace Vorta
