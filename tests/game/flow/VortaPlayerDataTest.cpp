/*
 * Pins down the text form of the player record: what is read from JSON, what is written back, and
 * what happens to keys that are missing or do not read. Most tests pass a literal through Read and
 * look at the fields, or at the text Serialize makes of them. Values are stored as quoted strings,
 * lists that are absent stay unset, and balances must survive a round trip to the last coin. The
 * final test applies the same reader to the packaged record that new players start from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "game/flow/VortaPlayerData.h"
#include "platform/core/Resources.h"
#include "platform/log/Log.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::PlayerData;

// Deserialize acts as a factory here: it is called on a throwaway object and the result is cast
// down to the game's type. The pointer is null when the text gives no record, so tests that expect
// one assert it before use.
std::shared_ptr<VortaPlayerData> Read(const std::string& text) {
    return std::dynamic_pointer_cast<VortaPlayerData>(VortaPlayerData().Deserialize(text));
}

TEST(VortaPlayerData, WrittenRecordReadsBackWhole) {
    auto player = Read(
        R"({"player":{"id":"p1","s_coins":"250","h_coins":"3","lives":"2","team":["Pyrokin","Quadrox"],)"
        R"("chars":[{"id":"Pyrokin","level":"2","exp":"7.5","inventory":["Coin1"]}],)"
        R"("achivs":[{"id":"first","date":"01/02/2026 10:00:00"}],)"
        R"("inv":[{"id":"Coin1","gameid":"Coin1","usages":"2","equip":"True"}],)"
        R"("boosters":[{"id":"Shield","amount":"4"}],)"
        R"("levels":[{"id":"LVL_0001","score":"900","stars":"2","times_played":"3","unlockedstars":["True","False","True"]}],)"
        R"("shiftcore":{"level":"3","exp":"12.5"}}})");
    ASSERT_TRUE(player && player->Shiftcore);
    EXPECT_EQ(player->Shiftcore->Level, 3);
    EXPECT_FLOAT_EQ(player->Shiftcore->Exp, 12.5f);
    EXPECT_EQ((*player->Levels)[0]->UnlockedStars, (std::vector<bool>{true, false, true}));

    // The input was wrapped in "player", the output is not. Reading that bare form again and
    // writing it must give the same text, so repeated saves do not drift.
    const std::string text = player->Serialize();
    EXPECT_EQ(
        text,
        R"({"id":"p1","s_coins":"250","h_coins":"3","lives":"2","team":["Pyrokin","Quadrox"],)"
        R"("chars":[{"id":"Pyrokin","level":"2","exp":"7.5","inventory":["Coin1"]}],)"
        R"("achivs":[{"id":"first","date":"01/02/2026 10:00:00"}],)"
        R"("inv":[{"id":"Coin1","gameid":"Coin1","usages":"2","equip":"True"}],)"
        R"("boosters":[{"id":"Shield","amount":"4"}],)"
        R"("levels":[{"id":"LVL_0001","score":"900","stars":"2","times_played":"3","unlockedstars":["True","False","True"]}],)"
        R"("shiftcore":{"level":"3","exp":"12.5"}})");
    EXPECT_EQ(Read(text)->Serialize(), text);

    VortaPlayerData fresh;
    // The three balances are written even at zero, whereas an unset id, list or device leaves no
    // key at all.
    EXPECT_EQ(fresh.Serialize(), R"({"s_coins":"0","h_coins":"0","lives":"0"})");
    PlayerData framework;
    // Given another record, Serialize writes that one and not the object it is called on.
    EXPECT_EQ(fresh.Serialize(&framework), framework.Serialize());
}

TEST(VortaPlayerData, ElementsFollowTheirOwnMissingKeyRules) {
    auto player = Read(R"({"chars":[{"id":"Mechlin"},{}],"inv":[{"id":"Exp1"},{}],"achivs":[{}],)"
                       R"("boosters":[{}],"levels":[{},{"id":"LVL_0002"}]})");
    ASSERT_TRUE(player);
    // An empty element is dropped from chars, boosters and levels, but kept in inv and achivs.
    ASSERT_EQ(player->Characters->size(), 1u);
    EXPECT_EQ((*player->Characters)[0]->Level, 0);
    EXPECT_FALSE((*player->Characters)[0]->Inventory);
    ASSERT_EQ(player->Inventory->size(), 2u);
    // An item with an id but no usages reads as 0, while the wholly empty element after it reads
    // as 1.
    EXPECT_EQ((*player->Inventory)[0]->MaxUsages, 0);
    EXPECT_EQ((*player->Inventory)[1]->MaxUsages, 1);
    EXPECT_EQ(player->Achievements->size(), 1u);
    EXPECT_TRUE(player->Boosters->empty());
    ASSERT_EQ(player->Levels->size(), 1u);
    EXPECT_TRUE((*player->Levels)[0]->UnlockedStars.empty());
    EXPECT_FALSE(player->Team);
    EXPECT_FALSE(player->Shiftcore);
    // A level built in code starts at 1, unlike the character above, whose missing level read as
    // 0.
    EXPECT_EQ(PlexaRunnerEngine::PlayerCharacterLevelData().Level, 1);

    // Bare numbers are not read, a wrapper or none reads the same, and only JSON text fails.
    EXPECT_FLOAT_EQ(Read(R"({"s_coins":50})")->SoftCoins, 0.f);
    EXPECT_EQ(Read(R"({"player":{"lives":"2"}})")->Serialize(),
              Read(R"({"lives":"2"})")->Serialize());
    EXPECT_TRUE(Read("{}"));
    EXPECT_TRUE(Read(R"({"player":7})"));
    // An array at the root gives null just as broken text does. An object gives a record even when
    // its "player" is a number.
    EXPECT_FALSE(Read("not a record"));
    EXPECT_FALSE(Read("[1]"));
}

TEST(VortaPlayerData, BalancesAreWholeCountsThatStayExact) {
    struct Case {
        const char* stored;
        double coins;
        const char* written;
    };
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so it shows that balances
    // are kept as doubles. A comma between digits is accepted when reading and gone when written:
    // "2,500" becomes "2500".
    const Case cases[] = {
        {"1250", 1250, "1250"},
        {"16777217", 16777217, "16777217"},
        {"123456789012", 123456789012, "123456789012"},
        {"2,500", 2500, "2500"},
        {"1E+20", 1e20, "1E+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto player = Read(std::string(R"({"player":{"s_coins":")") + c.stored + R"("}})");
        ASSERT_TRUE(player);
        EXPECT_EQ(player->SoftCoins, c.coins);
        // The closing quote is part of the search, so "1250" cannot match the start of a longer
        // number.
        EXPECT_NE(player->Serialize().find(std::string(R"("s_coins":")") + c.written + '"'),
                  std::string::npos);
    }
    auto player = Read(R"({"s_coins":"16777216"})");
    // In float arithmetic 16777216 + 1 would round back to 16777216 and the coin would be lost.
    player->SoftCoins += 1.f;
    EXPECT_EQ(Read(player->Serialize())->SoftCoins, 16777217.0);
}

TEST(VortaPlayerData, AnUnreadableBalanceIsHeardAndTheRestOfTheRecordKept) {
    platform::LogCapture log;
    auto player =
        Read(R"({"player":{"s_coins":"lots","h_coins":[3],"lives":"2","team":["Quadrox"]}})");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->SoftCoins, 0);
    EXPECT_EQ(player->HardCoins, 0);
    EXPECT_FLOAT_EQ(player->Lives, 2.f);
    EXPECT_EQ(player->Team, (std::vector<std::string>{"Quadrox"}));
    EXPECT_EQ(log.Count("[PlayerData] The stored \"s_coins\" does not read"), 1);
    EXPECT_EQ(log.Count("[PlayerData] The stored \"h_coins\" does not read"), 1);

    // The counterpart: balances that read properly must log nothing.
    log.Clear();
    Read(R"({"player":{"s_coins":"40","h_coins":"2"}})");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(VortaPlayerData, PackagedSeedHoldsWhatTheGameOnlyIncrements) {
    platform::testing::TestWorld world;
    auto seed = Read(platform::Resources::LoadText("GameData/playerdata").value_or(""));
    ASSERT_TRUE(seed && seed->Shiftcore);
    EXPECT_EQ(seed->Shiftcore->Level, 1);
    ASSERT_TRUE(seed->Characters && seed->Inventory && seed->Boosters && seed->Team);
    EXPECT_EQ(seed->Characters->size(), 12u);
    // A character without a level would read as 0, so the seed has to spell out the 1.
    for (const auto& character : *seed->Characters)
        EXPECT_EQ(character->Level, 1) << character->CharacterId;
    EXPECT_EQ(seed->Inventory->size(), 20u);
    // The reader keeps items that have no id, so the count of 20 alone would not reveal one.
    for (const auto& item : *seed->Inventory) EXPECT_FALSE(item->Id.empty());
    EXPECT_EQ(seed->Team->size(), 3u);
    EXPECT_EQ(seed->Boosters->size(), 3u);
}

}  // namespace
}  // namespace Vorta
