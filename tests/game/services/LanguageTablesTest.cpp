/*
 * Checks the packaged language tables against the keys the game names and against the English
 * table. RecordKeys gathers the keys from the data records and the screens' constants, ReadTable
 * loads one language as plain key and text pairs, and the first test compares the two in both
 * directions. The files are read there as raw JSON, without the engine. The second test then loads
 * the same tables and the fonts through the engine itself, to show that they work where they are
 * used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/VortaLanguageManager.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Localization.h"
#include "platform/ui/Font.h"

namespace Vorta {
namespace {

using Table = std::map<std::string, std::string>;

const std::filesystem::path kResources = VORTA_TEST_RESOURCES;
const char* const kLanguages[] = {"en", "fr", "it", "ru", "tr", "es", "pt", "ko", "ja"};

// Parses without exceptions: a missing or malformed file gives a discarded value, for which
// is_object() is false. Callers test for that before they use the result.
nlohmann::json Read(const std::string& relative) {
    std::ifstream file(kResources / relative);
    return nlohmann::json::parse(file, nullptr, false);
}

// An unreadable file gives an empty table. An entry whose value is not a string is dropped, so the
// test reports its key as missing.
Table ReadTable(const std::string& iso) {
    const nlohmann::json json = Read("Languages/" + iso + ".json");
    Table table;
    if (!json.is_object()) return table;
    for (const auto& [key, text] : json.items())
        if (text.is_string()) table[key] = text.get<std::string>();
    return table;
}

// The keys named by texts the screens ask for by constant.
const char* const kScreenKeys[] = {"PLAY",
                                   "SETTINGS",
                                   "LEVEL_COMPLETE_TITLE",
                                   "LEVEL_COMPLETE_EXP_TITLE",
                                   "LEVEL_INFO_TITLE",
                                   "MAIN_MENU_LEVEL",
                                   "DAILY_CHALLENGE_DAY",
                                   "LEVEL_INFO_GOAL_0004",
                                   "LEVEL_INFO_GOAL_0005",
                                   "LEVEL_INFO_GOAL_0006",
                                   "LEVEL_INFO_GOAL_0007",
                                   "LEVEL_INFO_GOAL_0009",
                                   "LEVEL_INFO_GOAL_0010",
                                   "LEVEL_INFO_GOAL_0011",
                                   "LEVEL_INFO_GOAL_0016",
                                   "LEVEL_INFO_GOAL_0017",
                                   "LEVEL_INFO_GOAL_0018",
                                   "LEVEL_INFO_GOAL_0019",
                                   "LEVEL_INFO_GOAL_0020",
                                   "SHIFTCORE_NAME",
                                   "PURCHSE_SUGGESTION",
                                   "INSUFFICIENT_EXPERIENCE_TO_UPGRADE",
                                   "ALIEN_GATES_DESCRIPTION",
                                   "UPGRADE_ALIEN_MAX",
                                   "UPGRADE_ALIEN_DESCRIPTION_TITLE",
                                   "UPGRADE_ALIEN_DEFENSE",
                                   "UPGRADE_ALIEN_ATTACK",
                                   "UPGRADE_ALIEN_SKILL",
                                   "UPGRADE_ALIEN_TITLE",
                                   "UPGRADE_SHIFTCORE_MAX",
                                   "UPGRADE_SHIFTCORE_LEVEL",
                                   "UPGRADE_SHIFTCORE_TITLE",
                                   "UPGRADE_SHIFTCORE_DESCRIPTION_TITLE",
                                   "UPGRADE_SHIFTCORE_DESCRIPTION_EXTRA_TIME_TRANSFORMATION",
                                   "UPGRADE_SHIFTCORE_DESCRIPTION_RANDOM",
                                   "UPGRADE_SHIFTCORE_DESCRIPTION_RECHARGE_VELOCITY"};

// Every text key a packaged record names, with the record it came from.
std::map<std::string, std::string> RecordKeys() {
    // Maps a key to the file that names it. A key named in several places keeps the last one, so a
    // failure message points to one source and not to all of them.
    std::map<std::string, std::string> keys;
    struct Source {
        const char* file;
        const char* section;
        const char* list;
        std::vector<const char*> fields;
    };
    // Each row gives the path to a record list, section and then list, and the fields of a record
    // that hold text keys. A new data file with texts needs a row here to be checked.
    const Source sources[] = {
        {"GameData/storedata.json", "storedata", "store", {"name", "description"}},
        {"GameData/itemsdata.json", "items", "items", {"name", "desc"}},
        {"GameData/gameboosterdata.json", "boosters", "boosters", {"name", "desc"}},
        {"GameData/charactersdata.json", "characters", "characters", {"name"}},
        {"GameData/shiftcoreData.json", "shiftcore", "shiftcore", {"name", "desc"}},
        {"GameData/chestsdata.json", "chests", "chests", {"name"}},
        {"GameData/archievementsdata.json", "achievements", "achievements", {"title", "desc"}},
    };
    // A daily offer's description is the id of what it gives, not a text.
    constexpr const char* kDailyOfferType = "8";
    for (const Source& source : sources) {
        const nlohmann::json json = Read(source.file);
        EXPECT_TRUE(json.is_object()) << source.file;
        if (!json.is_object()) continue;
        // Both names must exist in the file, since indexing a constant JSON object does not add a
        // missing key.
        for (const auto& record : json[source.section][source.list]) {
            // The type is compared as text, and a record without one counts as an ordinary record.
            // For a daily offer only the description is passed over; its name is still collected
            // as a key.
            const bool dailyOffer = record.value("type", "") == kDailyOfferType;
            for (const char* field : source.fields) {
                if (dailyOffer && std::string(field) == "description") continue;
                // A field may be absent from a record and is then not required; one that is
                // present must be a string.
                if (record.contains(field)) keys[record[field].get<std::string>()] = source.file;
            }
        }
    }
    const nlohmann::json info = Read("Characters/CharactersInfoData.json");
    for (const auto& record : info["fields"]["CharacterInfoDataList"])
        for (const char* field : {"CharacterDescriptionKey", "CharacterSkillDescriptionKey"})
            keys[record[field].get<std::string>()] = "Characters/CharactersInfoData.json";
    for (const char* key : kScreenKeys) keys[key] = "the screens";
    return keys;
}

// Collects the numbered placeholders as a multiset, so a translation may reorder them but not drop
// or repeat one: "{0} of {1}" matches "{1}: {0}" but not "{0} of {0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    // A default-constructed iterator marks the end of the matches, so text without placeholders
    // gives an empty set.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(LanguageTablesTest, EveryTableHoldsEveryNamedKeyWithTheEnglishPlaceholders) {
    const Table english = ReadTable("en");
    const auto named = RecordKeys();
    // An empty English table would make the comparisons against it meaningless, so the test stops
    // here.
    ASSERT_FALSE(english.empty());
    for (const std::string iso : kLanguages) {
        SCOPED_TRACE(iso);
        const Table table = ReadTable(iso);
        // Stops at an unreadable file instead of reporting each of its keys as missing. The stop
        // ends the whole test, so the languages after it are not looked at.
        ASSERT_EQ(Read("Languages/" + iso + ".json").is_object(), true);
        for (const auto& [key, source] : named)
            EXPECT_TRUE(table.contains(key)) << key << " named by " << source;
        // From the table to English: a key that English lacks is an error, for instance a misspelt
        // one, and so is an empty text.
        for (const auto& [key, text] : table) {
            EXPECT_TRUE(english.contains(key)) << key << " is not in the English table";
            EXPECT_FALSE(text.empty()) << key;
        }
        // From English to the table: this also catches keys that no record or screen names. A
        // missing key is reported and passed over, because there is no text whose placeholders
        // could be compared.
        for (const auto& [key, text] : english) {
            const auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << key << " is missing";
                continue;
            }
            EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << key;
        }
    }
}

TEST(LanguageTablesTest, ThePackagedTablesAndFontsLoad) {
    platform::testing::TestWorld world(kResources);
    for (const char* iso : kLanguages) {
        SCOPED_TRACE(iso);
        // The key is looked up after each switch, so every language has to supply it through the
        // engine's own lookup.
        EXPECT_TRUE(platform::Localization::SetLanguage(iso));
        EXPECT_TRUE(platform::Localization::HasKey("PLAY"));
    }
    EXPECT_TRUE(platform::Resources::Load<platform::Font>(VortaLanguageManager::DEFAULT_FONT_PATH));
    EXPECT_TRUE(platform::Resources::Load<platform::Font>(VortaLanguageManager::RUSSIAN_FONT_PATH));
}

}  // namespace
}  // namespace Vorta
