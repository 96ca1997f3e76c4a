/*
 * Tests the level manager over the packaged catalogue, with a player profile written to the
 * preferences and a top level put in the configuration. The Levels helper applies both and
 * initialises the managers again, so a test can go through several situations in one scene. The
 * expectations cover reading ids, the catalogue's contents, which levels are open, which level
 * comes next, and the change of level music.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/TrackScene.h"
#include "game/track/VortaWinConditionData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/storage/Prefs.h"

namespace Vorta::testing {
namespace {

class VortaLevelManagerTest : public ::testing::Test {
  protected:
    // Order matters: the profile is stored under "player", the name TrackScene gives its player
    // controller, before the data is initialised, and the level manager comes last, after the
    // player and configuration it depends on. The forced Init calls let a test call this again.
    // The pointer is to the shared instance, so a later call also changes what an earlier pointer
    // sees.
    VortaLevelManager* Levels(const std::string& topLevel, const std::string& resultsUpTo) {
        std::string results;
        // One result is written, for the named level alone; the levels below it get none. An empty
        // argument leaves the list empty.
        if (!resultsUpTo.empty())
            results =
                R"({"id":")" + resultsUpTo + R"(","score":"10","stars":"2","times_played":"1"})";
        platform::Prefs::SetString("player", R"({"player":{"levels":[)" + results + "]}}");
        scene.data->Init(true);
        VortaPlayerManager::Instance()->Init(true);
        VortaConfigManager* config = VortaConfigManager::Instance();
        config->AppConfig = std::make_shared<AppConfigData>();
        // An empty argument leaves topLevel as a new AppConfigData has it.
        if (!topLevel.empty()) config->AppConfig->topLevel = topLevel;
        VortaLevelManager* levels = VortaLevelManager::Instance();
        levels->Init(true);
        return levels;
    }

    TrackScene scene;
};

// Numbers are padded to four digits but longer ones are not cut. A foreign prefix, a non-digit
// after the prefix or an empty id reads as 0.
TEST_F(VortaLevelManagerTest, IdsAndNumbers) {
    VortaLevelManager* levels = Levels("LVL_0010", "");
    EXPECT_EQ(levels->GetLevelIdFromNumber(7), "LVL_0007");
    EXPECT_EQ(levels->GetLevelIdFromNumber(12345), "LVL_12345");
    EXPECT_EQ(levels->GetLevelIdNumber("LVL_0060"), 60);
    EXPECT_EQ(levels->GetLevelIdNumber("LEVEL_0060"), 0);
    EXPECT_EQ(levels->GetLevelIdNumber("LVL_x1"), 0);
    EXPECT_EQ(levels->GetLevelIdNumber(""), 0);
    EXPECT_EQ(levels->GetFirstLevel()->Id, "LVL_0001");
}

TEST_F(VortaLevelManagerTest, ThePackagedCatalogueReadsAsTheGamesRecords) {
    VortaLevelManager* levels = Levels("LVL_0010", "");
    ASSERT_TRUE(levels->IsInitialized);
    // The first adventure's thirty levels, its boss level 30 among them.
    int firstAdventure = 0;
    for (const auto& [id, level] : levels->LevelList()->Levels)
        firstAdventure += levels->GetChapterOfLevel(id) == 0;
    EXPECT_EQ(firstAdventure, 30);
    // Three for each of the thirty levels: 30 x 3 = 90.
    EXPECT_EQ(levels->TotalStartsByAdventure(0), 90);
    EXPECT_EQ(levels->GetChapterOfLevel("LVL_0004"), 0);
    EXPECT_EQ(levels->GetRecommendedCharactersByLevel("LVL_0004").size(), 3u);
    EXPECT_TRUE(levels->GetRecommendedCharactersByLevel("LVL_0404").empty());
    for (const auto& [id, level] : levels->LevelList()->Levels) {
        // Stops the test here on a null setting, because the checks below dereference it.
        ASSERT_TRUE(level->Setting) << id;
        EXPECT_TRUE(level->Validate(id)) << id;
        // No levels are listed by setting, not even by a setting the catalogue holds.
        EXPECT_FALSE(levels->GetLevelsBySetting(level->Setting)) << id;
        // The cast gives null for the framework's base record, so this proves that the game's own
        // type was read.
        ASSERT_TRUE(
            dynamic_cast<VortaWinConditionData*>(level->Setting->WinConditions->front().get()))
            << id;
        // Loading the clip shows that the level's music id leads to a real resource.
        EXPECT_TRUE(platform::Resources::Load<platform::AudioClip>(
            std::string(VortaLevelManager::DEFAULT_MUSIC_PATH) + level->Setting->LevelMusicID))
            << id;
    }
}

struct LockCase {
    const char* top;
    const char* resultsUpTo;
    const char* level;
    bool locked;
};

// The level after the last result is the highest open one, capped by the top. With results up to
// 4, level 5 is open and 6 is locked. With results up to 40 and a top of 30, level 30 is open and
// 31 locked. An empty or unreadable top sets no cap, so 41 is open after 40. An empty level id
// counts as locked.
TEST_F(VortaLevelManagerTest, LevelsOpenOneAfterTheLastResultUpToTheTop) {
    const LockCase cases[] = {
        {"LVL_0030", "", "LVL_0001", false},         {"LVL_0030", "", "LVL_0002", true},
        {"LVL_0030", "LVL_0004", "LVL_0005", false}, {"LVL_0030", "LVL_0004", "LVL_0006", true},
        {"LVL_0030", "LVL_0040", "LVL_0031", true},  {"LVL_0030", "LVL_0040", "LVL_0030", false},
        {"LVL_0030", "LVL_0004", "", true},          {"", "LVL_0040", "LVL_0041", false},
        {"nonsense", "LVL_0040", "LVL_0041", false},
    };
    for (const LockCase& c : cases)
        EXPECT_EQ(Levels(c.top, c.resultsUpTo)->IsLevelLocked(c.level), c.locked)
            << c.top << " / " << c.resultsUpTo << " / " << c.level;
}

TEST_F(VortaLevelManagerTest, TheNextAndLastLevelsFollowTheTopOrElseTheCatalogue) {
    VortaLevelManager* levels = Levels("LVL_0030", "LVL_0040");
    // The top level has no successor, even though results go beyond it.
    EXPECT_EQ(levels->GetNextLevelIdTo("LVL_0030"), "");
    EXPECT_EQ(levels->GetNextLevelIdTo("LVL_0003"), "LVL_0004");
    EXPECT_EQ(levels->GetNextLevelIdTo(""), "");
    // Results up to 130 would open 131, the top brings that down to 125, and an id without a
    // record gives null.
    EXPECT_EQ(Levels("LVL_0125", "LVL_0130")->GetLastUnlockedLevel(), nullptr)
        << "level 125 is not in the catalogue";

    // Set up again, because the call above changed the shared manager. Level 41 would be next, but
    // the top holds it at 8.
    levels = Levels("LVL_0008", "LVL_0040");
    EXPECT_EQ(levels->GetLastUnlockedLevel()->Id, "LVL_0008");

    // Without a usable top the catalogue sets the limit.
    levels = Levels("", "LVL_0004");
    EXPECT_EQ(levels->GetNextLevelIdTo("LVL_0009"), "LVL_0010");
    EXPECT_EQ(levels->GetNextLevelIdTo("LVL_0119"), "LVL_0120");
    // 120 is the last level of the catalogue, so nothing follows it.
    EXPECT_EQ(levels->GetNextLevelIdTo("LVL_0120"), "");
    EXPECT_EQ(levels->GetNextLevelTo("LVL_0009")->Id, "LVL_0010");
    EXPECT_EQ(levels->GetLastUnlockedLevel()->Id, "LVL_0005");
}

TEST_F(VortaLevelManagerTest, ALevelsMusicFadesInOnItsOwnSoundAndALevelWithoutOneChangesNothing) {
    auto* sounds = scene.world.Create("SoundManager")->AddComponent<VortaSoundManager>();
    VortaLevelManager* levels = Levels("LVL_0010", "");
    levels->PlayLevelMusicByID("LVL_0001");
    ASSERT_EQ(sounds->currentMusicId, "Forest_01");
    SoundEffectController* music = sounds->Item("Forest_01");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->sound->loop);
    EXPECT_TRUE(music->AudioSrc()->isPlaying());
    // The fade-in is over within this time, so the volume has reached its full value.
    scene.world.StepSeconds(2.5);
    EXPECT_FLOAT_EQ(music->AudioSrc()->volume(), 1.f);

    // Neither asking for the same music again nor naming a level without music registers another
    // sound.
    levels->PlayLevelMusicByID("LVL_0001");
    levels->PlayLevelMusicByID("LVL_0404");
    EXPECT_EQ(sounds->registeredSoundsList.size(), 1u);
    levels->PlayLevelMusicByID("LVL_0002");
    EXPECT_EQ(sounds->currentMusicId, "Forest_02");
    scene.world.StepSeconds(2.5);
    EXPECT_FALSE(music->AudioSrc()->isPlaying()) << "the old music has faded out";
}

}  // namespace
}  // namespace Vorta::testing
