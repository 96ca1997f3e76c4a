/*
 * Checks how changes of the run's score become experience for single characters. The tests feed
 * running totals to VortaScoreManager::UpdateScore and read back what ExperienceManager credited
 * to the hero's CurrentCharacter at that moment. A credit is the change since the previous total
 * times 2 plus the item share. Init(true) starts a fresh tally from the score as it stands, so
 * score changes that must not count have to come before it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "game/flow/VortaScoreManager.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerController.h"
#include "game/progression/ExperienceCollectibleItem.h"
#include "game/progression/ExperienceManager.h"
#include "platform/core/GameObject.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::GameCharacter;

// The hero on a short track with the run's score manager; the score rises as the run does.
class ExperienceManagerTest : public ::testing::Test {
  protected:
    ExperienceManagerTest() {
        score = track.world.Create("ScoreManager")->AddComponent<VortaScoreManager>();
        score->Init(true);
        track.SpawnHero();
        experience = ExperienceManager::Instance();
        experience->SetExperienceItemPrecentage(0.f);
        experience->Init(true);
    }

    // The hero is this character from now on.
    void Play(const std::string& id) {
        auto* character =
            track.world.Create(id, track.hero->gameObject())->AddComponent<GameCharacter>();
        character->Id = id;
        track.hero->CurrentCharacter = character;
    }

    testing::HeroTrack track{100.f};
    VortaScoreManager* score = nullptr;
    ExperienceManager* experience = nullptr;
};

TEST_F(ExperienceManagerTest, EachGainCountsTwicePlusTheItemsShareForTheCharacterWhoMadeIt) {
    struct Case {
        const char* humanForm;
        float share;
        float human;
        float alien;
    };
    // Gains of 100 and 50 go to the human form and 250 to Dashrex. At share 0 that makes 150 x 2 =
    // 300 and 250 x 2 = 500; at 0.2 it makes 150 x 2.2 = 330 and 250 x 2.2 = 550.
    for (const Case& c :
         {Case{"Vorta", 0.f, 300.f, 500.f}, Case{"VortaHigh", 0.2f, 330.f, 550.f}}) {
        SCOPED_TRACE(c.humanForm);
        // The second pass finds the score at 400. The drop to 0 has to come before Init, or it
        // would be debited as a fall.
        score->UpdateScore(0.f);
        experience->Init(true);
        experience->SetExperienceItemPrecentage(c.share);
        Play(c.humanForm);
        score->UpdateScore(100.f);
        score->UpdateScore(150.f);
        Play("Dashrex");
        score->UpdateScore(400.f);

        EXPECT_FLOAT_EQ(experience->GetCharacterScore("Vorta"), c.human);
        EXPECT_FLOAT_EQ(experience->GetCharacterScore("Dashrex"), c.alien);
        // Both human forms are the one hero the experience screen reads.
        EXPECT_EQ(experience->Scores.count("VortaHigh"), 0u);
        // The empty id is left out of the answer, while Crystallor, who earned nothing, is listed
        // with 0.
        const std::map<std::string, float> team =
            experience->GetCharactersScore({"", "Dashrex", "Crystallor"});
        EXPECT_EQ(team, (std::map<std::string, float>{{"Dashrex", c.alien}, {"Crystallor", 0.f}}));
    }
    EXPECT_TRUE(experience->GetCharactersScore({}).empty());
    EXPECT_FLOAT_EQ(experience->GetCharacterScore(""), 0.f);
}

TEST_F(ExperienceManagerTest, ARunStartedMidwayCreditsOnlyWhatFollowsAndAFallLowersIt) {
    Play("Vorta");
    score->UpdateScore(1200.f);
    experience->Init(true);
    // 50 above the 1200 at Init gives 50 x 2 = 100; the fall by 10 then takes 10 x 2 = 20 back.
    score->UpdateScore(1250.f);
    EXPECT_FLOAT_EQ(experience->GetCharacterScore("Vorta"), 100.f);
    score->UpdateScore(1240.f);
    EXPECT_FLOAT_EQ(experience->GetCharacterScore("Vorta"), 80.f);
}

TEST_F(ExperienceManagerTest, WithoutACurrentCharacterNothingIsCredited) {
    track.hero->CurrentCharacter = nullptr;
    score->UpdateScore(500.f);
    EXPECT_TRUE(experience->Scores.empty());
    // The gain made meanwhile is not credited later either.
    Play("Vorta");
    // Only 510 - 500 = 10 counts, so the reference score must move on even while there is nobody
    // to credit.
    score->UpdateScore(510.f);
    EXPECT_FLOAT_EQ(experience->GetCharacterScore("Vorta"), 20.f);
}

TEST_F(ExperienceManagerTest, AnItemsShareEndsWithTheItemsObject) {
    Play("Vorta");
    // The item hangs under the character's object, so destroying the character below ends the item
    // too.
    auto* item = track.world.Create("Exp2", track.hero->CurrentCharacter->gameObject())
                     ->AddComponent<ExperienceCollectibleItem>();
    item->Id = "Exp2";
    item->Data = std::make_shared<PlexaRunnerEngine::ItemData>();
    item->Data->Percentage = 0.5f;
    item->UseItem();
    EXPECT_FLOAT_EQ(experience->ExperienceItemPercentage, 0.5f);

    platform::Object::Destroy(track.hero->CurrentCharacter->gameObject());
    track.world.StepFrames(1);
    EXPECT_FLOAT_EQ(experience->ExperienceItemPercentage, 0.f);
    // Another item's share, set after this one's ended, is not this item's to take back.
    experience->SetExperienceItemPrecentage(0.3f);
    track.world.StepFrames(1);
    EXPECT_FLOAT_EQ(experience->ExperienceItemPercentage, 0.3f);
}

}  // namespace
}  // namespace Vorta
