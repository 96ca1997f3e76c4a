/*
 * Covers how each kind of record writes itself and what it makes of stored text. Deserialize is
 * called on a throwaway record and returns a new one, or null when the text can't be used;
 * Serialize gives the text back. The kinds differ in where they look for fields: some take the
 * bare map or the one under their tag, some take the common fields from under the tag and their
 * own from outside, and the character list wants its wrapper. Many cases turn on the gap between a
 * new record's defaults and the value a missing key reads as.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterData.h"
#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/CharacterProgressionData.h"
#include "PlexaRunnerEngine/characters/CharacterSkillData.h"
#include "PlexaRunnerEngine/data/AchievementData.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/ControllerConfigData.h"
#include "PlexaRunnerEngine/data/GameSettings.h"
#include "PlexaRunnerEngine/data/LoseConditionData.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/data/PlayerProgressData.h"
#include "PlexaRunnerEngine/data/TeamData.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"

namespace PlexaRunnerEngine {
namespace {

using nlohmann::json;
using namespace std::string_literals;

// Taking a copy lets one helper serve named records and temporaries alike, whether or not their
// Serialize is const.
template <class T>
std::string Write(T record) {
    return record.Serialize();
}

struct WriteCase {
    const char* name;
    std::string text;
    const char* expected;
};

TEST(Records, WrittenForms) {
    WinConditionData noId;
    noId.Type = 3;
    noId.Quantity = 120;
    // Copied before the id is set, so the two win conditions differ in nothing else.
    WinConditionData withId = noId;
    withId.Id = "c1";
    LoseConditionData lose;
    lose.Type = 1;
    TeamData team;
    team.Team = std::vector<std::string>{"Pyrokin", "Dashrex", "Aquaryx"};
    GameSettings settings;
    // Only this switch is changed; the other three show in the expected text that a new record
    // starts with them on.
    settings.NotificationsEnabled = false;
    AchievementData achievement;
    achievement.Id = "Jumper";
    achievement.Type = 2;
    achievement.PrizeId = "p1";
    ControllerConfigData config;
    config.ControllerId = "Hero";
    // Set although the expected text is "{}": this record writes none of its fields, and unset
    // ones would not prove that.
    config.CanJump = true;
    CharacterSkillData skill;
    skill.Id = "RageSkill";
    skill.Type = 1;
    skill.Cooldown = 3.5f;

    // Empty ids are left out, while numbers are written even at their defaults, such as the
    // quantity 1 of the lose condition and the cooldown 2 of a new skill. A team without a list
    // still gives "{}", not empty text.
    const WriteCase cases[] = {
        {"win condition without id", Write(noId), R"({"type":"3","qty":"120"})"},
        {"win condition with id", Write(withId), R"({"id":"c1","type":"3","qty":"120"})"},
        {"lose condition", Write(lose), R"({"type":"1","qty":"1"})"},
        {"team", Write(team), R"({"team":["Pyrokin","Dashrex","Aquaryx"]})"},
        {"empty team", Write(TeamData()), "{}"},
        {"settings", Write(settings), R"({"msc":"True","snd":"True","ntf":"False","chm":"True"})"},
        {"achievement", Write(achievement), R"({"id":"Jumper","type":"2","prizeid":"p1"})"},
        {"controller configuration", Write(config), "{}"},
        {"empty character list", Write(CharacterListData()), "{}"},
        {"character skill", Write(skill), R"({"id":"RageSkill","type":"1","cooldown":"3.5"})"},
        {"new character skill", Write(CharacterSkillData()), R"({"type":"0","cooldown":"2"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST(Records, NoRecordWritesEmptyText) {
    // Passing a record pointer writes that record and not the one the method is called on, so null
    // gives empty text, which differs from the "{}" of a record with nothing to write.
    EXPECT_EQ(WinConditionData().Serialize(nullptr), "");
    EXPECT_EQ(TeamData().Serialize(nullptr), "");
    EXPECT_EQ(GameSettings().Serialize(nullptr), "");
    EXPECT_EQ(AchievementData().Serialize(nullptr), "");
    EXPECT_EQ(CharacterListData().Serialize(nullptr), "");
    EXPECT_EQ(ControllerConfigData().Serialize(nullptr), "");
    EXPECT_EQ(CharacterSkillData().Serialize(nullptr), "");
}

// The kind and the cooldown are read only from a map with entries, and then a missing one reads
// 0; the common fields may also stand under the record's tag.
TEST(Records, CharacterSkillReading) {
    // The initial values here are what a skill keeps when its map has no entries.
    struct Case {
        const char* text;
        bool read;
        std::string id = "";
        int type = 0;
        float cooldown = CharacterSkillData::DEFAULT_COOLDOWN;
    };
    // With only "type" present the cooldown reads 0 and not the default, because the map has
    // entries. In the tagged row the id comes from inside the tag but the cooldown is the outer 1,
    // not the inner 9. An array still gives a default record; only empty text gives none.
    const Case cases[] = {
        {"{}", true},
        {"[1]", true},
        {R"({"type":"1"})", true, "", 1, 0.f},
        {R"({"cooldown":"3.5"})", true, "", 0, 3.5f},
        {R"({"cooldown":"soon","type":"x"})", true, "", 0, 0.f},
        {R"({"id":"s1","type":"1","cooldown":"4"})", true, "s1", 1, 4.f},
        {R"({"characterskill":{"id":"s2","cooldown":"9"},"cooldown":"1"})", true, "s2", 0, 1.f},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The string is made explicitly because Deserialize also takes json, which can be built
        // from a character pointer as well.
        auto skill = CharacterSkillData().Deserialize(std::string(c.text));
        ASSERT_EQ(skill != nullptr, c.read);
        // Rows that expect no record are done here; going on would use a null pointer.
        if (!skill) continue;
        EXPECT_EQ(skill->Id, c.id);
        EXPECT_EQ(skill->Type, c.type);
        EXPECT_FLOAT_EQ(skill->Cooldown, c.cooldown);
    }
}

// The defaults are what a condition holds for missing keys: empty id, type 0, quantity 1.
struct ConditionCase {
    const char* text;
    bool read;
    std::optional<std::string> id = "";
    int type = 0;
    int quantity = 1;
};

TEST(Records, WinConditionReading) {
    // A missing quantity stays 1, but one that is present and unreadable becomes 0, as with "ten"
    // or the bare number 5. Nothing is read from an empty map, an array, broken text, or a tag
    // that holds no filled map.
    const ConditionCase cases[] = {
        {R"({"type":"3","qty":"120"})", true, "", 3, 120},
        {R"({"id":"c1","type":"4","qty":"5"})", true, "c1", 4, 5},
        {R"({"win_cond":{"id":"c1","type":"4","qty":"5"}})", true, "c1", 4, 5},
        {R"({"qty":"ten"})", true, "", 0, 0},
        {R"({"type":"x"})", true, "", 0, 1},
        {R"({"type":4,"qty":5})", true, "", 0, 0},
        {R"({"id":"c1"})", true, "c1", 0, 1},
        // An id that is not text is none, not the empty one of a record without the key.
        {R"({"id":7})", true, std::nullopt, 0, 1},
        {R"({"win_cond":"x"})", false},
        {R"({"win_cond":{}})", false},
        {R"({})", false},
        {R"([{"qty":"1"}])", false},
        {R"({"type":"3")", false},
        {"", false},
    };
    for (const auto& c : cases) {
        auto condition = WinConditionData().Deserialize(std::string(c.text));
        ASSERT_EQ(condition != nullptr, c.read) << c.text;
        if (!condition) continue;
        EXPECT_EQ(condition->Id, c.id) << c.text;
        EXPECT_EQ(condition->Type, c.type) << c.text;
        EXPECT_EQ(condition->Quantity, c.quantity) << c.text;
    }
}

TEST(Records, LoseConditionReadsUnderItsOwnTag) {
    auto wrapped = LoseConditionData().Deserialize(R"({"lose_cond":{"type":"2","qty":"30"}})"s);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->Type, 2);
    EXPECT_EQ(wrapped->Quantity, 30);
    // The win condition's tag is just another key here.
    auto other = LoseConditionData().Deserialize(R"({"win_cond":{"type":"2"}})"s);
    // The map has an entry, so a record is read, but it has no "type" of its own and the inner 2
    // is ignored.
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Type, 0);
}

TEST(Records, TeamKeepsNoListApartFromAnEmptyOne) {
    // Some unrelated key is needed: it makes the map non-empty, so a record is read at all and its
    // list can be seen to be none.
    auto without = TeamData().Deserialize(R"({"x":"1"})"s);
    ASSERT_TRUE(without);
    EXPECT_EQ(without->Team, std::nullopt);
    EXPECT_EQ(without->Serialize(), "{}");
    EXPECT_EQ(TeamData().Deserialize("{}"s), nullptr);
    // The bare 3 is not text and is dropped, leaving two members.
    auto wrapped = TeamData().Deserialize(R"({"teamdata":{"team":["Pyrokin",3,"Dashrex"]}})"s);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->Team, (std::vector<std::string>{"Pyrokin", "Dashrex"}));
}

TEST(Records, SettingsReading) {
    // A missing switch reads as off, although a new settings record starts with it on. Stored
    // settings that lack a key therefore turn that option off.
    auto missingMusic = GameSettings().Deserialize(R"({"snd":"True","ntf":"True","chm":"True"})"s);
    ASSERT_TRUE(missingMusic);
    EXPECT_FALSE(missingMusic->MusicEnabled);
    EXPECT_TRUE(missingMusic->SoundEnabled);
    auto wrapped = GameSettings().Deserialize(R"({"game_settings":{"msc":"True"}})"s);
    ASSERT_TRUE(wrapped);
    EXPECT_TRUE(wrapped->MusicEnabled);
    EXPECT_FALSE(wrapped->ChildMode);
    EXPECT_EQ(GameSettings().Deserialize(R"({"game_settings":{}})"s), nullptr);
    EXPECT_EQ(GameSettings().Deserialize("{}"s), nullptr);
}

TEST(Records, AchievementTakesCommonFieldsFromUnderItsTagAndItsOwnFromOutside) {
    // Unlike the plain records, this kind accepts an empty map and keeps its defaults.
    auto empty = AchievementData().Deserialize(json::object());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Id, "");
    EXPECT_EQ(empty->Type, 0);

    // Both places hold all three keys with different values, so each result shows its source: id
    // "inner" from under the tag, type 2 and prize "out" from outside it.
    auto wrapped = AchievementData().Deserialize(
        R"({"achievement":{"id":"inner","type":"5","prizeid":"in"},"id":"outer","type":"2","prizeid":"out"})"s);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->Id, "inner");
    EXPECT_EQ(wrapped->Type, 2);
    EXPECT_EQ(wrapped->PrizeId, "out");
}

TEST(Records, CharacterListReadsOnlyTheStoredForm) {
    const char* bare = R"({"characters":[{"id":"Pyrokin"}]})";
    // The list needs two levels, a "characters" map that holds a "characters" array. One level is
    // not enough, and an empty array gives no list either.
    EXPECT_EQ(CharacterListData().Deserialize(std::string(bare)), nullptr);
    EXPECT_EQ(CharacterListData().Deserialize(R"({"characters":{"characters":[]}})"s), nullptr);

    // The 7 is skipped. The repeated id replaces the first character but keeps its place, so the
    // order is Pyrokin, Dashrex and the name is "second".
    auto list = CharacterListData().Deserialize(
        R"({"characters":{"characters":[{"id":"Pyrokin","name":"first"},7,{"id":"Dashrex"},{"id":"Pyrokin","name":"second"}]}})"s);
    ASSERT_TRUE(list);
    std::vector<std::string> ids;
    for (const auto& [id, character] : list->Characters) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Pyrokin", "Dashrex"}));
    ASSERT_TRUE(list->Characters.Find("Pyrokin"));
    EXPECT_EQ(list->Characters.Find("Pyrokin")->Name, "second");
}

// What each kind of record gives for text it cannot read: a plain record none, a record with
// the common fields its defaults, a list record none.
TEST(Records, BrokenTextByKindOfRecord) {
    const char* texts[] = {"", "{", R"({"team":["a")", "[1,2]", "\"text\"", "null", "garbage"};
    for (const char* text : texts) {
        std::string t = text;
        EXPECT_EQ(WinConditionData().Deserialize(t), nullptr) << text;
        EXPECT_EQ(TeamData().Deserialize(t), nullptr) << text;
        EXPECT_EQ(GameSettings().Deserialize(t), nullptr) << text;
        EXPECT_EQ(CharacterListData().Deserialize(t), nullptr) << text;
        EXPECT_EQ(ControllerConfigData().Deserialize(t), nullptr) << text;
        auto achievement = AchievementData().Deserialize(t);
        // Only empty text gives no achievement. The other texts give a default one, whose empty
        // texts are left out when it is written, so just the type remains.
        EXPECT_EQ(achievement == nullptr, t.empty()) << text;
        if (achievement) {
            EXPECT_EQ(achievement->Serialize(), R"({"type":"0"})") << text;
        }
    }
}

TEST(Records, RoundTripsKeepValuesAndRoundFloatsToSevenDigits) {
    // Description is left unset on purpose: it is not written, and must come back as empty text.
    AchievementData achievement;
    achievement.Id = R"(id "with" \ quotes)";
    achievement.Name = "n";
    achievement.ImagePath = "img";
    achievement.Type = -4;
    auto achievementBack = AchievementData().Deserialize(achievement.Serialize());
    ASSERT_TRUE(achievementBack);
    EXPECT_EQ(achievementBack->Id, achievement.Id);
    EXPECT_EQ(achievementBack->Name, "n");
    EXPECT_EQ(achievementBack->Description, "");
    EXPECT_EQ(achievementBack->ImagePath, "img");
    EXPECT_EQ(achievementBack->Type, -4);

    auto level = std::make_shared<CharacterLevelData>();
    level->Level = 3;
    // Neither number fits in seven digits: they are written as 0.3333333 and 1.234568E+07, and the
    // second reads back as 12345680.
    level->ExpToNextLevel = 1.f / 3.f;
    level->SkillRechargeTime = 12345678.f;
    CharacterData character;
    character.Id = "Pyrokin";
    character.Levels = std::vector{level};
    CharacterListData list;
    // The list gets its own copy, so later changes to the local character would not reach it.
    list.Characters.Set(character.Id, std::make_shared<CharacterData>(character));
    // Serialize gives only the inner map, and the reader insists on the outer tag, so the test
    // adds that itself.
    auto back = CharacterListData().Deserialize(R"({"characters":)" + list.Serialize() + "}");
    ASSERT_TRUE(back);
    auto characterBack = back->Characters.Find("Pyrokin");
    // The order of the checks matters: the character must exist and have a list before its size is
    // asked, and the size guards front() below.
    ASSERT_TRUE(characterBack && characterBack->Levels && characterBack->Levels->size() == 1);
    const auto& levelBack = *characterBack->Levels->front();
    EXPECT_EQ(levelBack.Level, 3);
    EXPECT_FLOAT_EQ(levelBack.ExpToNextLevel, 0.3333333f);
    EXPECT_FLOAT_EQ(levelBack.SkillRechargeTime, 12345680.f);
    EXPECT_EQ(levelBack.SkillId, "");

    TeamData team;
    team.Team = std::vector<std::string>{"a\"b", "c\\d"};
    auto teamBack = TeamData().Deserialize(team.Serialize());
    ASSERT_TRUE(teamBack);
    EXPECT_EQ(teamBack->Team, team.Team);
}

TEST(Records, ControllerConfigurationReadsItsIdOnly) {
    // "canjump" is in the text but is not taken over, so the flag stays false.
    auto wrapped = ControllerConfigData().Deserialize(
        R"({"controllerconfigdata":{"id":"Pyrokin","canjump":"True"}})"s);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->ControllerId, "Pyrokin");
    EXPECT_FALSE(wrapped->CanJump);
    // Once the tag is there, the outer id is not used as a fallback, even though the tag holds no
    // map. The result is a record with an empty id, not null.
    auto notAMap = ControllerConfigData().Deserialize(R"({"controllerconfigdata":3,"id":"x"})"s);
    ASSERT_TRUE(notAMap);
    EXPECT_EQ(notAMap->ControllerId, "");
}

// Characters order by id, ordinally, and stand after anything that is not a named character;
// level records order by level number.
TEST(Records, CharactersCompareByIdAndLevelRecordsByLevel) {
    // Only the sign is compared, so a CompareTo that returns 5 or 1 passes alike.
    auto sign = [](int value) { return (value > 0) - (value < 0); };
    CharacterData aquaryx, buzzmire, upper, unnamed;
    aquaryx.Id = "aquaryx";
    buzzmire.Id = "buzzmire";
    upper.Id = "Zorg";
    // The first keeps the level 1 of a new record, so it stands below level 2.
    CharacterLevelData first, second;
    second.Level = 2;
    TeamData team;
    struct Case {
        const char* name;
        int compared;
        int expected;
    };
    // "Zorg" comes before "aquaryx" because capitals have lower character codes. When the other
    // side is null, another kind of record or without an id, the result is positive. That holds
    // for two unnamed characters too, so they never compare as equal, not even one with itself.
    const Case cases[] = {
        {"earlier id", aquaryx.CompareTo(&buzzmire), -1},
        {"later id", buzzmire.CompareTo(&aquaryx), 1},
        {"same id", aquaryx.CompareTo(&aquaryx), 0},
        {"capitals come first", upper.CompareTo(&aquaryx), -1},
        {"no other", aquaryx.CompareTo(nullptr), 1},
        {"other is not a character", aquaryx.CompareTo(&team), 1},
        {"other has no id", aquaryx.CompareTo(&unnamed), 1},
        {"this has no id", unnamed.CompareTo(&aquaryx), -1},
        {"neither has an id", unnamed.CompareTo(&unnamed), 1},
        {"lower level", first.CompareTo(&second), -1},
        {"higher level", second.CompareTo(&first), 1},
        {"same level", first.CompareTo(&first), 0},
        {"level against a character", second.CompareTo(&aquaryx), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sign(c.compared), c.expected);
    }
}

TEST(Records, ACharacterGivesItsFirstRecordOfALevel) {
    // The list holds level 2 twice and a number among the objects. The number is skipped and the
    // earlier level 2 is found, with attack 5 and not 9.
    auto character = CharacterData().Deserialize(
        R"({"id":"Pyrokin","levels":[{"level":"2","attack":"5"},7,{"attack":"3"},{"level":"2","attack":"9"}]})"s);
    ASSERT_TRUE(character);
    ASSERT_TRUE(character->GetLevelData(2));
    EXPECT_EQ(character->GetLevelData(2)->Attack, 5);
    // A level object without "level" is level 0.
    ASSERT_TRUE(character->GetLevelData(0));
    EXPECT_EQ(character->GetLevelData(0)->Attack, 3);
    // A level that is not in the list gives null, not the nearest one.
    EXPECT_EQ(character->GetLevelData(1), nullptr);

    auto withoutLevels = CharacterData().Deserialize(R"({"id":"Pyrokin"})"s);
    ASSERT_TRUE(withoutLevels);
    // Without a "levels" key there is no list at all, and the lookup must cope with that.
    EXPECT_EQ(withoutLevels->GetLevelData(0), nullptr);
    CharacterData built;
    // A new character already has an empty list, so it can be filled directly. The null entry must
    // be stepped over to reach the new record, whose level is 1.
    built.Levels->push_back(nullptr);
    built.Levels->push_back(std::make_shared<CharacterLevelData>());
    EXPECT_EQ(built.GetLevelData(1), built.Levels->back());
}

TEST(Records, CharacterProgressionKeepsItsIdAndLevels) {
    CharacterProgressionData progression;
    progression.CharacterId = "Dashrex";
    auto level = std::make_shared<CharacterLevelData>();
    level->Level = 2;
    level->SkillId = "DashSkill";
    progression.Levels = std::vector{level};
    const std::string text = progression.Serialize();
    // The key "charecterid" and the tag "cprogresiondata" are part of the stored form exactly as
    // spelled; changing them would leave saved text unreadable. Fields that were not set are
    // written as 1.
    EXPECT_EQ(
        text,
        R"({"charecterid":"Dashrex","levels":[{"level":"2","exp":"1","attack":"1","defense":"1","skillRechargeTime":"1","skill":"DashSkill"}]})");
    // Serialize leaves out the tag, so it is put round the text here.
    auto back = CharacterProgressionData().Deserialize(R"({"cprogresiondata":)" + text + "}");
    ASSERT_TRUE(back && back->Levels && back->Levels->size() == 1);
    EXPECT_EQ(back->CharacterId, "Dashrex");
    EXPECT_EQ(back->Levels->front()->SkillId, "DashSkill");
    // A tag that holds no map reads every key as missing.
    auto notAMap = CharacterProgressionData().Deserialize(R"({"cprogresiondata":5})"s);
    ASSERT_TRUE(notAMap);
    EXPECT_EQ(notAMap->CharacterId, "");
    EXPECT_FALSE(notAMap->Levels.has_value());
    EXPECT_EQ(CharacterProgressionData().Deserialize("{}"s), nullptr);
}

TEST(Records, PlayerProgressReadsAndWritesOnlyItsId) {
    PlayerProgressData progress;
    progress.UserId = "u1";
    // The level result is there only to show that it is left out of the text. The stored text
    // further down carries one too, and it is not read.
    auto result = std::make_shared<PlayerLevelData>();
    result->Id = "LVL_0001";
    result->Stars = 3;
    progress.Levels.Set(result->Id, result);
    EXPECT_EQ(progress.Serialize(), R"({"id":"u1"})");
    auto back = PlayerProgressData().Deserialize(
        R"({"player_data":{"id":"u2","levels":[{"id":"LVL_0001","stars":"3"}]}})"s);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UserId, "u2");
    EXPECT_TRUE(back->Levels.empty());
    // The tag must hold a map; text there gives no record.
    EXPECT_EQ(PlayerProgressData().Deserialize(R"({"player_data":"u2"})"s), nullptr);
}

}  // namespace
}  // namespace PlexaRunnerEngine
