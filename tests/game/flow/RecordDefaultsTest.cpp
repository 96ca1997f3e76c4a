// A record built new and one read back must agree field by field, or a value changes the first
// time it is saved and loaded. The few fields that read a missing key as zero on purpose are
// named in the table; every other difference is a fault.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterData.h"
#include "PlexaRunnerEngine/characters/CharacterProgressionData.h"
#include "PlexaRunnerEngine/characters/CharacterSkillData.h"
#include "PlexaRunnerEngine/data/AchievementData.h"
#include "PlexaRunnerEngine/data/BoosterListData.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/ControllerConfigData.h"
#include "PlexaRunnerEngine/data/GameBoosterData.h"
#include "PlexaRunnerEngine/data/ItemListData.h"
#include "PlexaRunnerEngine/data/LoseConditionData.h"
#include "PlexaRunnerEngine/data/PlayerProgressData.h"
#include "PlexaRunnerEngine/data/StoreData.h"
#include "PlexaRunnerEngine/data/StoreItemListData.h"
#include "PlexaRunnerEngine/data/TeamData.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/ModuleAnchorPoint.h"
#include "PlexaRunnerEngine/track/ModuleListData.h"
#include "PlexaRunnerEngine/track/ModuleObjectListData.h"
#include "game/flow/VortaGameSettings.h"
#include "game/flow/VortaPlayerData.h"
#include "game/progression/ArchievementsListData.h"
#include "game/progression/ChestListData.h"
#include "game/progression/ShiftcoreListData.h"
#include "game/track/VortaLevelData.h"
#include "game/track/VortaLevelListData.h"
#include "game/track/VortaLevelSettingData.h"
#include "game/track/VortaWinConditionData.h"

namespace Vorta {
namespace {

using namespace PlexaRunnerEngine;
using Paths = std::vector<std::string>;

// Declared ahead because it and CompareValues call each other: a record's fields can hold records,
// whose own fields are compared in turn.
template <class T>
void CompareRecords(const T& made, const T& read, const std::string& prefix, Paths& differing);

// Sorts a field's type at compile time into the shapes CompareValues treats differently. Each
// specialisation inherits the all-false flags of Kind<void> and hides one with true, so at most
// one flag is set. A type that matches none, such as a number or a string, is left to operator==.
template <class T>
struct Kind {
    static constexpr bool record = false, recordList = false, optionalRecordList = false,
                          dictionary = false;
};
template <class T>
struct Kind<std::shared_ptr<T>> : Kind<void> {
    static constexpr bool record = true;
};
template <class T>
struct Kind<std::vector<std::shared_ptr<T>>> : Kind<void> {
    static constexpr bool recordList = true;
};
// The vector inside is matched again as a recordList once CompareValues unwraps the optional.
template <class T>
struct Kind<std::optional<std::vector<std::shared_ptr<T>>>> : Kind<void> {
    static constexpr bool optionalRecordList = true;
};
template <class T>
struct Kind<RecordDictionary<T>> : Kind<void> {
    static constexpr bool dictionary = true;
};

// Appends to differing the path of each place where made and read disagree, going down only as far
// as their structure still matches. A missing record, a different count or a different key is
// reported once, as the path of the field or element that holds it, with nothing below it.
template <class V>
void CompareValues(const V& made, const V& read, const std::string& path, Paths& differing) {
    if constexpr (Kind<V>::record) {
        // Two null pointers agree; one null alone is a difference at this path. Otherwise the
        // records are compared and not their addresses, since a record read back is a separate
        // object.
        if (bool(made) != bool(read))
            differing.push_back(path);
        else if (made)
            CompareRecords(*made, *read, path + ".", differing);
    } else if constexpr (Kind<V>::optionalRecordList) {
        // No list and an empty list are different values here, so nullopt against an empty vector
        // gives the list's path.
        if (made.has_value() != read.has_value())
            differing.push_back(path);
        else if (made)
            CompareValues(*made, *read, path, differing);
    } else if constexpr (Kind<V>::recordList) {
        // Unequal sizes end the comparison, which also keeps read[i] in range below.
        if (made.size() != read.size()) return differing.push_back(path);
        for (size_t i = 0; i < made.size(); ++i)
            CompareValues(made[i], read[i], path + "[" + std::to_string(i) + "]", differing);
    } else if constexpr (Kind<V>::dictionary) {
        // The loop tests only m against its end, so equal sizes are what keep r from running past
        // the end of read.
        if (made.size() != read.size()) return differing.push_back(path);
        for (auto m = made.begin(), r = read.begin(); m != made.end(); ++m, ++r) {
            // Entries are paired by position, so the same keys in another order count as a
            // difference, and the first mismatch ends the walk.
            if (m->first != r->first) return differing.push_back(path);
            CompareValues(m->second, r->second, path + "[" + m->first + "]", differing);
        }
    } else if (!(made == read)) {
        differing.push_back(path);
    }
}

// Walks the record's own field table, nested records included.
template <class T>
void CompareRecords(const T& made, const T& read, const std::string& prefix, Paths& differing) {
    // The comma fold runs the fields from left to right, so paths come out in the order of FIELDS.
    // Outcome compares these lists in order, so an expected list must follow the field table:
    // GameSettings expects msc, snd, ntf, chm, but VortaGameSettings expects chm, msc, ntf, snd.
    std::apply(
        [&](const auto&... field) {
            (CompareValues(field.Of(made), field.Of(read), prefix + std::string(field.Tag()),
                           differing),
             ...);
        },
        T::FIELDS);
}

// What reading gives against a new record: none for no record, else the fields that differ.
struct Outcome {
    std::optional<Paths> ownText;
    std::optional<Paths> mapWithoutItsKeys;
    // Kept apart from the map above because records may treat the two differently:
    // CharacterLevelData is expected to give no record here, yet a record with five differing
    // fields when the map holds an unknown key.
    std::optional<Paths> emptyMap;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const std::optional<Paths>& paths, std::ostream* out) {
    if (!paths) {
        *out << "no record";
        return;
    }
    *out << "[";
    for (const auto& path : *paths) *out << path << " ";
    *out << "]";
}

// GoogleTest finds this through the namespace of Outcome and calls it when EXPECT_EQ fails, so a
// failure shows the three results as text instead of raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "own text ";
    PrintTo(outcome.ownText, out);
    *out << ", map without its keys ";
    PrintTo(outcome.mapWithoutItsKeys, out);
    *out << ", empty map ";
    PrintTo(outcome.emptyMap, out);
}

// `Made` is built and reads; the result is compared as a `Compared`. A list record's text is
// stored under its tag again, and its one entry is a new record filed under the empty id.
template <class Compared, class Made = Compared>
Outcome Read(std::function<void(Made&)> fill = {}, std::string_view storedUnder = {}) {
    Made made;
    if (fill) fill(made);
    // A separate, unfilled object does the reading, so an entry put in by fill can reach the
    // result only through the text.
    const Made reader;
    auto compare = [&](const nlohmann::json& map) -> std::optional<Paths> {
        // A null from Deserialize and a record that is not a Compared both end up as no record.
        auto read = std::dynamic_pointer_cast<Compared>(reader.Deserialize(map));
        if (!read) return std::nullopt;
        Paths differing;
        // Compared is named because made may be of a derived type, and then T could not be deduced
        // from both arguments. It also picks the field table: fields listed only in the derived
        // type's table are not compared.
        CompareRecords<Compared>(made, *read, "", differing);
        return differing;
    };
    nlohmann::json ownText = JsonUtils::Parse(made.Serialize());
    if (!storedUnder.empty()) ownText = nlohmann::json{{storedUnder, ownText}};
    return {compare(ownText), compare(nlohmann::json{{"unknown", "1"}}),
            compare(nlohmann::json::object())};
}

// Makes the fill step for Read(). The empty id shows up in paths as empty brackets: the key levels
// gives "levels", the entry adds "[" + "" + "]", and its field adds ".lvl_setting", so the table
// expects levels[].lvl_setting.
template <class List, class Entry>
std::function<void(List&)> OneNewEntry(RecordDictionary<Entry> List::*entries) {
    return [entries](List& list) { (list.*entries).Set("", std::make_shared<Entry>()); };
}

// Round trip for a list record. With no entry in it, the comparison would never reach the fields
// of an Entry; the single new one puts them under test.
template <class List, class Entry>
Outcome ReadList(RecordDictionary<Entry> List::*entries) {
    return Read<List>(OneNewEntry(entries), List::TAG_THIS);
}

// Like ReadList, but a Made derived from List is built and does the reading, while the comparison
// uses List's fields. A pointer to a base member converts to one of the derived class, which lets
// OneNewEntry fill a Made.
template <class List, class Entry, class Made>
Outcome ReadListAs(RecordDictionary<Entry> List::*entries) {
    return Read<List, Made>(OneNewEntry<Made, Entry>(entries), List::TAG_THIS);
}

// One row of the table. The read step is a function so that its work runs inside the test loop,
// under the row's trace, and not while the table is being built.
struct Case {
    const char* name;
    std::function<Outcome()> read;
    Outcome expected;
};

TEST(Records, ANewRecordAndOneReadWithoutItsKeysAgree) {
    // An empty list of paths means that a record was read and equals the new one, unlike none,
    // where no record came back.
    const Paths same;
    const std::nullopt_t none = std::nullopt;
    // These paths are seen from a record that holds the setting, hence the prefix.
    // ModuleSettingData read by itself reports the same two lists as respawn_modules and envs.
    const Paths moduleSettingLists{"module_setting.respawn_modules", "module_setting.envs"};
    const Paths settingLists{"win_conds", "lose_conds", "regions", "characters"};
    // A player record's lists read as no list when their keys are missing.
    const Paths playerLists{"team", "chars", "achivs", "inv", "boosters", "levels"};
    // Expected results stand in the order own text, map without its keys, empty map. For
    // BoosterData, {same, Paths{"uses"}, same} means that its own text and an empty map both give
    // back a record equal to a new one, while a map holding just an unknown key gives a record
    // whose uses differs.
    const Case cases[] = {
        {"AchievementData", [] { return Read<AchievementData>(); }, {same, same, same}},
        {"ArchievementsData", [] { return Read<ArchievementsData>(); }, {same, same, same}},
        {"ArchievementsListData",
         [] { return ReadList(&ArchievementsListData::Archievements); },
         {same, none, none}},
        {"BoosterData", [] { return Read<BoosterData>(); }, {same, Paths{"uses"}, same}},
        {"BoosterListData",
         [] { return ReadList(&BoosterListData::Boosters); },
         {same, none, none}},
        {"CharacterData", [] { return Read<CharacterData>(); }, {none, Paths{"levels"}, none}},
        {"CharacterLevelData",
         [] { return Read<CharacterLevelData>(); },
         {same, Paths{"level", "exp", "attack", "defense", "skillRechargeTime"}, none}},
        // A map with entries but no cooldown reads 0; an empty one keeps the default.
        {"CharacterSkillData",
         [] { return Read<CharacterSkillData>(); },
         {same, Paths{"cooldown"}, same}},
        {"CharacterProgressionData",
         [] { return Read<CharacterProgressionData>(); },
         {none, Paths{"levels"}, none}},
        // A new character writes "{}", which reads as no record.
        {"CharacterListData",
         [] { return ReadList(&CharacterListData::Characters); },
         {Paths{"characters"}, none, none}},
        {"ChestData", [] { return Read<ChestData>(); }, {same, same, same}},
        {"ChestElementData", [] { return Read<ChestElementData>(); }, {same, same, same}},
        {"ChestListData", [] { return ReadList(&ChestListData::Chests); }, {same, none, none}},
        {"ControllerConfigData", [] { return Read<ControllerConfigData>(); }, {none, same, none}},
        {"EnvironmentData", [] { return Read<EnvironmentData>(); }, {none, same, none}},
        {"GameBoosterData", [] { return Read<GameBoosterData>(); }, {none, same, none}},
        {"GameSettings",
         [] { return Read<GameSettings>(); },
         {same, Paths{"msc", "snd", "ntf", "chm"}, none}},
        {"ItemData",
         [] { return Read<ItemData>(); },
         {same, Paths{"percentage", "quantity", "usages", "level"}, same}},
        {"ItemListData", [] { return ReadList(&ItemListData::Items); }, {same, none, none}},
        {"LevelData",
         [] { return Read<LevelData>(); },
         {Paths{"lvl_setting"}, Paths{"lvl_setting"}, none}},
        {"LevelListData",
         [] { return ReadList(&LevelListData::Levels); },
         {Paths{"levels[].lvl_setting"}, none, none}},
        {"LevelSettingData", [] { return Read<LevelSettingData>(); }, {none, settingLists, none}},
        {"LoseConditionData", [] { return Read<LoseConditionData>(); }, {same, same, none}},
        {"ModuleAnchorPoint", [] { return Read<ModuleAnchorPoint>(); }, {same, same, none}},
        {"ModuleData", [] { return Read<ModuleData>(); }, {moduleSettingLists, same, none}},
        {"ModuleFilterData",
         [] { return Read<ModuleFilterData>(); },
         {moduleSettingLists, Paths{"only_one", "random_fixed"}, none}},
        {"ModuleListData",
         [] { return ReadList(&ModuleListData::Modules); },
         {Paths{"modules[].module_setting.respawn_modules", "modules[].module_setting.envs"}, none,
          none}},
        {"ModuleObjectData",
         [] { return Read<ModuleObjectData>(); },
         {Paths{"mod_obj_setting.env"}, Paths{"mod_obj_setting"}, none}},
        {"ModuleObjectListData",
         [] { return ReadList(&ModuleObjectListData::ModuleObjects); },
         {Paths{"module_objects[].mod_obj_setting.env"}, none, none}},
        {"ModuleObjectSetting",
         [] { return Read<ModuleObjectSetting>(); },
         {Paths{"env"}, same, none}},
        {"ModuleSettingData",
         [] { return Read<ModuleSettingData>(); },
         {Paths{"respawn_modules", "envs"},
          Paths{"max_vel", "min_vel", "max_lvl", "min_lvl", "max_dif", "min_dif", "lane_init",
                "lane_final", "respawn_modules", "envs"},
          none}},
        {"PlayerAchievementData", [] { return Read<PlayerAchievementData>(); }, {same, same, same}},
        {"PlayerBoosterData", [] { return Read<PlayerBoosterData>(); }, {same, same, none}},
        {"PlayerCharacterLevelData",
         [] { return Read<PlayerCharacterLevelData>(); },
         {Paths{"inventory"}, Paths{"level", "inventory"}, none}},
        {"PlayerCollectibleItemData",
         [] { return Read<PlayerCollectibleItemData>(); },
         {same, Paths{"usages"}, same}},
        {"PlayerData", [] { return Read<PlayerData>(); }, {playerLists, playerLists, none}},
        {"PlayerLevelData", [] { return Read<PlayerLevelData>(); }, {same, same, none}},
        {"PlayerProgressData", [] { return Read<PlayerProgressData>(); }, {none, same, none}},
        {"PlayerShiftcoreData", [] { return Read<PlayerShiftcoreData>(); }, {same, same, none}},
        {"ShiftcoreData", [] { return Read<ShiftcoreData>(); }, {same, same, same}},
        {"ShiftcoreLevelData",
         [] { return Read<ShiftcoreLevelData>(); },
         {same, Paths{"recharge", "transform", "random", "rechargepercentage"}, same}},
        {"ShiftcoreListData",
         [] { return ReadList(&ShiftcoreListData::Shiftcore); },
         {same, none, none}},
        {"StoreData", [] { return Read<StoreData>(); }, {none, same, none}},
        // A new item has no game item id; a read one without the key has an empty one.
        {"StoreItemData",
         [] { return Read<StoreItemData>(); },
         {Paths{"gid", "content"}, Paths{"gid", "amount", "content"}, none}},
        // Not a stored list: its array stands under its tag directly.
        {"StoreItemListData",
         [] { return Read<StoreItemListData>(OneNewEntry(&StoreItemListData::Items)); },
         {Paths{"storeitem[].gid", "storeitem[].content"}, none, none}},
        {"TeamData", [] { return Read<TeamData>(); }, {none, Paths{"team"}, none}},
        {"WinConditionData", [] { return Read<WinConditionData>(); }, {same, same, none}},
        {"VortaGameSettings",
         [] { return Read<VortaGameSettings>(); },
         {same, Paths{"chm", "msc", "ntf", "snd"}, same}},
        {"VortaLevelData",
         [] { return Read<LevelData, VortaLevelData>(); },
         {Paths{"lvl_setting"}, Paths{"lvl_setting"}, none}},
        {"VortaLevelListData",
         [] {
             // The types are spelled out because Made appears in no parameter and cannot be
             // deduced.
             return ReadListAs<LevelListData, LevelData, VortaLevelListData>(
                 &LevelListData::Levels);
         },
         {Paths{"levels[].lvl_setting"}, none, none}},
        {"VortaLevelSettingData",
         [] { return Read<LevelSettingData, VortaLevelSettingData>(); },
         {none, settingLists, none}},
        {"VortaPlayerData",
         [] { return Read<VortaPlayerData>(); },
         {playerLists, playerLists, same}},
        {"VortaWinConditionData",
         [] { return Read<VortaWinConditionData>(); },
         {Paths{"valid_enemies"}, Paths{"valid_enemies"}, Paths{"valid_enemies"}}},
    };
    for (const Case& c : cases) {
        // Puts the row's name into a failure message, since the rows share one EXPECT_EQ line.
        SCOPED_TRACE(c.name);
        // EXPECT and not ASSERT, so a row that differs does not stop the rows after it.
        EXPECT_EQ(c.read(), c.expected);
    }
}

}  // namespace
}  // namespace Vorta
