/*
 * Exercises the player manager against stored preferences: how a profile is loaded, seeded or
 * recovered, and how each change to it reaches storage. A ProfileScene supplies the world,
 * optionally with a stored record; Players() gives the manager, Stored() reads the saved record
 * back, and Restart() makes the manager load again. The recovery tests depend on the order of
 * flushes, since a flush turns the file before it into the previous copy. Later tests cover team
 * repair, level results, lives, equipment and upgrades, using the character, config, level,
 * language and device managers alongside.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/ProfileScene.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/progression/ShiftcoreListData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/track/VortaLevelManager.h"
#include "platform/core/Resources.h"
#include "platform/storage/Prefs.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::PlayerLevelData;
using Team = std::vector<std::string>;
using testing::ProfileScene;

// The number of plays is the caller's to supply; a replay has to pass the next count itself.
std::shared_ptr<PlayerLevelData> Result(const std::string& id, int stars, float score,
                                        int timesPlayed) {
    auto level = std::make_shared<PlayerLevelData>();
    level->Id = id;
    level->Stars = stars;
    level->Score = score;
    level->TimesPlayed = timesPlayed;
    return level;
}

TEST(VortaPlayerManager, AFreshProfileIsTheSeedAndIsStoredAtOnce) {
    ProfileScene scene;
    VortaPlayerManager* players = scene.Players();

    ASSERT_TRUE(players->IsInitialized && players->VortaPlayer());
    EXPECT_EQ(players->Player(), players->VortaPlayer());
    auto stored = scene.Stored();
    ASSERT_TRUE(stored && stored->Shiftcore);
    // No change has been made yet, so the match shows that loading alone writes the seed to
    // storage.
    EXPECT_EQ(stored->Serialize(), players->VortaPlayer()->Serialize());
    EXPECT_EQ(stored->Inventory->size(), 20u);
    EXPECT_EQ(stored->Shiftcore->Level, 1);
}

TEST(VortaPlayerManager, AnUnreadableStoredRecordIsKeptAsideAndTheSeedTakesItsPlace) {
    // Texts that parse but hold no player count as unreadable too: read, they would be a
    // player with nothing, saved over the stored one.
    for (const std::string& corrupt :
         {std::string("{\"player\":{\"s_coins\":\"9"), std::string("[]"), std::string("{}"),
          std::string("{\"player\":[]}"), std::string("{\"player\":{}}")}) {
        SCOPED_TRACE(corrupt);
        ProfileScene scene(corrupt);
        VortaPlayerManager* players = scene.Players();

        // The damaged text is kept unchanged under its own key before the seed replaces it under
        // the player's key, so nothing of the old record is lost.
        EXPECT_EQ(platform::Prefs::GetString("player.unreadable"), corrupt);
        ASSERT_TRUE(scene.Stored());
        EXPECT_EQ(scene.Stored()->Inventory->size(), 20u);
        // The seed's 100 coins show that a new player has started; a record read from these texts
        // would hold 0.
        EXPECT_FLOAT_EQ(players->Player()->SoftCoins, 100.f);
        EXPECT_EQ(
            scene.world.log().Count("[VortaPlayerManager] The stored player record does not read"),
            1);
    }
}

// The preferences fall back on their previous copy when the file is corrupt: the game then
// reads the player saved there, not a new one, as the coins tell.
TEST(VortaPlayerManager, ACorruptPreferencesFileGivesBackThePlayerOfItsPreviousCopy) {
    ProfileScene scene;
    VortaPlayerManager* players = scene.Players();
    // Taken before any coins are added, so the expectation follows the seed: with 100 coins it is
    // 250 after the recovery.
    const float newPlayersCoins = players->Player()->SoftCoins;
    players->AddCoins(150);
    platform::Prefs::Flush();
    players->AddCoins(50);
    // The second flush makes the file holding +150 the previous copy, while the current file holds
    // +200. The two amounts differ so that the final balance tells which file was read.
    platform::Prefs::Flush();
    platform::Prefs::Close();
    // Written after Close, so the cut-off JSON is what the next Open finds on disk.
    std::ofstream(scene.world.dataFolder() / "prefs.json") << R"({"string": {"player": )";

    platform::Prefs::Open(scene.world.dataFolder());
    // The manager pointer stays usable across a restart; it is the record behind it that is loaded
    // anew.
    scene.Restart();
    EXPECT_FLOAT_EQ(players->Player()->SoftCoins, newPlayersCoins + 150.f);
}

// A readable preferences file whose player record alone is damaged: the previous copy still
// holds the player, and the saves of this run must not rotate that copy away.
TEST(VortaPlayerManager, AnUnreadableRecordIsRecoveredFromThePreviousCopyWhichTheRunKeeps) {
    ProfileScene scene;
    VortaPlayerManager* players = scene.Players();
    const float newPlayersCoins = players->Player()->SoftCoins;
    players->AddCoins(150);
    platform::Prefs::Flush();
    // After this flush the current file is sound JSON with an empty player record, and the
    // previous copy holds the player with +150.
    platform::Prefs::SetString(ProfileScene::PLAYER_PREF, "{}");
    platform::Prefs::Flush();
    const std::optional<std::string> good =
        platform::Prefs::GetPreviousString(ProfileScene::PLAYER_PREF);
    ASSERT_TRUE(good);

    scene.Restart();
    EXPECT_FLOAT_EQ(players->Player()->SoftCoins, newPlayersCoins + 150.f);
    EXPECT_EQ(platform::Prefs::GetString("player.unreadable"), "{}");
    // Two changes and two flushes, since ordinary rotation would first move the file with "{}"
    // into the previous copy and then the recovered one. Neither may happen, so the copy must
    // still equal the text taken before the restart.
    players->AddCoins(1);
    platform::Prefs::Flush();
    players->AddCoins(1);
    platform::Prefs::Flush();
    EXPECT_EQ(platform::Prefs::GetPreviousString(ProfileScene::PLAYER_PREF), good);
    EXPECT_EQ(scene.world.log().Count("previous preferences copy's player record"), 1);
}

// With no readable record anywhere the seed takes over, and the previous copy (perhaps the
// only trace of the player) outlives this run's saves.
TEST(VortaPlayerManager, ASeedRestartLeavesThePreviousCopyAsItWas) {
    ProfileScene scene;
    scene.Players();
    // Two different unreadable texts are flushed in turn, which puts "[1]" in the previous copy
    // and the other in the current file. Being different, they show later whether the copy was
    // rotated.
    platform::Prefs::SetString(ProfileScene::PLAYER_PREF, "[1]");
    platform::Prefs::Flush();
    platform::Prefs::SetString(ProfileScene::PLAYER_PREF, "{\"player\":[]}");
    platform::Prefs::Flush();
    ASSERT_EQ(platform::Prefs::GetPreviousString(ProfileScene::PLAYER_PREF), "[1]");

    scene.Restart();
    VortaPlayerManager* players = VortaPlayerManager::Instance();
    EXPECT_FLOAT_EQ(players->Player()->SoftCoins, 100.f);
    players->AddCoins(5);
    platform::Prefs::Flush();
    EXPECT_EQ(platform::Prefs::GetPreviousString(ProfileScene::PLAYER_PREF), "[1]");
    EXPECT_EQ(scene.world.log().Count("Started again from the packaged player record"), 1);
}

// Each entry pairs a change with a check that runs twice: on the stored record straight after the
// change, then on the manager's own record after a restart. The first catches a change that is
// never saved, the second one that does not load again. Each entry gets its own scene, so its
// figures start from the seed.
TEST(VortaPlayerManager, EveryChangeIsStoredAndSurvivesARestart) {
    struct Change {
        const char* name;
        std::function<void(VortaPlayerManager&)> apply;
        std::function<void(const VortaPlayerData&)> check;
    };
    const std::vector<Change> changes = {
        {"coins",
         [](auto& p) {
             // From the seed's 100 coins: 100 + 40 - 15 = 125.
             p.AddCoins(40);
             p.RemoveCoins(15);
         },
         [](const auto& r) { EXPECT_FLOAT_EQ(r.SoftCoins, 125.f); }},
        {"coins never below zero",
         [](auto& p) {
             // Asking for more than the balance, 500 from 100, empties it instead of failing or
             // going negative.
             p.RemoveCoins(500);
             p.RemoveHardCoins(1);
         },
         [](const auto& r) {
             EXPECT_FLOAT_EQ(r.SoftCoins, 0.f);
             EXPECT_FLOAT_EQ(r.HardCoins, 0.f);
         }},
        {"hard coins", [](auto& p) { p.AddHardCoins(7); },
         [](const auto& r) { EXPECT_FLOAT_EQ(r.HardCoins, 7.f); }},
        {"lives",
         [](auto& p) {
             // The result of 4 rests on a seed with 3 lives: 3 + 2 - 1.
             p.AddLives(2);
             p.LoseLives(1);
         },
         [](const auto& r) { EXPECT_FLOAT_EQ(r.Lives, 4.f); }},
        {"team",
         [](auto& p) {
             p.SetTeam({"Mechlin", "Aquaryx", "Micronis"});
         },
         [](const auto& r) {
             EXPECT_EQ(*r.Team, (Team{"Mechlin", "Aquaryx", "Micronis"}));
         }},
        {"character experience",
         [](auto&) { VortaCharacterManager::Instance()->AddExperience(50, "Pyrokin"); },
         [](const auto& r) { EXPECT_FLOAT_EQ((*r.Characters)[3]->Exp, 50.f); }},
        {"equipped item",
         [](auto& p) {
             // Adding Coin2 brings its usages to 1 and equipping spends that one, so the item
             // moves from the inventory to the character. The indexes in these checks are places
             // in the seed's lists: Pyrokin is character 3 and Coin2 item 13, so reordering the
             // seed breaks them.
             p.AddCollectibleItem("Coin2");
             p.EquipItemsToPlayerCharacter("Pyrokin", "Coin2");
         },
         [](const auto& r) {
             EXPECT_EQ(*(*r.Characters)[3]->Inventory, Team{"Coin2"});
             EXPECT_EQ((*r.Inventory)[13]->MaxUsages, 0);
         }},
        {"inventory",
         [](auto& p) {
             // Adding an item already listed raises the count of its entry.
             p.AddCollectibleItem("Exp3");
             p.AddCollectibleItem("Exp3");
         },
         [](const auto& r) { EXPECT_EQ((*r.Inventory)[10]->MaxUsages, 2); }},
        {"boosters",
         [](auto& p) {
             p.AddBooster("Shield");
             p.RemovePlayerBooster("CoinMagnet");
             p.RemovePlayerBooster("CoinMagnet");
         },
         [](const auto& r) {
             EXPECT_EQ((*r.Boosters)[0]->Amount, 2);
             EXPECT_EQ((*r.Boosters)[2]->Amount, 0);
         }},
        {"level result", [](auto& p) { p.AddCompleteLevel(Result("LVL_0001", 2, 300, 1)); },
         [](const auto& r) { EXPECT_EQ((*r.Levels)[0]->Stars, 2); }},
        {"achievement",
         [](auto& p) {
             // Saving the same achievement twice must leave one entry.
             p.SaveCompletedArchievement("runner");
             p.SaveCompletedArchievement("runner");
         },
         [](const auto& r) { EXPECT_EQ(r.Achievements->size(), 1u); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ProfileScene scene;
        VortaPlayerManager* players = scene.Players();
        change.apply(*players);
        ASSERT_TRUE(scene.Stored());
        change.check(*scene.Stored());
        scene.Restart();
        change.check(*players->VortaPlayer());
    }
}

// GetTeam does more than read: it drops members the config disables, fills up to three from the
// catalogue in order, and stores the result. In the first case Quadrox goes, Pyrokin and Mechlin
// move up, and Crystallor, the first one free, is appended. An alien the config does not list
// counts as enabled, which is why "[]" still fills a team.
TEST(VortaPlayerManager, TheTeamIsRepairedFromTheConfiguredAliens) {
    struct Case {
        const char* name;
        Team stored;
        const char* aliens;
        Team expected;
    };
    const std::vector<Case> cases = {
        {"a disabled member is replaced",
         {"Quadrox", "Pyrokin", "Mechlin"},
         R"([{"id":"Quadrox","enabled":"False"}])",
         {"Pyrokin", "Mechlin", "Crystallor"}},
        {"an empty team takes the first three", {}, "[]", {"Crystallor", "Pyrokin", "Quadrox"}},
        {"disabled ones are skipped when filling",
         {"Micronis"},
         R"([{"id":"Crystallor","enabled":"False"},{"id":"Pyrokin","enabled":"False"}])",
         {"Micronis", "Quadrox", "Dashrex"}},
        {"a full team stays",
         {"Aquaryx", "Mechlin", "Thornak"},
         "[]",
         {"Aquaryx", "Mechlin", "Thornak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileScene scene;
        VortaPlayerManager* players = scene.Players();
        players->SetTeam(c.stored);
        auto* config = VortaConfigManager::Instance();
        config->AliensConfig = std::make_shared<AliensConfigData>();
        config->AliensConfig->ParseJson(c.aliens);
        int changed = 0;
        // Subscribed after SetTeam, so that only what GetTeam does is counted. The repair is saved
        // but must not announce a team change.
        const int token = VortaPlayerManager::OnTeamChanged.Subscribe([&] { ++changed; });

        EXPECT_EQ(players->GetTeam(), c.expected);
        VortaPlayerManager::OnTeamChanged.Unsubscribe(token);
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(*scene.Stored()->Team, c.expected);
    }

    ProfileScene unconfigured;
    VortaPlayerManager* players = unconfigured.Players();
    players->SetTeam({"Mechlin"});
    // Without an aliens config there is nothing to repair from, so a team of one is returned as it
    // is, not filled up.
    EXPECT_EQ(players->GetTeam(), Team{"Mechlin"});
}

// Stars decide first and score only breaks a tie. Starting from 2 stars and 500 points, 2/400
// changes nothing, 2/600 raises the score, 3/10 wins despite its low score, and 1/9000 loses
// despite its high one. The number of plays moves on even when the result is not better.
TEST(VortaPlayerManager, TheBetterResultIsKeptAndEveryPlayCounts) {
    ProfileScene scene;
    VortaPlayerManager* players = scene.Players();
    std::vector<std::string> completed;
    const int token = VortaPlayerManager::OnLevelCompleted.Subscribe(
        [&](std::string id) { completed.push_back(id); });
    players->AddCompleteLevel(Result("LVL_0003", 2, 500, 1));
    players->AddCompleteLevel(Result("LVL_0001", 1, 100, 1));

    struct Replay {
        int stars;
        float score;
        int expectedStars;
        float expectedScore;
    };
    // Starts at 1 for the LVL_0003 result added above, so the first replay is play 2.
    int played = 1;
    for (const Replay& r : std::vector<Replay>{
             {2, 400, 2, 500}, {2, 600, 2, 600}, {3, 10, 3, 10}, {1, 9000, 3, 10}}) {
        SCOPED_TRACE(r.score);
        players->AddCompleteLevel(Result("LVL_0003", r.stars, r.score, ++played));
        const auto record = scene.Stored();
        ASSERT_TRUE(record && record->Levels);
        const auto& stored = *record->Levels;
        // Looked up by id, so the check does not depend on where the manager keeps the entry in
        // its list.
        auto entry =
            std::find_if(stored.begin(), stored.end(), [](auto& e) { return e->Id == "LVL_0003"; });
        ASSERT_NE(entry, stored.end());
        EXPECT_EQ((*entry)->Stars, r.expectedStars);
        EXPECT_FLOAT_EQ((*entry)->Score, r.expectedScore);
        EXPECT_EQ((*entry)->TimesPlayed, played);
    }
    VortaPlayerManager::OnLevelCompleted.Unsubscribe(token);
    // Two first results and four replays: completion is announced for worse results too.
    EXPECT_EQ(completed.size(), 6u);
    EXPECT_EQ(players->StartsCollectedOnLevel("LVL_0003"), 3);
    // The early level was improved last, yet the highest level reached is the answer.
    players->AddCompleteLevel(Result("LVL_0001", 3, 100, 2));
    EXPECT_EQ(players->MaxLevelUnlocked(), "LVL_0003");
    // LVL_0001 is last in the list, so MaxLevelUnlocked cannot simply take the final entry.
    EXPECT_EQ(players->Player()->Levels->back()->Id, "LVL_0001");

    // Stars by chapter count the catalogue's levels only.
    players->AddCompleteLevel(Result("LVL_9999", 3, 1, 1));
    VortaLevelManager::Instance()->Init(true);
    // 3 stars from LVL_0003 and 3 from LVL_0001; the 3 of LVL_9999 are left out because the
    // catalogue has no such level. An unknown chapter gives 0.
    EXPECT_EQ(players->GetStartsFromAdventure(0), 6);
    EXPECT_EQ(players->GetStartsFromAdventure(7), 0);
}

TEST(VortaPlayerManager, SpareLivesAreLostAndRestoredOnlyWhenTheyCan) {
    ProfileScene scene(R"({"player":{"lives":"1"}})");
    VortaPlayerManager* players = scene.Players();
    std::vector<int> lost;
    const int token = VortaPlayerManager::OnLivesLost.Subscribe([&](int n) { lost.push_back(n); });

    // The first call takes the only life and reports 1; the second finds none and must stay
    // silent. Likewise the second restore leaves 3 lives, not 6.
    players->LoseLives(1);
    players->LoseLives(1);
    players->RestoreLives(3);
    players->RestoreLives(3);
    VortaPlayerManager::OnLivesLost.Unsubscribe(token);

    EXPECT_EQ(lost, std::vector<int>{1});
    EXPECT_FLOAT_EQ(scene.Stored()->Lives, 3.f);
}

TEST(VortaPlayerManager, EquippingSwapsItemsAndUnequippingOnlyReturnsWhatIsHeld) {
    ProfileScene scene;
    VortaPlayerManager* players = scene.Players();
    players->AddCollectibleItem("Attack1");
    players->AddCollectibleItem("Defense1");
    // These are the manager's own entries, not copies, so the usages checked below follow each
    // later call without fetching them again.
    auto attack = players->GetItemInventory("Attack1");
    auto defense = players->GetItemInventory("Defense1");

    players->EquipItemsToPlayerCharacter("Thornak", "Attack1");
    // A character holds one item here: equipping Defense1 returns Attack1 to the inventory, taking
    // it from 0 to 1, and spends Defense1.
    players->EquipItemsToPlayerCharacter("Thornak", "Defense1");
    EXPECT_EQ(attack->MaxUsages, 1);
    EXPECT_EQ(defense->MaxUsages, 0);
    EXPECT_EQ(*players->GetPlayerCharacter("Thornak")->Inventory, Team{"Defense1"});

    // Thornak no longer holds Attack1, and Ghost is no character. Returning an item in either case
    // would create one from nothing, with Attack1 at 2 or Defense1 at 1.
    players->UnEquipItemsToPlayerCharacter("Thornak", "Attack1");
    players->UnEquipItemsToPlayerCharacter("Ghost", "Defense1");
    EXPECT_EQ(attack->MaxUsages, 1);
    EXPECT_EQ(defense->MaxUsages, 0);
    EXPECT_FALSE(players->GetPlayerCharacter("Ghost"));
    players->UnEquipItemsToPlayerCharacter("Thornak", "Defense1");
    EXPECT_EQ(scene.Stored()->Inventory->at(4)->MaxUsages, 1);
    // The list stays in place but empty, where a character read without an inventory has none at
    // all.
    EXPECT_TRUE(players->GetPlayerCharacter("Thornak")->Inventory->empty());
}

TEST(VortaPlayerManager, MissingCharacterEntriesComeFromTheCatalogue) {
    ProfileScene scene(R"({"player":{"chars":[{"id":"Pyrokin","level":"2","exp":"150"}]}})");
    VortaPlayerManager* players = scene.Players();

    // Loading filled in every character of the catalogue.
    auto stored = scene.Stored();
    ASSERT_EQ(stored->Characters->size(), 12u);
    auto mechlin = players->GetPlayerCharacter("Mechlin");
    ASSERT_TRUE(mechlin);
    EXPECT_EQ(mechlin->Level, 1);
    EXPECT_FLOAT_EQ(mechlin->Exp, 1.f);
    EXPECT_FALSE(players->GetPlayerCharacter("Nobody"));

    auto* characters = VortaCharacterManager::Instance();
    EXPECT_EQ(characters->GetActualLevelData("Pyrokin")->Level, 2);
    // GetLevelData counts from zero, so index 2 is level 3. With five levels the last index is 4,
    // and 5 or -1 gives null.
    EXPECT_EQ(characters->GetLevelData(2, "Pyrokin")->Level, 3);
    EXPECT_FALSE(characters->GetLevelData(5, "Pyrokin"));
    EXPECT_FALSE(characters->GetLevelData(-1, "Pyrokin"));
    EXPECT_EQ(characters->GetMaxCharacterLevel("Pyrokin"), 5);
    EXPECT_EQ(characters->GetMaxCharacterLevel(""), -1);

    // Level 2 needs 400 experience to go on.
    EXPECT_FALSE(players->CheckAlienReadyToUpgrade("Pyrokin"));
    // 150 stored + 250 = 400, exactly what is needed, so reaching the threshold is enough.
    // Experience alone does not raise the level, which stays at 2 until GoUpLevel is called.
    characters->AddExperience(250, "Pyrokin");
    EXPECT_EQ(players->GetPlayerCharacter("Pyrokin")->Level, 2);
    EXPECT_TRUE(players->CheckAlienReadyToUpgrade("Pyrokin"));
    players->SetTeam({"Mechlin", "Pyrokin"});
    // One ready member is enough for the team as a whole to report an upgrade.
    EXPECT_TRUE(players->AlienReadyToUpgrade());
    // Takes the data of the level to reach, not the current one, and starts its experience again
    // at 0. Pyrokin is still at the front because the characters filled in on loading come after
    // the stored ones.
    characters->GoUpLevel(characters->GetLevelData(2, "Pyrokin"), "Pyrokin");
    EXPECT_EQ(scene.Stored()->Characters->front()->Level, 3);
    EXPECT_FLOAT_EQ(scene.Stored()->Characters->front()->Exp, 0.f);
    EXPECT_FALSE(players->CheckAlienReadyToUpgrade("Nobody"));
}

TEST(VortaPlayerManager, ACharacterIsNamedInTheCurrentLanguage) {
    ProfileScene scene;
    scene.Players();
    VortaLanguageManager::Instance()->Init(true);
    auto* characters = VortaCharacterManager::Instance();
    EXPECT_EQ(characters->GetNameOfCharacter("VortaHigh"), "Kade");
    EXPECT_EQ(characters->GetNameOfCharacter("Micronis"), "Micronis");
    // An unknown or empty id gives no value, so callers have to test the result before showing it.
    EXPECT_FALSE(characters->GetNameOfCharacter("Nobody"));
    EXPECT_FALSE(characters->GetNameOfCharacter(""));
}

TEST(VortaPlayerManager, TheDeviceIsReadyToUpgradeOnceItHasTheExperienceItsLevelNeeds) {
    ProfileScene scene;
    VortaPlayerManager* players = scene.Players();
    ShiftcoreManager::Instance()->ShiftcoreData = ShiftcoreListData().Deserialize(
        platform::Resources::LoadText("GameData/shiftcoreData").value_or(""));
    // The device is the manager's own record, so setting its fields below changes what the check
    // sees.
    auto device = players->GetPlayerShiftcoreData();
    ASSERT_TRUE(device);
    struct Case {
        int level;
        float exp;
        bool ready;
    };
    // Level 1 needs 500, level 2 1000, level 5 is the highest; the table has no level 99.
    for (const Case c : {Case{1, 499.f, false}, Case{1, 500.f, true}, Case{2, 999.f, false},
                         Case{2, 1200.f, true}, Case{5, 1e6f, false}, Case{99, 1e6f, false}}) {
        SCOPED_TRACE(c.level);
        device->Level = c.level;
        device->Exp = c.exp;
        EXPECT_EQ(players->CheckShiftcoreReadyToUpgrade(), c.ready);
    }
    // Level goes back to 1 while the experience is still 1e6 from the last case. With the table
    // present the device would be ready, so the false below is due to the missing table alone.
    device->Level = 1;
    ShiftcoreManager::Instance()->ShiftcoreData = nullptr;
    EXPECT_FALSE(players->CheckShiftcoreReadyToUpgrade());
    // A profile may have no device record, and the check then answers false instead of
    // dereferencing it.
    players->VortaPlayer()->Shiftcore = nullptr;
    EXPECT_FALSE(players->CheckShiftcoreReadyToUpgrade());

    // Without a hero there is no run, and no lives in it.
    EXPECT_EQ(players->GetPlayerLives(), 0);
}

}  // namespace
}  // namespace Vorta
