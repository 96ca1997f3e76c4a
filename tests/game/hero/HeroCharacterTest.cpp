/*
 * Checks what a character receives when it is initialised as the hero's current one: its level
 * values, its configuration and, for two aliens, their own abilities. The fixture fills the shared
 * CharacterManager from the packaged character data and spawns a hero, and TakeOver then puts a
 * bare model in the place of his character. The manager's bonuses act on the current character, so
 * the order of the takeovers decides who gets them.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "game/aliens/VortaAquaryxGameCharacter.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/aliens/VortaQuadroxGameCharacter.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CharacterManager;

class HeroCharacter : public ::testing::Test {
  protected:
    HeroCharacter() {
        // The manager is a shared instance, so the catalogue is set anew for each test and before
        // any character looks itself up.
        CharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        track.SpawnHero();
    }
    // A bare model of that character made the hero's current one and initialised.
    template <class T = VortaGameCharacter>
    T* TakeOver(const std::string& id) {
        auto* character = track.world.Create(id, track.hero->gameObject())->AddComponent<T>();
        // The Id has to be set before Init, which finds the level and the configuration by it.
        character->Id = id;
        track.hero->CurrentCharacter = character;
        character->Init();
        return character;
    }
    HeroTrack track;
};

TEST_F(HeroCharacter, EachCharacterBringsTheConfigurationAndValuesOfItsLevel) {
    for (const std::string id : {"Vorta", "Buzzmire", "Dashrex"}) {
        VortaGameCharacter* character = TakeOver(id);
        ASSERT_NE(character->Level, nullptr) << id;
        EXPECT_EQ(character->Level->Attack, 1) << id;
        EXPECT_EQ(character->Level->Defense, 1) << id;
        ASSERT_TRUE(character->Config) << id;
        EXPECT_EQ(character->Config->transform()->parent(), character->transform()) << id;
        // Vorta uses the default controller and the others one named after themselves, so Buzzmire
        // gives "BuzzmireController".
        EXPECT_EQ(character->Config->ControllerId,
                  id == "Vorta" ? std::string("DefaultController") : id + "Controller");
        EXPECT_EQ(character->Config->JumpConfig.CanFly, id == "Buzzmire") << id;
    }
    // The packaged hero's model carries its own configuration and keeps it.
    auto* main = track.hero->MainCharacter.Get();
    // Comparing the pointers shows that Init left the existing configuration alone instead of
    // making an equal new one.
    auto* own = main->Config.Get();
    track.hero->CurrentCharacter = main;
    main->Init();
    EXPECT_EQ(main->Config.Get(), own);
}

TEST_F(HeroCharacter, ItemBonusesStayWithTheCharacterAndNeverReachTheCatalogue) {
    auto* manager = CharacterManager::Instance();
    VortaGameCharacter* first = TakeOver("Quadrox");
    // The bonus is added to the level's value and does not replace it: attack 1 + 3 gives 4, and
    // defense 1 + 2 gives 3.
    manager->SetAttack(3);
    manager->SetDefense(2);
    EXPECT_EQ(first->Level->Attack, 4);
    EXPECT_EQ(first->Level->Defense, 3);
    // The character must work on its own copy of the level. With a shared one the catalogue would
    // read 4 here, and the next Quadrox would start with the bonus.
    EXPECT_EQ(manager->GetActualLevelData("Quadrox")->Attack, 1);
    VortaGameCharacter* next = TakeOver("Quadrox");
    EXPECT_EQ(next->Level->Attack, 1);
    EXPECT_EQ(next->Level->Defense, 1);
}

// An unknown id is no error: Init returns and leaves the level, configuration and skill empty.
TEST_F(HeroCharacter, ACharacterOutsideTheCatalogueGetsNoConfigurationNorSkill) {
    VortaGameCharacter* character = TakeOver("Nobody");
    EXPECT_EQ(character->Level, nullptr);
    EXPECT_FALSE(character->Config);
    EXPECT_FALSE(character->SpecialSkill);
}

TEST_F(HeroCharacter, TheWaterAlienStreamsWaterFromTheStartOfAJumpUntilStopped) {
    auto* water = TakeOver<VortaAquaryxGameCharacter>("Aquaryx");
    for (auto* arm : {&water->LeftArmsWater, &water->RightArmsWater}) {
        auto* object = track.world.Create("Water", water->gameObject());
        // The effects start switched off, so the checks below show that the jump activates their
        // objects as well as playing them.
        object->SetActive(false);
        *arm = object->AddComponent<platform::ParticleSystem>();
    }
    track.hero->ChangeState(VortaPlayerStateEnum::Jump);
    EXPECT_TRUE(water->LeftArmsWater->isPlaying());
    EXPECT_TRUE(water->RightArmsWater->gameObject()->activeSelf());
    // Long after the start of the jump the water still flows, so it does not end by itself.
    track.world.StepSeconds(2.0);
    EXPECT_TRUE(water->RightArmsWater->isPlaying());
    // A given duration replaces the open-ended stream: after 0.1 seconds both arms stop, which the
    // 0.2 second step covers.
    water->PlayWaterEffect(0.1f);
    track.world.StepSeconds(0.2);
    EXPECT_FALSE(water->LeftArmsWater->isPlaying());
    EXPECT_FALSE(water->RightArmsWater->isPlaying());
}

TEST_F(HeroCharacter, TheFourArmedAlienSmashesThroughItsGate) {
    track.RemoveStateTemplates(VortaPlayerStateEnum::FrontHitAttack);
    track.AddStateTemplate(VortaPlayerStateEnum::FrontHitAttack);
    // The fixture's hero was spawned before the templates changed, so he is switched off and a new
    // one is spawned that finds the replaced template.
    track.hero->gameObject()->SetActive(false);
    track.SpawnHero();
    // The gate is null, so the attack must start without reading anything from it.
    TakeOver<VortaQuadroxGameCharacter>("Quadrox")->CollisionWithGate(nullptr);
    EXPECT_EQ(track.CurrentId(), VortaPlayerStateEnum::FrontHitAttack);
}

}  // namespace
}  // namespace Vorta::testing
