#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/enemies/Vanhaul.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"

namespace Vorta::testing {
namespace {

using Position = TransformationManager::AlienSelectionPosition;
using S = VortaPlayerStateEnum;

class Transformation : public ::testing::Test {
  protected:
    Transformation() {
        PlexaRunnerEngine::CharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        track.SpawnHero();
        device = track.hero->TransformationManager.Get();
        device->CharactersTeam = {"Buzzmire", "Quadrox", "Dashrex"};
        device->TransformationTime = 20.f;
        device->RechargeTime = 5.f;
        device->MidRechargePercentage = 0.5f;
        device->LowChargeTime = 6.f;
        device->MidChargeTime = 10.f;
        device->CurrentTransformationTime = 20.f;
        device->IsEnable = true;
        for (auto* event : {&TransformationManager::OnShiftcoreMidCharged,
                            &TransformationManager::OnShiftcoreHighCharged,
                            &TransformationManager::OnShiftcoreCharged,
                            &TransformationManager::OnTransformationMidTime,
                            &TransformationManager::OnTransformationEnding})
            tokens.push_back(event->Subscribe([this, event] { raised.push_back(event); }));
    }
    ~Transformation() override {
        const auto events = {&TransformationManager::OnShiftcoreMidCharged,
                             &TransformationManager::OnShiftcoreHighCharged,
                             &TransformationManager::OnShiftcoreCharged,
                             &TransformationManager::OnTransformationMidTime,
                             &TransformationManager::OnTransformationEnding};
        size_t i = 0;
        for (auto* event : events) event->Unsubscribe(tokens[i++]);
    }
    // Seconds until the event is raised, from now, stepping frame by frame.
    float SecondsUntil(platform::Event<>* event, float limit = 30.f) {
        raised.clear();
        const double start = platform::Time::time();
        while (platform::Time::time() - start < limit &&
               std::find(raised.begin(), raised.end(), event) == raised.end())
            track.world.StepFrames(1);
        return float(platform::Time::time() - start);
    }
    std::string CurrentId() const {
        return track.hero->CurrentCharacter ? track.hero->CurrentCharacter->Id : "";
    }

    HeroTrack track;
    TransformationManager* device = nullptr;
    std::vector<int> tokens;
    std::vector<platform::Event<>*> raised;
};

TEST_F(Transformation, TheDeviceChargesThenTheAlienLastsItsTimeWithTheEventsOnTheWay) {
    track.world.StepFrames(1);
    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnShiftcoreMidCharged), 2.5f, 0.06f);
    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnShiftcoreHighCharged), 1.5f, 0.06f);
    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnShiftcoreCharged), 1.f, 0.06f);
    EXPECT_TRUE(device->IsTransformationEnable);
    EXPECT_FLOAT_EQ(device->CurrentRechargeTime, 0.f);

    auto* human = track.hero->MainCharacter.Get();
    device->TransformIntoAlien(Position::Right, false);
    EXPECT_TRUE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Dashrex");
    EXPECT_EQ(track.hero->CurrentCharacter->transform()->parent(), track.hero->transform());
    EXPECT_EQ(track.hero->CurrentCharacter->transform()->localPosition(),
              platform::Vector3(0.f, -0.28f, 0.f));
    EXPECT_FALSE(human->gameObject()->activeSelf());
    EXPECT_EQ(track.CurrentId(), S::Run);

    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnTransformationMidTime), 10.f, 0.06f);
    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnTransformationEnding), 4.f, 0.06f);
    track.world.StepSeconds(6.1);
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
    EXPECT_TRUE(human->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(device->CurrentTransformationTime, 20.f);
    EXPECT_TRUE(track.hero->Config->InvulnerabilityConfig.IsActive);
}

TEST_F(Transformation, ARandomFormLastsTheShareOfTheChargeAndTheChargeStartsAgain) {
    device->CurrentRechargeTime = 3.f;
    device->TransformIntoAlien(Position::Left, true);
    EXPECT_EQ(CurrentId(), "Buzzmire");
    EXPECT_FLOAT_EQ(device->CurrentTransformationTime, 12.f);
    EXPECT_FLOAT_EQ(device->CurrentRechargeTime, 0.f);
}

TEST_F(Transformation, ATapWhileTransformedIsDroppedAndTheFormStillEnds) {
    device->TransformIntoAlien(Position::Down, false);
    device->CurrentTransformationTime = 1.f;
    device->TransformIntoAlien(Position::Left, false);
    EXPECT_FALSE(device->InMovementState);
    track.world.StepSeconds(1.1);
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
    // Recharging again, with no form waiting.
    track.world.StepSeconds(1.0);
    EXPECT_GT(device->CurrentRechargeTime, 0.9f);
    EXPECT_FALSE(device->IsTransfromed);
}

TEST_F(Transformation, AStateThatForbidsItDropsTheRequestForGood) {
    auto* config = dynamic_cast<VortaPlayerStateConfig*>(track.Current()->StateConfig.Get());
    ASSERT_NE(config, nullptr);
    config->IsValidStateToTranform = false;
    device->TransformIntoAlien(Position::Left, false);
    config->IsValidStateToTranform = true;
    track.world.StepSeconds(0.5);
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
}

TEST_F(Transformation, ADeathWhileTransformedCostsTheAlienNotTheHero) {
    device->TransformIntoAlien(Position::Down, false);
    track.hero->Die();
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
    EXPECT_EQ(track.CurrentId(), S::Run);

    device->TransformIntoAlien(Position::Down, false);
    track.hero->ChangeState(S::Die);
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
    EXPECT_EQ(track.CurrentId(), S::Die);
}

TEST_F(Transformation, ModelsAreLoadedOnceAndAMissingOneGivesNoForm) {
    PlexaRunnerEngine::GameCharacter* first = device->LoadCharacter("Quadrox");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(device->LoadCharacter("Quadrox"), first);
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(),
              TransformationManager::CACHE_CONTAINER_NAME);
    EXPECT_EQ(device->LoadCharacter("Nobody"), nullptr);
    device->CacheCharacters();
    track.world.StepFrames(1);
    PlexaRunnerEngine::GameCharacter* again = device->LoadCharacter("Quadrox");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);

    device->CharactersTeam = {"Nobody", "Quadrox", "Dashrex"};
    device->TransformIntoAlien(Position::Left, false);
    EXPECT_TRUE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
}

TEST_F(Transformation, StackedRechargeBoostersEndTogether) {
    device->UseBoosterRechargeTime(1.f, true);
    device->UseBoosterRechargeTime(1.f, true);
    track.world.StepSeconds(1.0);
    EXPECT_NEAR(device->CurrentRechargeTime, 3.f, 0.1f);
    device->UseBoosterRechargeTime(1.f, false);
    EXPECT_FLOAT_EQ(device->RechargeMultipler, 1.f);
}

TEST_F(Transformation, TheHeroAtTheCamperTakesHisSecondFormOnceWithoutTheDeviceOnANewProfile) {
    auto* camper = track.world.Create("Vanhaul")->AddComponent<Vanhaul>();
    camper->PlayerSpawn = track.world.Create("PlayerSpawn", camper->gameObject())->transform();
    track.hero->ChangeState(S::Idle);
    EXPECT_EQ(CurrentId(), "VortaHigh");
    auto* second = track.hero->CurrentCharacter.Get();
    camper->ShowKadeHigh();
    EXPECT_EQ(track.hero->CurrentCharacter.Get(), second);
    auto* shown = dynamic_cast<VortaGameCharacter*>(device->LoadCharacter("KadeHigh"));
    ASSERT_TRUE(shown && shown->Shiftcore);
    EXPECT_FALSE(shown->Shiftcore->activeSelf());
}

}  // namespace
}  // namespace Vorta::testing
