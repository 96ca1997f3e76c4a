/*
 * Checks which sounds the hero's characters play on state changes, callouts and changes of form.
 * The fixture routes all effects through a single audio source and counts its one-shots, so tests
 * mostly compare how many sounds an action caused, not which clip was heard. Played() returns the
 * number since its previous call, so a test calls it once to forget earlier sounds, acts, and
 * calls it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "game/aliens/VortaCharactersSounds.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/services/VortaLanguageManager.h"
#include "game/services/VortaSoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

// The packaged hero with a sound manager whose effects are counted, and voices for his human
// form.
class CharacterSounds : public ::testing::Test {
  protected:
    // The character list and the sound manager are in place before the hero spawns, and the voices
    // are added last because they need his human form.
    CharacterSounds() : step("Step", 0.2f), cheer("Cheer", 1.f), groan("Groan", 1.f) {
        PlexaRunnerEngine::CharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        // The game's own: the game manager answers only that one.
        auto* sounds = track.world.Create("Sounds")->AddComponent<VortaSoundManager>();
        effects = sounds->gameObject()->AddComponent<platform::AudioSource>();
        sounds->FXSource = effects;
        track.SpawnHero();
        human = dynamic_cast<VortaGameCharacter*>(track.hero->MainCharacter.Get());
        human->SoundFxList = Voices(human->gameObject());
    }
    // Each list holds a single clip, which makes a random pick predictable. SkillClips is left
    // empty, so skills have no voice of their own here.
    VortaCharactersSounds* Voices(platform::GameObject* on) {
        auto* voices = on->AddComponent<VortaCharactersSounds>();
        voices->CalloutClips = {&cheer};
        voices->CalloutClipsNegatives = {&groan};
        voices->AudioClipList = {{S::Jump, &step}};
        return voices;
    }
    // Also moves the mark forward, so a call whose result is dropped serves as a reset.
    int Played() {
        const int count = effects->oneShotCount() - counted;
        counted = effects->oneShotCount();
        return count;
    }

    // The clips are declared before the track, so they are destroyed after it; the voices in its
    // world hold plain pointers to them.
    platform::AudioClip step;
    platform::AudioClip cheer;
    platform::AudioClip groan;
    HeroTrack track;
    platform::AudioSource* effects = nullptr;
    VortaGameCharacter* human = nullptr;
    int counted = 0;
};

TEST_F(CharacterSounds, EachStateThatHasASoundPlaysItOnceWhenTheHeroEntersIt) {
    // With two entries for the same state, the first one wins and only one sound is played.
    human->SoundFxList->AudioClipList.push_back({S::Jump, &cheer});
    EXPECT_EQ(human->SoundFxList->GetAudioClipFromStateId(S::Jump), &step);
    Played();
    track.hero->ChangeState(S::Jump);
    EXPECT_EQ(Played(), 1);
    track.hero->ChangeState(S::Roll);
    EXPECT_EQ(Played(), 0);
}

TEST_F(CharacterSounds, VoicesPlayOnlyForEnglishUnlessEveryLanguageIsAllowed) {
    struct Case {
        bool onlyEnglish;
        Language language;
        bool voice;
    };
    // The Default language counts as English. French is silent only while the English restriction
    // is on.
    for (const Case c : {Case{true, Language::En, true}, Case{true, Language::Fr, false},
                         Case{true, Language::Default, true}, Case{false, Language::Fr, true}}) {
        SCOPED_TRACE(std::to_string(c.onlyEnglish) + " " + std::to_string(int(c.language)));
        track.hero->OnlyEnglishVO = c.onlyEnglish;
        VortaLanguageManager::Instance()->CurrentLanguage = c.language;
        Played();
        human->PlayCalloutSFX(true);
        // There are no skill clips, so these two calls together give one sound at most, the
        // callout.
        human->PlaySkillSFX();
        EXPECT_EQ(Played(), c.voice ? 1 : 0);
        // State sounds are not voices.
        track.hero->ChangeState(S::Jump);
        EXPECT_EQ(Played(), 1);
    }
}

TEST_F(CharacterSounds, ANegativeCalloutNeedsPositiveOnes) {
    VortaLanguageManager::Instance()->CurrentLanguage = Language::En;
    EXPECT_EQ(human->SoundFxList->GetRandomCalloutClip(false), &groan);
    EXPECT_EQ(human->SoundFxList->GetRandomCalloutClip(true), &cheer);
    // The groan is still in its own list, and yet nothing plays once the positive list is empty.
    human->SoundFxList->CalloutClips.clear();
    Played();
    human->PlayCalloutSFX(false);
    EXPECT_EQ(Played(), 0);
}

// Taking an alien form cheers; coming back cheers after a human form and groans after an
// alien, except over the second level's opening, whose own lines speak there.
TEST_F(CharacterSounds, ChangesOfFormHaveTheirCallouts) {
    // English keeps the language rule from silencing the callouts counted below.
    VortaLanguageManager::Instance()->CurrentLanguage = Language::En;
    VortaGameManager::Instance();
    auto* run = track.world.Create("Run")->AddComponent<VortaGameplayGameMode>();
    platform::GameObject* model = platform::Resources::LoadTemplate(
        std::string(PlexaRunnerEngine::GameCharacter::RES_PATH) + "Quadrox");
    // On the shared template only for this test.
    auto* alienModel =
        dynamic_cast<VortaGameCharacter*>(model->GetComponent<PlexaRunnerEngine::GameCharacter>());
    ASSERT_TRUE(alienModel);
    // Put on the template so that the character the hero takes on has voices too.
    alienModel->SoundFxList = Voices(model);
    struct Case {
        std::string level;
        float z;
        std::string left;
        int voices;
    };
    // The last column counts voices on the way back. On the second level the human form is silent
    // at z 10 but heard at 60, so the opening ends somewhere between; leaving the alien is heard
    // even at 10.
    for (const Case& c :
         {Case{"LVL_0003", 0.f, "Quadrox", 1}, Case{"LVL_0002", 10.f, "Quadrox", 1},
          Case{"LVL_0002", 10.f, "VortaHigh", 0}, Case{"LVL_0002", 60.f, "VortaHigh", 1}}) {
        SCOPED_TRACE(c.level + " " + c.left);
        run->LevelIdToInit = c.level;
        track.hero->transform()->SetPosition({7.5f, HeroTrack::kStandingY, c.z});
        Played();
        track.hero->ChangeCharacter(model->GetComponent<PlexaRunnerEngine::GameCharacter>());
        EXPECT_EQ(Played(), 1);
        PlexaRunnerEngine::GameCharacter* alien = track.hero->CurrentCharacter.Get();
        // The id decides which form the hero is seen to leave, so one model can stand for both the
        // alien and the human form.
        alien->Id = c.left;
        track.hero->BackToMainCharacter(alien);
        EXPECT_EQ(Played(), c.voices);
        track.world.StepFrames(1);
    }
    // The template outlives this test while the clips belong to the fixture, so the voices must go
    // at once, not at the end of a later frame. No ASSERT follows their creation, so a failed
    // expectation cannot skip this step.
    platform::Object::DestroyImmediate(alienModel->SoundFxList.Get());
    alienModel->SoundFxList = nullptr;
}

}  // namespace
}  // namespace Vorta::testing
