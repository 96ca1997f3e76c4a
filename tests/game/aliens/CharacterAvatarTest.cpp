/*
 * Checks how pictures and texts are found by a character's id. The first tests fill a manager's
 * list of records by hand, have Init build its table from them and then ask by id and picture
 * type; a record added after that stays unknown until Init is forced. A test with real scenes
 * shows that the menu and a run each end up with an initialised manager. The last two tests check
 * the packaged info set and the rule by which it matches ids.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "game/aliens/CharacterAvatarData.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/aliens/CharacterAvatarType.h"
#include "game/aliens/VortaCharactersDataInfoSet.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using Type = CharacterAvatarType;

// Gives a missing sprite a name of its own, so that it can stand in a table of expected names and
// a null is not dereferenced.
std::string SpriteName(platform::Sprite* sprite) {
    return sprite ? sprite->name() : "(none)";
}

// The manager with records of its own, over the packaged atlases.
class Avatars : public ::testing::Test {
  protected:
    // Init is left to the tests, since the table is built from the records that are in the list
    // when it runs.
    Avatars() { manager = world.Create("Avatars")->AddComponent<CharacterAvatarManager>(); }

    // Adds a record to the manager's list, where it has no effect until Init builds the table. It
    // has only the team selection picture; the record is returned so that a test can set the
    // others.
    CharacterAvatarData* Record(const std::string& id, const std::string& teamSelection) {
        auto* record = world.Create(id.empty() ? "NoId" : id)->AddComponent<CharacterAvatarData>();
        record->CharacterId = id;
        record->TeamSelectionAvatar = {SpriteAtlas::TeamSelection, teamSelection};
        manager->AvatarsData.push_back(record);
        return record;
    }

    platform::testing::TestWorld world;
    CharacterAvatarManager* manager = nullptr;
};

TEST_F(Avatars, ALaterRecordOfAnIdWinsAndRecordsWithoutAnIdAreLeftOut) {
    Record("Crystallor", "avatar_crystallor");
    Record("", "avatar_thornak");
    Record("Pyrokin", "avatar_pyrokin");
    Record("Crystallor", "avatar_quadrox");
    // A null entry has to be passed over like a record without an id. Of the five entries, two
    // share an id and two do not count, which leaves a table of 2.
    manager->AvatarsData.push_back(nullptr);
    manager->Init(false);

    ASSERT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->Avatars->size(), 2u);
    EXPECT_EQ(SpriteName(manager->GetAvatar("Crystallor", Type::TeamSelection)), "avatar_quadrox");
    EXPECT_EQ(SpriteName(manager->GetAvatar("Pyrokin", Type::TeamSelection)), "avatar_pyrokin");
    EXPECT_EQ(manager->GetAvatarsData(""), nullptr);
    EXPECT_EQ(manager->GetAvatarsData("Thornak"), nullptr);
    EXPECT_EQ(manager->GetAvatar("Thornak", Type::TeamSelection), nullptr);
}

TEST_F(Avatars, TheTableIsBuiltOnceUnlessForced) {
    // Asking before Init gives null; it neither fails nor builds the table.
    EXPECT_EQ(manager->GetAvatarsData("Crystallor"), nullptr);
    manager->Init(false);
    Record("Crystallor", "avatar_crystallor");
    // The table built from the empty list already counts as built, so this call does nothing
    // although the list has grown since.
    manager->Init(false);
    EXPECT_EQ(manager->GetAvatarsData("Crystallor"), nullptr);
    manager->Init(true);
    EXPECT_NE(manager->GetAvatarsData("Crystallor"), nullptr);

    manager->AvatarsData.clear();
    // A forced Init starts from an empty table instead of adding to the old one, so the entry for
    // Crystallor has to disappear with its record.
    manager->Init(true);
    EXPECT_EQ(manager->GetAvatarsData("Crystallor"), nullptr);
}

TEST_F(Avatars, EachTypeGivesItsOwnPicture) {
    CharacterAvatarData* record = Record("Dashrex", "avatar_dashrex");
    // Each field gets a different sprite name, so a type that reads the wrong field is caught.
    record->TeamSelectionAvatarLittle = {SpriteAtlas::TeamSelection, "avatar_little_dashrex"};
    record->TransformationAvatar = {SpriteAtlas::HUD, "transformation_dashrex"};
    record->HUDAvatar = {SpriteAtlas::HUD, "hud_dashrex"};
    manager->Init(false);
    struct Case {
        Type type;
        std::string sprite;
    };
    // The last case casts the number 4, which has no picture field behind it, and expects no
    // picture instead of one of the other four.
    const std::vector<Case> cases = {
        {Type::TeamSelection, "avatar_dashrex"},
        {Type::TeamSelectionLittle, "avatar_little_dashrex"},
        {Type::Transformation, "transformation_dashrex"},
        {Type::HUD, "hud_dashrex"},
        {static_cast<Type>(4), "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(SpriteName(manager->GetAvatar("Dashrex", c.type)), c.sprite);
    }
    // A name the atlas lacks, or an atlas that is not packaged, gives none.
    record->HUDAvatar = {SpriteAtlas::HUD, "hud_nobody"};
    // The record is changed after Init and the lookups below follow without a new one, so the
    // table refers to the records and does not keep copies of their pictures.
    record->TransformationAvatar = {SpriteAtlas::Map6, "transformation_dashrex"};
    EXPECT_EQ(manager->GetAvatar("Dashrex", Type::HUD), nullptr);
    EXPECT_EQ(manager->GetAvatar("Dashrex", Type::Transformation), nullptr);
}

TEST(CharacterAvatarModes, TheMenuStartAndEveryRunStartInitialiseTheAvatars) {
    platform::testing::TestWorld world;
    testing::StoreReturningPlayer();
    platform::SceneManager::LoadScene(2);
    world.StepSeconds(6.0);
    VortaGameManager* game = VortaGameManager::Instance();
    // Type 2 is the menu's mode and type 3, further down, the run's. The type is asserted first,
    // so that the manager looked at is known to belong to that mode.
    ASSERT_EQ(game->CurrentGameMode()->GameModeType, 2);
    CharacterAvatarManager* scenes = game->CharacterAvatarManager();
    ASSERT_TRUE(scenes && scenes->IsInitialized());
    EXPECT_EQ(SpriteName(scenes->GetAvatar("Mechlin", Type::HUD)), "hud_mechlin");

    // A run loads the scene anew: its manager, as the file has it, is initialised by the run.
    const platform::Ref<CharacterAvatarManager> menus = scenes;
    game->GoToLevel("LVL_0001");
    world.StepSeconds(4.0);
    ASSERT_EQ(game->CurrentGameMode()->GameModeType, 3);
    // A Ref turns false once its object is destroyed, which shows that the menu's manager went
    // away with its scene. The bare pointer taken from it may not be used from here on.
    EXPECT_FALSE(menus);
    CharacterAvatarManager* runs = game->CharacterAvatarManager();
    ASSERT_NE(runs, nullptr);
    EXPECT_TRUE(runs->IsInitialized());
    EXPECT_EQ(SpriteName(runs->GetAvatar("Mechlin", Type::HUD)), "hud_mechlin");
    // The hero's own form has a HUD portrait to come back to.
    EXPECT_EQ(SpriteName(runs->GetAvatar("Kade", Type::HUD)), "hud_vorta");
}

// The packaged info set: one record per character, its texts in the language table, its
// pictures in their atlases.
TEST(CharactersInfoData, EveryCharacterHasItsTextsAndPictures) {
    platform::testing::TestWorld world;
    auto* set =
        platform::Resources::Load<VortaCharactersDataInfoSet>(VortaCharactersDataInfoSet::RES_PATH);
    ASSERT_NE(set, nullptr);
    // The language table is read straight from its file, so the keys are checked against the table
    // itself. A file that cannot be opened makes the parse throw, which fails the test.
    std::ifstream english(std::string(VORTA_TEST_RESOURCES) + "/Languages/en.json");
    const nlohmann::json texts = nlohmann::json::parse(english);
    const std::vector<std::string> ids = {"Vorta", "VortaHigh", "Crystallor", "Pyrokin", "Quadrox",
                                          "Dashrex", "Rollosaur", "Thornak", "Buzzmire", "Mechlin",
                                          "Aquaryx", "Micronis",
                                          // The wrist device's upgrade card.
                                          "Shiftcore"};
    // The list has 13 different ids and each is looked up below, so an equal size means the set
    // has no extra and no repeated record.
    EXPECT_EQ(set->CharacterInfoDataList.size(), ids.size());
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        CharactersDataInfo* info = set->GetCharacterData(id);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->CharactedID, id);
        EXPECT_TRUE(texts.contains(info->CharacterDescriptionKey));
        EXPECT_TRUE(texts.contains(info->CharacterSkillDescriptionKey));
        platform::Sprite* skill = info->SkillImage();
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->name(), info->CharacterSkillImage);
        // A second call has to give the same sprite object, not just one of the same name.
        EXPECT_EQ(info->SkillImage(), skill);
        ASSERT_NE(info->GateImage(), nullptr);
        EXPECT_EQ(info->GateImage()->name(), info->CharacterGateImage);
        EXPECT_NE(info->UpgradePoseImage(), nullptr);
    }
}

TEST(CharactersInfoData, TheFirstExactMatchIsTheRecord) {
    platform::testing::TestWorld world;
    VortaCharactersDataInfoSet set;
    EXPECT_EQ(set.GetCharacterData("Thornak"), nullptr);
    // Record 0 differs only in its capital letter, while 1 and 2 both match, so the answer must be
    // the address of record 1. Here the first match wins, whereas in the avatar table a later
    // record replaces an earlier one.
    set.CharacterInfoDataList.resize(3);
    set.CharacterInfoDataList[0].CharactedID = "thornak";
    set.CharacterInfoDataList[1].CharactedID = "Thornak";
    set.CharacterInfoDataList[1].CharacterSkillImage = "skill_nobody";
    set.CharacterInfoDataList[2].CharactedID = "Thornak";
    EXPECT_EQ(set.GetCharacterData("Thornak"), &set.CharacterInfoDataList[1]);
    // Ids are compared as they stand: the trailing space is not trimmed, so nothing matches.
    EXPECT_EQ(set.GetCharacterData("Thornak "), nullptr);
    // Missing names and pictures give none.
    CharactersDataInfo& record = set.CharacterInfoDataList[1];
    // The skill picture has a name that is not found, while the gate and the pose have had no name
    // set. The pose is given an unknown name afterwards, so both ways of missing are tried on it.
    EXPECT_EQ(record.SkillImage(), nullptr);
    EXPECT_EQ(record.GateImage(), nullptr);
    EXPECT_EQ(record.UpgradePoseImage(), nullptr);
    record.CharacterUpgradePose = "pose_nobody";
    EXPECT_EQ(record.UpgradePoseImage(), nullptr);
}

}  // namespace
}  // namespace Vorta
