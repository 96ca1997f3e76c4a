/*
 * Tests the device that turns the hero into aliens: charging, choosing a form, running down its
 * time and going back to the human. The fixture spawns a hero on a simulated track, gives the
 * device fixed times and a team of three, and logs five of its static events in the order they are
 * raised. Tests then either call the device directly or raise the events it listens to, stepping
 * frames where its update has to do the work. Later tests also load player, item and level data
 * into shared managers, and do so before the calls that read them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/data/ItemListData.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/aliens/VortaGameCharacterSkill.h"
#include "game/enemies/Vanhaul.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/ShiftcoreListData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/SpecialActionsInitLevel002.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

namespace Vorta::testing {
namespace {

using Position = TransformationManager::AlienSelectionPosition;
using S = VortaPlayerStateEnum;

class Transformation : public ::testing::Test {
  protected:
    // The numbers set here are the ones the tests calculate with: a form of 20 s, a recharge of 5
    // s with its middle at half, and form events at 10 s and 6 s left.
    Transformation() {
        PlexaRunnerEngine::CharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        track.SpawnHero();
        device = track.hero->TransformationManager.Get();
        // The order gives the slots: Left picks Buzzmire, Down picks Quadrox and Right picks
        // Dashrex.
        device->CharactersTeam = {"Buzzmire", "Quadrox", "Dashrex"};
        device->TransformationTime = 20.f;
        device->RechargeTime = 5.f;
        device->MidRechargePercentage = 0.5f;
        device->LowChargeTime = 6.f;
        device->MidChargeTime = 10.f;
        device->CurrentTransformationTime = 20.f;
        device->IsEnable = true;
        // The order of this list fixes the indexes in tokens. The destructor depends on it, and so
        // does the test that removes tokens 3 and 4 for the mid and ending events.
        for (auto* event : {&TransformationManager::OnShiftcoreMidCharged,
                            &TransformationManager::OnShiftcoreHighCharged,
                            &TransformationManager::OnShiftcoreCharged,
                            &TransformationManager::OnTransformationMidTime,
                            &TransformationManager::OnTransformationEnding})
            tokens.push_back(event->Subscribe([this, event] { raised.push_back(event); }));
    }
    ~Transformation() override {
        // Must name the events in the constructor's order, because tokens are matched by position.
        // The events are static and the handlers capture this fixture, so they have to be removed
        // before it goes.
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
        // Cleared first, so that an earlier raise of the same event does not end the wait at once.
        raised.clear();
        const double start = platform::Time::time();
        // An event is noticed after the frame that raised it, so the result is late by up to a
        // frame. On a timeout it is about the limit, which the callers' narrow tolerances turn
        // into a failure.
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
    // Half of the 5 s recharge is 2.5 s. The next two waits count from the event before, and 2.5 +
    // 1.5 + 1 gives the whole 5 s.
    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnShiftcoreMidCharged), 2.5f, 0.06f);
    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnShiftcoreHighCharged), 1.5f, 0.06f);
    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnShiftcoreCharged), 1.f, 0.06f);
    EXPECT_TRUE(device->IsTransformationEnable);
    EXPECT_FLOAT_EQ(device->CurrentRechargeTime, 0.f);

    auto* human = track.hero->MainCharacter.Get();
    // The change is complete when the call returns; the checks below step no frame.
    device->TransformIntoAlien(Position::Right, false);
    EXPECT_TRUE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Dashrex");
    EXPECT_EQ(track.hero->CurrentCharacter->transform()->parent(), track.hero->transform());
    EXPECT_EQ(track.hero->CurrentCharacter->transform()->localPosition(),
              platform::Vector3(0.f, -0.28f, 0.f));
    // The human is switched off and not destroyed, since the same object has to come back when the
    // form ends.
    EXPECT_FALSE(human->gameObject()->activeSelf());
    EXPECT_EQ(track.CurrentId(), S::Run);

    // From 20 s down to 10 s left takes 10 s, and from there to 6 s left takes another 4 s.
    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnTransformationMidTime), 10.f, 0.06f);
    EXPECT_NEAR(SecondsUntil(&TransformationManager::OnTransformationEnding), 4.f, 0.06f);
    // The 6 s still left, with 0.1 s to spare.
    track.world.StepSeconds(6.1);
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
    EXPECT_TRUE(human->gameObject()->activeSelf());
    // The end of a form refills its time for the next one, and the returning hero is invulnerable.
    EXPECT_FLOAT_EQ(device->CurrentTransformationTime, 20.f);
    EXPECT_TRUE(track.hero->Config->InvulnerabilityConfig.IsActive);
}

TEST_F(Transformation, ARandomFormLastsTheShareOfTheChargeAndTheChargeStartsAgain) {
    // 3 s of a 5 s recharge is a share of 0.6, and 0.6 of the 20 s form gives the 12 s expected
    // below. The counter is used up by it.
    device->CurrentRechargeTime = 3.f;
    device->TransformIntoAlien(Position::Left, true);
    EXPECT_EQ(CurrentId(), "Buzzmire");
    EXPECT_FLOAT_EQ(device->CurrentTransformationTime, 12.f);
    EXPECT_FLOAT_EQ(device->CurrentRechargeTime, 0.f);
}

TEST_F(Transformation, ATapWhileTransformedIsDroppedAndTheFormStillEnds) {
    device->TransformIntoAlien(Position::Down, false);
    // Shortened so that the end comes soon. If the dropped tap had restarted the form, it would
    // outlast the 1.1 s stepped below.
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
    // The cast gives null when the current state carries another kind of config, and the flag
    // could not be set then.
    ASSERT_NE(config, nullptr);
    config->IsValidStateToTranform = false;
    device->TransformIntoAlien(Position::Left, false);
    // Allowed again before any time passes, so a request that had merely been put off would be
    // carried out in the next half second.
    config->IsValidStateToTranform = true;
    track.world.StepSeconds(0.5);
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
}

TEST_F(Transformation, ADeathWhileTransformedCostsTheAlienNotTheHero) {
    device->TransformIntoAlien(Position::Down, false);
    // Dying through Die only ends the form, and the hero runs on.
    track.hero->Die();
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
    EXPECT_EQ(track.CurrentId(), S::Run);

    // The second route sets the Die state directly. The form is lost here too, but the hero does
    // enter the state.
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
    // Drops the models loaded so far, so the next request for the same name has to build a new
    // instance.
    device->CacheCharacters();
    track.world.StepFrames(1);
    PlexaRunnerEngine::GameCharacter* again = device->LoadCharacter("Quadrox");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);

    // With a model that cannot be loaded the device still counts as transformed, but the human
    // stays in place as the current character.
    device->CharactersTeam = {"Nobody", "Quadrox", "Dashrex"};
    device->TransformIntoAlien(Position::Left, false);
    EXPECT_TRUE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
}

TEST_F(Transformation, StackedRechargeBoostersEndTogether) {
    // Each booster adds 1 to the multiplier of 1, so one second of charging counts as 3.
    device->UseBoosterRechargeTime(1.f, true);
    device->UseBoosterRechargeTime(1.f, true);
    track.world.StepSeconds(1.0);
    EXPECT_NEAR(device->CurrentRechargeTime, 3.f, 0.1f);
    // A single call with false takes the multiplier straight back to 1, not down by one step to 2.
    device->UseBoosterRechargeTime(1.f, false);
    EXPECT_FLOAT_EQ(device->RechargeMultipler, 1.f);
}

TEST_F(Transformation, TheMidAndEndingEventsReachALateListenerInTwoFrames) {
    // Only this test's own listener hears the two.
    TransformationManager::OnTransformationMidTime.Unsubscribe(tokens[3]);
    TransformationManager::OnTransformationEnding.Unsubscribe(tokens[4]);
    struct Case {
        const char* name;
        float midTime, lowTime, remaining;
        bool lateListener;
    };
    // In the first two rows 3 s left is already below both thresholds, whichever of them is
    // higher. In the third, 10.01 s falls below 10 for both within a single frame.
    const Case cases[] = {
        {"mid share above the low one, heard late", 10.f, 6.f, 3.f, true},
        {"default shares, heard late", 4.f, 6.f, 3.f, true},
        {"both thresholds crossed in one frame", 10.f, 10.f, 10.01f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The form starts first, because starting it sets the remaining time that the lines below
        // overwrite.
        device->TransformIntoAlien(Position::Down, false);
        device->MidChargeTime = c.midTime;
        device->LowChargeTime = c.lowTime;
        device->CurrentTransformationTime = c.remaining;
        if (c.lateListener) {
            // With nobody subscribed both flags stay false, which is how the device keeps the
            // events for a listener still to come.
            track.world.StepFrames(3);
            EXPECT_FALSE(device->TransformationTimeMid || device->TransformationTimeEnding);
        }
        std::vector<std::pair<const char*, int>> heard;
        const int mid = TransformationManager::OnTransformationMidTime.Subscribe(
            [&] { heard.emplace_back("mid", platform::Time::frameCount()); });
        const int ending = TransformationManager::OnTransformationEnding.Subscribe(
            [&] { heard.emplace_back("ending", platform::Time::frameCount()); });
        track.world.StepFrames(4);
        // Removed before the fatal assertion below: the handlers refer to a local vector, and an
        // early return would leave them in a static event.
        TransformationManager::OnTransformationMidTime.Unsubscribe(mid);
        TransformationManager::OnTransformationEnding.Unsubscribe(ending);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_STREQ(heard[0].first, "mid");
        EXPECT_STREQ(heard[1].first, "ending");
        // Only one of the two goes out per frame, mid first, even when both are due together.
        EXPECT_EQ(heard[1].second, heard[0].second + 1);
        // Ends the form by hand, since a transform request is dropped while one is still active
        // and the next row needs a new one.
        device->TransformationTimeEnds();
        track.world.StepFrames(1);
    }
}

TEST_F(Transformation, InitRefillsTheFormTimeAndEmptiesTheCounterButKeepsAChargedDevice) {
    // Every value is set to something Init has to change, apart from the charged flag, which it
    // has to leave alone.
    device->IsTransformationEnable = true;
    device->CurrentTransformationTime = 2.f;
    device->CurrentRechargeTime = 1.f;
    device->MidCharged = device->TransformationTimeEnding = true;
    device->Init(true);
    EXPECT_FLOAT_EQ(device->CurrentTransformationTime, device->TransformationTime);
    EXPECT_FLOAT_EQ(device->CurrentRechargeTime, 0.f);
    EXPECT_FALSE(device->MidCharged || device->TransformationTimeEnding);
    EXPECT_TRUE(device->IsEnable);
    // A charged device does not count up again, so a whole second leaves the counter at zero.
    track.world.StepSeconds(1.0);
    EXPECT_TRUE(device->IsTransformationEnable);
    EXPECT_FLOAT_EQ(device->CurrentRechargeTime, 0.f);
}

TEST_F(Transformation, AnAlienNotAllowedGetsNoModelNorEventsWhileItsTimeRuns) {
    device->AliensNotAllowed = {"Quadrox"};
    // One counter serves both the start and the transformed event, so zero rules out either of
    // them.
    int forms = 0, ends = 0;
    const int start = TransformationManager::OnTransformationStart.Subscribe(
        [&](PlexaRunnerEngine::GameCharacter*) { ++forms; });
    const int done = TransformationManager::OnTransformed.Subscribe(
        [&](PlexaRunnerEngine::GameCharacter*) { ++forms; });
    const int end = TransformationManager::OnTransformationEnds.Subscribe(
        [&](PlexaRunnerEngine::GameCharacter*) { ++ends; });
    device->TransformIntoAlien(Position::Down, false);
    EXPECT_TRUE(device->IsTransfromed);
    track.world.StepSeconds(5.0);
    // The time runs as for a real form: 20 s less the 5 s stepped.
    EXPECT_NEAR(device->CurrentTransformationTime, 15.f, 0.06f);
    EXPECT_EQ(forms, 0);
    EXPECT_EQ(CurrentId(), "Vorta");
    // The refusal comes before loading, so the model does not even reach the cache.
    EXPECT_EQ(device->LoadedCharacters.count("Quadrox"), 0u);
    track.world.StepSeconds(15.1);
    EXPECT_FALSE(device->IsTransfromed);
    // Only the end is announced, and once, although no start was.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(forms, 0);
    // The handlers capture this test's local counters and must not outlive them in the static
    // events.
    TransformationManager::OnTransformationStart.Unsubscribe(start);
    TransformationManager::OnTransformed.Unsubscribe(done);
    TransformationManager::OnTransformationEnds.Unsubscribe(end);
}

TEST_F(Transformation, EachUseOfAGameSkillCostsItsPenaltyAndEnoughUsesEndTheForm) {
    auto* gameSkill =
        track.world.Create("GameSkill")->AddComponent<Vorta::VortaGameCharacterSkill>();
    gameSkill->TimePenalization = 4.f;
    auto* otherSkill =
        track.world.Create("OtherSkill")->AddComponent<PlexaRunnerEngine::GameCharacterSkill>();
    device->TransformIntoAlien(Position::Down, false);
    using PlexaRunnerEngine::GameCharacterSkill;
    // A plain engine skill carries no penalty, so the time is untouched by it.
    GameCharacterSkill::OnSkillUsed.Raise(otherSkill);
    EXPECT_FLOAT_EQ(device->CurrentTransformationTime, 20.f);
    GameCharacterSkill::OnSkillUsed.Raise(gameSkill);
    EXPECT_FLOAT_EQ(device->CurrentTransformationTime, 16.f);
    // Four more uses at 4 s each take the remaining 16 s. The form still stands afterwards,
    // because it is the next frame that ends it.
    for (int use = 0; use < 4; ++use) GameCharacterSkill::OnSkillUsed.Raise(gameSkill);
    EXPECT_TRUE(device->IsTransfromed);
    track.world.StepFrames(1);
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Vorta");
    // A disabled device hears no skill.
    device->TransformIntoAlien(Position::Down, false);
    // Switched off with a fresh form running, so the full 20 s left shows that the penalty was not
    // applied.
    device->SetEnabled(false);
    GameCharacterSkill::OnSkillUsed.Raise(gameSkill);
    EXPECT_FLOAT_EQ(device->CurrentTransformationTime, 20.f);
}

TEST_F(Transformation, AHiddenDeviceWidgetSilencesOnlyTheChargedSound) {
    auto* sounds = track.world.Create("Sounds")->AddComponent<VortaSoundManager>();
    auto* effects = sounds->gameObject()->AddComponent<platform::AudioSource>();
    sounds->FXSource = effects;
    platform::AudioClip charged("Charged", 0.5f);
    platform::AudioClip start("Start", 0.5f);
    device->SFX_TransformationEnable = &charged;
    device->SFX_StartTransform = &start;
    struct Case {
        bool hidden;
        int chargedSounds;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.hidden);
        UIHUDGameplay::OnShiftcoreHidden.Raise(c.hidden);
        // The source's count only grows, so each case is judged by the difference from here.
        const int before = effects->oneShotCount();
        device->RechargeFullShiftcore();
        track.world.StepFrames(1);
        EXPECT_TRUE(device->IsTransformationEnable);
        EXPECT_EQ(effects->oneShotCount() - before, c.chargedSounds);
        device->TransformIntoAlien(Position::Left, false);
        // The start sound, and the alien's first callout.
        EXPECT_EQ(effects->oneShotCount() - before, c.chargedSounds + 2);
        // Back to the human, so that the second case can charge and transform again.
        device->TransformationTimeEnds();
    }
}

TEST_F(Transformation, TheGestureSelectionOpensOnlyOnAChargedHumanAndTakesSlotsOnlyWhileOpen) {
    // Of the four combinations, only a charged device on an untransformed hero opens the
    // selection.
    struct Case {
        bool charged, transformed, opens;
    };
    for (const Case c : {Case{false, false, false}, Case{true, true, false},
                         Case{false, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.charged) + " " + std::to_string(c.transformed));
        device->IsShiftcoreOpen = false;
        // An opened selection stops the hero from listening, so listening is restored before each
        // row to make the check below depend on that row alone.
        track.hero->RestoreListenEvent();
        device->IsTransformationEnable = c.charged;
        device->IsTransfromed = c.transformed;
        device->ActivateShiftcore(nullptr);
        EXPECT_EQ(device->IsShiftcoreOpen, c.opens);
        EXPECT_EQ(track.hero->Data.ListenEvents, !c.opens);
    }

    // While closed, the three slot gestures must change nothing, although the last row above left
    // the device charged.
    device->IsShiftcoreOpen = false;
    device->AlienSelectionLeft(nullptr);
    device->AlienSelectionDown(nullptr);
    device->AlienSelectionRight(nullptr);
    EXPECT_FALSE(device->IsTransfromed);
    // Listening is turned off by hand to show that the up gesture does not restore it while the
    // selection is closed.
    track.hero->DisableListenEvent();
    device->AlienSelectionUp(nullptr);
    EXPECT_FALSE(track.hero->Data.ListenEvents);

    device->ActivateShiftcore(nullptr);
    device->AlienSelectionUp(nullptr);
    // While open, the up gesture gives the hero his listening back but does not close the
    // selection, so a slot can still be taken afterwards. Taking one is what closes it.
    EXPECT_TRUE(track.hero->Data.ListenEvents);
    EXPECT_TRUE(device->IsShiftcoreOpen);
    device->AlienSelectionRight(nullptr);
    EXPECT_TRUE(device->IsTransfromed);
    EXPECT_EQ(CurrentId(), "Dashrex");
    EXPECT_FALSE(device->IsShiftcoreOpen);
}

TEST_F(Transformation, ATeamChangeIsReadAgainWhileALevelsOwnTeamStaysOutOfTheRecord) {
    auto* players = VortaPlayerManager::Instance();
    // The saved team belongs to the player record, so a player has to be set before SetTeam.
    players->SetPlayer(VortaPlayerData().Deserialize(
        platform::Resources::LoadText("GameData/playerdata").value_or("")));
    const std::vector<std::string> saved{"Aquaryx", "Pyrokin", "Micronis"};
    players->SetTeam(saved);
    EXPECT_EQ(device->CharactersTeam, saved);
    // Reading the team again leaves the device disabled with this player, so it is enabled by hand
    // for the level action below.
    EXPECT_FALSE(device->IsEnable);

    device->IsEnable = true;
    auto* action = track.world.Create("Action")->AddComponent<SpecialActionsInitLevel002>();
    action->AlienToTansform = "Dashrex";
    action->StartLevelAction();
    EXPECT_EQ(CurrentId(), "Dashrex");
    // The level's alien goes to the front of the device's own team, while the player's record
    // keeps the three saved names.
    EXPECT_EQ(device->CharactersTeam.front(), "Dashrex");
    EXPECT_EQ(players->VortaPlayer()->Team, saved);
}

TEST_F(Transformation, ADivisorOfZeroOrLessReadsAFullChargeAndNoTimeLeft) {
    struct Case {
        float rechargeTime, transformationTime, rechargeShare, timeShare;
    };
    // Set once for all rows: 2 of 5 gives 0.4 and 10 of 20 gives 0.5. With a zero or negative
    // divisor the recharge share is 1 and the time share is 0, and neither affects the other.
    device->CurrentRechargeTime = 2.f;
    device->CurrentTransformationTime = 10.f;
    for (const Case c :
         {Case{5.f, 20.f, 0.4f, 0.5f}, Case{0.f, 20.f, 1.f, 0.5f}, Case{-1.f, 20.f, 1.f, 0.5f},
          Case{5.f, 0.f, 0.4f, 0.f}, Case{5.f, -2.f, 0.4f, 0.f}}) {
        SCOPED_TRACE(std::to_string(c.rechargeTime) + " " + std::to_string(c.transformationTime));
        device->SetRechargeTime(c.rechargeTime);
        device->TransformationTime = c.transformationTime;
        EXPECT_FLOAT_EQ(device->GetRechargePercentage(), c.rechargeShare);
        EXPECT_FLOAT_EQ(device->GetTransformationTimePercentage(), c.timeShare);
    }
}

TEST_F(Transformation, ARandomFormOnADeviceLevelLackingATimeStillEnds) {
    VortaPlayerManager::Instance()->SetPlayer(VortaPlayerData().Deserialize(
        platform::Resources::LoadText("GameData/playerdata").value_or("")));
    // Wraps a single level in the nesting the list reader expects, so each row spells out only the
    // fields it needs.
    auto levelTable = [](const std::string& level) {
        return ShiftcoreListData().Deserialize(
            R"({"shiftcore":{"shiftcore":[{"id":"Shiftcore","levels":[)" + level + "]}]}}");
    };
    // An empty rechargeTime means the value Init read from the level is kept.
    struct Case {
        const char* name;
        std::string level;
        std::optional<float> rechargeTime;
        float formTime;
    };
    // Without a usable recharge time the charge counts as full, so a random form gets the whole 12
    // s. A level without a transformation time gives 0 s, and the form ends almost at once.
    const Case cases[] = {
        {"no recharge time", R"({"level":"1","transform":"12","random":"0.5"})", {}, 12.f},
        {"no transformation time", R"({"level":"1","recharge":"4","random":"0.5"})", {}, 0.f},
        {"a recharge time set to 0", R"({"level":"1","recharge":"4","transform":"12"})", 0.f, 12.f},
        {"a negative recharge time", R"({"level":"1","recharge":"4","transform":"12"})", -3.f,
         12.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put in place before Init, which takes the device's times from it.
        ShiftcoreManager::Instance()->ShiftcoreData = levelTable(c.level);
        device->Init(true);
        if (c.rechargeTime) device->SetRechargeTime(*c.rechargeTime);
        track.world.StepFrames(1);
        device->TransformIntoAlien(Position::Down, true);
        ASSERT_TRUE(device->IsTransfromed);
        EXPECT_FLOAT_EQ(device->CurrentTransformationTime, c.formTime);
        // A NaN compares false with every limit, so a form whose time became NaN would never be
        // seen to run out.
        EXPECT_FALSE(std::isnan(device->GetTransformationTimePercentage()));
        track.world.StepSeconds(c.formTime + 0.1);
        EXPECT_FALSE(device->IsTransfromed);
    }
}

TEST_F(Transformation, AMergingFormThatDoesNotLoadLeavesTheFormAndItsPointsAsTheyWere) {
    // Items, characters and the player are loaded first, because the form's points depend on its
    // inventory as well as its level.
    PlexaRunnerEngine::ItemsManager::Instance()->CollectibleItemList =
        PlexaRunnerEngine::ItemListData().Deserialize(
            platform::Resources::LoadText("GameData/itemsdata").value_or(""));
    VortaCharacterManager::Instance()->CharactersData =
        PlexaRunnerEngine::CharacterListData().Deserialize(
            platform::Resources::LoadText("GameData/charactersdata").value_or(""));
    auto* players = VortaPlayerManager::Instance();
    players->SetPlayer(VortaPlayerData().Deserialize(
        platform::Resources::LoadText("GameData/playerdata").value_or("")));
    // A defence item that the character manager takes back off the form it leaves.
    players->GetPlayerCharacter("Quadrox")->Inventory = std::vector<std::string>{"Defense2"};
    device->TransformIntoAlien(Position::Down, false);
    // Held by Ref and not by raw pointer, so that it reads as empty once the object is destroyed,
    // which is checked at the end.
    platform::Ref<PlexaRunnerEngine::GameCharacter> form = track.hero->CurrentCharacter;
    ASSERT_TRUE(form && form->Level);
    const int defence = form->Level->Defense;
    const int attack = form->Level->Attack;
    // Leaving the form brings its defence down to 1, so the drop can only be seen from a higher
    // value.
    ASSERT_GT(defence, 1);

    platform::LogCapture log;
    device->TransformIntoMechlinType("Nobody");
    track.world.StepFrames(1);
    // The failed merge must not have begun to leave the old form: same object, same points, and
    // one line in the log.
    EXPECT_EQ(track.hero->CurrentCharacter.Get(), form.Get());
    EXPECT_EQ(form->Level->Defense, defence);
    EXPECT_EQ(form->Level->Attack, attack);
    EXPECT_EQ(log.Count("No merging form Nobody"), 1);

    const float timeLeft = device->CurrentTransformationTime;
    device->TransformIntoMechlinType("Dashrex");
    // Read before the next frame, while the old form still exists. After that frame the reference
    // is empty.
    EXPECT_EQ(form->Level->Defense, 1);
    EXPECT_EQ(CurrentId(), "Dashrex");
    track.world.StepFrames(1);
    EXPECT_FALSE(form);
    EXPECT_TRUE(device->IsTransfromed);
    // The merged form takes over the time left instead of starting afresh. One frame has passed,
    // which the tolerance covers.
    EXPECT_NEAR(device->CurrentTransformationTime, timeLeft, 0.03f);
}

TEST_F(Transformation, OnlyAPlainIdBecomesAModelPath) {
    // Both flags false means the name is accepted as an id but no template is found for it.
    struct Case {
        std::string name;
        bool loads, rejected;
    };
    // The name with the umlaut is split into two literals because a hex escape takes in as many
    // hex digits as follow, and the d of "drox" is one.
    const Case cases[] = {
        {"Quadrox", true, false},
        // Plain but packaged nowhere: the missing template's own line.
        {"Mechlin_2-b", false, false},
        // Would reach the hero's own template from the aliens' folder.
        {"../../../../Hero/Hero", false, true},
        {"Quadrox/../Dashrex", false, true},
        {"/Quadrox", false, true},
        {"Quad rox", false, true},
        {"Quadrox.json", false, true},
        {"Quadrox\\", false, true},
        {"Quadrox\n", false, true},
        {"Qu\xc3\xa4"
         "drox",
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        EXPECT_EQ(device->LoadCharacter(c.name) != nullptr, c.loads);
        // A name that gives no model leaves no entry behind, not even an empty one.
        EXPECT_EQ(device->LoadedCharacters.count(c.name), c.loads ? 1u : 0u);
        EXPECT_EQ(log.Count("Not a character id"), c.rejected ? 1 : 0);
        // The two messages exclude each other: a rejected name is never looked up, so it must not
        // also report a missing template.
        EXPECT_EQ(log.Count("No character template"), c.loads || c.rejected ? 0 : 1);
        // The id is quoted: a name cannot forge a line of its own.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos);
    }
}

TEST_F(Transformation, TheHeroAtTheCamperTakesHisSecondFormOnceWithoutTheDeviceOnANewProfile) {
    auto* camper = track.world.Create("Vanhaul")->AddComponent<Vanhaul>();
    // The spawn point is assigned before the hero goes idle, as that change of state is what
    // brings in the second form.
    camper->PlayerSpawn = track.world.Create("PlayerSpawn", camper->gameObject())->transform();
    track.hero->ChangeState(S::Idle);
    EXPECT_EQ(CurrentId(), "VortaHigh");
    auto* second = track.hero->CurrentCharacter.Get();
    camper->ShowKadeHigh();
    // Asking for the form again keeps the same object, so it is not built twice.
    EXPECT_EQ(track.hero->CurrentCharacter.Get(), second);
    auto* shown = dynamic_cast<VortaGameCharacter*>(device->LoadCharacter("KadeHigh"));
    ASSERT_TRUE(shown && shown->Shiftcore);
    // The device on the wrist model exists but is switched off.
    EXPECT_FALSE(shown->Shiftcore->activeSelf());
}

}  // namespace
}  // namespace Vorta::testing
