/*
 * Checks how a character gets its skill on Init and how a character record loads and keeps its
 * model. The fixture puts a one-character list into the shared CharacterManager and builds a hero
 * with its own configuration. The skill test runs Init on characters under that hero and reads the
 * results from both the skill and the hero's configuration. The model test works on the record
 * alone, through Prefab and UnloadPrefab.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PlexaRunnerEngine/characters/CharacterData.h"
#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

// Over tests/data/characters: the skill template "Characters/Skills/TestSkill" and the models
// "TestAlien" and "OtherAlien"; a bare hero controller with a configuration of its own.
class Characters : public ::testing::Test {
  protected:
    // The manager is reached through a static Instance, so each test's fixture replaces the list
    // and no test sees records another has changed. Level and recharge time are written as strings
    // in the JSON, and the "6" comes out as a FreezeTime of 6.
    Characters() : world(std::filesystem::path(VORTA_TEST_DATA) / "characters") {
        CharacterManager::Instance()->CharactersData = CharacterListData().Deserialize(std::string(
            R"({"characters":{"characters":[{"id":"TestAlien","path":"TestAlien","levels":[
                {"level":"1","skillRechargeTime":"6","skill":"TestSkill"}]}]}})"));
        platform::GameObject* heroObject = world.Create("Hero");
        hero = heroObject->AddComponent<PlayerController>();
        hero->Config = heroObject->AddComponent<ControllerConfig>();
    }

    platform::testing::TestWorld world;
    PlayerController* hero = nullptr;
};

// A skill the character brings from its level starts ready, cooling down for the level's
// recharge time; one its template carries is kept as it is.
TEST_F(Characters, ASkillTheLevelBringsIsInitialisedReady) {
    for (const bool ownSkill : {false, true}) {
        SCOPED_TRACE(ownSkill ? "skill on the template" : "skill of the level");
        auto* character =
            world.Create("TestAlien", hero->gameObject())->AddComponent<GameCharacter>();
        character->Id = "TestAlien";
        // Assigned before Init, since Init decides between keeping a skill and bringing the
        // level's one by what it finds here.
        if (ownSkill)
            character->SpecialSkill = character->gameObject()->AddComponent<GameCharacterSkill>();
        // Both passes share one hero and the first leaves this flag true, so without the reset the
        // second could not show that Init leaves it alone for a kept skill.
        hero->Config->AttackConfig.IsSkillAvailable = false;
        hero->CurrentCharacter = character;
        character->Init();

        GameCharacterSkill* skill = character->SpecialSkill.Get();
        ASSERT_TRUE(skill);
        EXPECT_EQ(skill->IsReady, !ownSkill);
        EXPECT_EQ(skill->IsActive, !ownSkill);
        EXPECT_EQ(skill->CurrentState,
                  ownSkill ? CharacterSkillState::NotReady : CharacterSkillState::Ready);
        // The kept skill still has the 2 seconds it was created with, although the level says 6,
        // so the level's time isn't applied to it.
        EXPECT_FLOAT_EQ(skill->FreezeTime, ownSkill ? 2.f : 6.f);
        EXPECT_EQ(hero->Config->AttackConfig.IsSkillAvailable, !ownSkill);
        if (ownSkill) continue;
        EXPECT_EQ(skill->transform()->parent(), character->transform());
        // The gauge reads full.
        EXPECT_FLOAT_EQ(skill->CurrentFreezeTime, 6.f);
        EXPECT_EQ(skill->PlayerController.Get(), hero);
    }
}

TEST_F(Characters, ACharacterKeepsItsModelUntilItIsUnloaded) {
    auto record = CharacterManager::Instance()->CharactersData->Characters.Find("TestAlien");
    ASSERT_TRUE(record);
    GameCharacter* model = record->Prefab();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Id, "TestAlien");
    // The model is already loaded, so a new path has no effect yet: Prefab returns the same
    // pointer until UnloadPrefab drops it, and only the call after that loads "OtherAlien".
    record->PrefabPath = "OtherAlien";
    EXPECT_EQ(record->Prefab(), model);
    record->UnloadPrefab();
    GameCharacter* other = record->Prefab();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Id, "OtherAlien");

    // A path with no model behind it gives null instead of failing, so callers have to check the
    // result.
    CharacterData missing;
    missing.PrefabPath = "Nobody";
    EXPECT_EQ(missing.Prefab(), nullptr);
}

}  // namespace
}  // namespace PlexaRunnerEngine
