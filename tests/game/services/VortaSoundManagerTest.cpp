/*
 * Loads a scene with a sound manager, drives it by id, clip or controller, and reads the result
 * from the audio sources and from the audio system's record of played sounds. An id has a
 * controller with sources of its own, while one-shots go through a single shared controller. Two
 * saved switches, for music and for effects, decide what is heard, and they reach the sources only
 * when the manager applies them. Switched-off effects are still played at volume 0, whereas a
 * disabled manager plays nothing at all.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/services/SoundEffect.h"
#include "game/services/SoundEffectController.h"
#include "game/services/SoundRegister.h"
#include "game/services/VortaSoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using platform::AudioSource;

// A scene's sound manager with its two sources and the records `records` (JSON) from its data.
std::string SoundScene(const std::string& records, const std::string& more = "") {
    // The ids 1 and 2 tie the manager's two source fields to the AudioSource components on the
    // same object. `records` lands inside the sound list. `more` is put straight after the object,
    // so a further object has to bring its own leading comma.
    return R"({"name": "Sounds", "objects": [{"name": "SoundManager", "components": [
        {"type": "Vorta.VortaSoundManager", "fields": {"MusicSource": {"ref": 1},
         "FXSource": {"ref": 2}, "registeredSoundsList": [)" +
           records + R"(]}},
        {"type": "AudioSource", "id": 1, "fields": {"loop": true, "playOnAwake": false}},
        {"type": "AudioSource", "id": 2, "fields": {"playOnAwake": false}}]})" +
           more + "]}";
}

class VortaSoundManagerTest : public ::testing::Test {
  protected:
    VortaSoundManagerTest() {
        // Initialised before a scene is loaded, so that Switch has settings to write to.
        game = VortaGameManager::Instance();
        game->Init(true);
    }

    // Finds the manager by the name that SoundScene gives it. A test that loads more than once
    // destroys the earlier object first, or the search could find that one.
    VortaSoundManager* Load(const std::string& records = "", const std::string& more = "") {
        world.LoadScene(SoundScene(records, more));
        return platform::GameObject::Find("SoundManager")->GetComponent<VortaSoundManager>();
    }
    // A looping music registered the way the game's callers do it.
    std::string Music(VortaSoundManager* sounds, const std::string& name) {
        auto record = std::make_shared<SoundEffect>(
            platform::Resources::Load<platform::AudioClip>("Levels/Music/" + name));
        record->loop = true;
        sounds->RegisterSound(record, true);
        // The record was given no id and takes it from the clip, so the caller gets it back to
        // play the music by.
        return record->id;
    }
    // Only for an id that has a controller: Item gives null for others, and that is not checked
    // here.
    static AudioSource* First(VortaSoundManager* sounds, const std::string& id) {
        return sounds->Item(id)->AudioSrc();
    }
    // Changes the settings alone. A test then calls Init, ApplySetting or a volume method to bring
    // them to the sources.
    void Switch(bool music, bool sound) {
        game->Settings()->MusicEnabled = music;
        game->Settings()->SoundEnabled = sound;
    }
    // The record grows throughout a test, so callers note its size beforehand or look at the last
    // entry.
    const std::deque<platform::PlayedSound>& Played() {
        return world.engine().GetSystem<platform::AudioSystem>()->played();
    }
    // Counts the shared controller too, so a manager without any sounds has 1.
    static size_t Controllers(VortaSoundManager* sounds) {
        return sounds->gameObject()->GetComponents<SoundEffectController>().size();
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    // Both clips last half a second, and their names become the ids of the records made from them.
    platform::AudioClip blip{"blip", 0.5f};
    platform::AudioClip horn{"horn", 0.5f};
};

TEST_F(VortaSoundManagerTest, AnIdGetsOneControllerHoweverItsRecordArrives) {
    VortaSoundManager* sounds =
        Load(R"({"id": "Forest_01", "audioClip": {"asset": "Levels/Music/Forest_01"}},
                {"id": "Forest_01", "maxAudioSources": 3})");
    // The scene's record and the shared one.
    EXPECT_EQ(Controllers(sounds), 2u);
    ASSERT_TRUE(sounds->sharedSndEffect);
    EXPECT_EQ(sounds->sharedSndEffect->Id(), "_internal_shared");
    // The first record with an id wins: there is one source, not the 3 that the second record asks
    // for.
    EXPECT_EQ(sounds->Item("Forest_01")->audioSourceBuffer.size(), 1u);

    auto* clip = platform::Resources::Load<platform::AudioClip>("Levels/Music/Forest_01");
    sounds->RegisterSound(std::make_shared<SoundEffect>(clip), true);
    sounds->RegisterSound(std::make_shared<SoundEffect>(clip), false);
    // The id is taken, and AddSound says so by returning false.
    EXPECT_FALSE(sounds->AddSound(std::make_shared<SoundEffect>(clip), true));
    // Playing a bare clip registers it. The second play and the record that follows find the id
    // taken, so the count ends at 3: the shared controller, Forest_01 and blip.
    sounds->Play(&blip);
    sounds->Play(&blip);
    sounds->RegisterSound(std::make_shared<SoundEffect>(&blip), true);
    EXPECT_EQ(Controllers(sounds), 3u);
    // The record list is checked on its own, since it could hold a duplicate even while the number
    // of controllers is right.
    size_t blips = 0;
    for (const auto& record : sounds->registeredSoundsList) blips += record->id == "blip";
    EXPECT_EQ(blips, 1u);
}

TEST_F(VortaSoundManagerTest, EveryOneShotPlaysOnTheSharedController) {
    VortaSoundManager* sounds = Load();
    auto record = std::make_shared<SoundEffect>(&blip);
    record->volume = 0.6f;
    sounds->RegisterSound(record, true);
    SoundEffectController* own = sounds->Item("blip");
    struct Case {
        const char* form;
        float volume;
    };
    // Without a scale the record's 0.6 is used. A given scale replaces it and is not multiplied
    // with it: the result is 0.3, not 0.6 * 0.3 = 0.18.
    for (const Case& c : {Case{"id", 0.6f}, Case{"id and scale", 0.3f}, Case{"controller", 0.6f},
                          Case{"controller and scale", 0.3f}, Case{"clip", 0.3f}}) {
        SCOPED_TRACE(c.form);
        const std::string form = c.form;
        // Taken anew in each case, because the shared source goes on counting.
        const int before = sounds->sharedSndEffect->AudioSrc()->oneShotCount();
        if (form == "id") sounds->PlayOneShot("blip");
        if (form == "id and scale") sounds->PlayOneShot("blip", 0.3f);
        if (form == "controller") sounds->PlayOneShot(own);
        if (form == "controller and scale") sounds->PlayOneShot(own, 0.3f);
        if (form == "clip") sounds->PlayOneShot(&blip, 0.3f);
        EXPECT_EQ(sounds->sharedSndEffect->AudioSrc()->oneShotCount(), before + 1);
        EXPECT_EQ(Played().back().clip, "blip");
        EXPECT_FLOAT_EQ(Played().back().volume, c.volume);
        // The id's own controller lends only its clip and volume; its own source stays silent.
        EXPECT_FALSE(own->IsPlaying());
    }
}

TEST_F(VortaSoundManagerTest, TheScenesInitAppliesTheSavedSwitches) {
    VortaSoundManager* sounds = Load();
    const std::string music = Music(sounds, "Forest_01");
    sounds->PlayMusic(music, false, 0.f, 0.f);
    struct Case {
        bool music;
        bool sound;
    };
    // The order matters: the first case stops the running music, the second has to start it again,
    // and the third stops it once more.
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.sound));
        Switch(c.music, c.sound);
        // As the game modes reach it.
        static_cast<PlexaRunnerEngine::SoundManager*>(sounds)->Init();
        // These are the scene's two sources. The music itself plays on a source of its own
        // controller, which is looked at separately.
        EXPECT_FLOAT_EQ(sounds->MusicSource->volume(), c.music ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(sounds->FXSource->volume(), c.sound ? 1.f : 0.f);
        EXPECT_EQ(First(sounds, music)->isPlaying(), c.music);
    }
}

TEST_F(VortaSoundManagerTest, MusicStartedWhileOffIsHeardWhereItHasGotToOnceSwitchedOn) {
    Switch(false, true);
    VortaSoundManager* sounds = Load();
    sounds->Init();
    const std::string music = Music(sounds, "Forest_01");
    sounds->PlayMusic(music, false, 2.f, 2.f);
    // Three seconds outlast the 2 s fade-in, so a volume of 0 cannot be a fade that is still under
    // way.
    world.StepSeconds(3.0);
    AudioSource* source = First(sounds, music);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.f);

    Switch(true, true);
    game->ApplySetting();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
    // A position near 3 s shows that the music ran on silently; a restart would put it near 0.
    EXPECT_NEAR(source->time(), 3.0, 0.1);
}

TEST_F(VortaSoundManagerTest, SwitchingMusicOffStopsItAndOnRestartsItFromTheStart) {
    struct Case {
        const char* stop;
    };
    // Music can be brought to a stop in two ways, and switching it on afterwards has to do the
    // same after both.
    for (const Case& c : {Case{"switch off"}, Case{"fade out"}}) {
        SCOPED_TRACE(c.stop);
        VortaSoundManager* sounds = Load();
        const std::string music = Music(sounds, "Forest_02");
        sounds->PlayMusic(music, false, 0.f, 0.f);
        world.StepSeconds(1.0);
        if (std::string(c.stop) == "fade out") {
            sounds->StopMusic(2.f);
            // Half a second longer than the fade, so that it has ended and the source has stopped.
            world.StepSeconds(2.5);
        } else {
            sounds->SetMusicVolume(false);
            // While off the same music is not asked for again.
            sounds->PlayMusic(music, false, 2.f, 2.f);
        }
        AudioSource* source = First(sounds, music);
        EXPECT_FALSE(source->isPlaying());
        // The id is kept although nothing plays, and it tells the manager what to start again when
        // the music is switched on.
        EXPECT_EQ(sounds->currentMusicId, music);

        const size_t before = Played().size();
        sounds->SetMusicVolume(true);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->time(), 0.f);
        // Exactly one new play, at full volume from the beginning: the restart has no fade.
        ASSERT_EQ(Played().size(), before + 1);
        EXPECT_FLOAT_EQ(Played().back().volume, 1.f);
        // Destroyed at once, because the next pass loads another object of the same name.
        platform::Object::DestroyImmediate(sounds->gameObject());
    }
}

TEST_F(VortaSoundManagerTest, SoundOffSilencesEffectsAndOnReachesEachIdAtItsNextPlay) {
    VortaSoundManager* sounds = Load();
    sounds->RegisterSound(std::make_shared<SoundEffect>(&blip), true);
    sounds->RegisterSound(std::make_shared<SoundEffect>(&horn), true);
    Switch(true, false);
    sounds->Init();
    const size_t before = Played().size();
    sounds->Play("blip");
    sounds->PlayOneShot("horn");
    sounds->PlayOneShot(&horn, 1.f);
    sounds->PlaySound(&blip);
    ASSERT_EQ(Played().size(), before + 4);
    // All four calls are recorded, but at volume 0: switched-off effects are silenced, not
    // skipped.
    for (size_t i = before; i < Played().size(); ++i) EXPECT_FLOAT_EQ(Played()[i].volume, 0.f);

    Switch(true, true);
    sounds->SetSFXVolume(true);
    // Switching effects on does not touch this source yet; an id takes the new volume at its own
    // next play.
    EXPECT_FLOAT_EQ(sounds->Item("horn")->AudioSrc()->volume(), 0.f);
    sounds->Play("blip");
    EXPECT_FLOAT_EQ(Played().back().volume, 1.f);
    // Playing blip has raised blip alone, and horn still waits for its turn.
    EXPECT_FLOAT_EQ(sounds->Item("horn")->AudioSrc()->volume(), 0.f);
    sounds->PlaySound(&blip);
    EXPECT_FLOAT_EQ(Played().back().volume, 1.f);
}

TEST_F(VortaSoundManagerTest, ANewMusicFadesInWhileTheOldOneFadesOut) {
    VortaSoundManager* sounds = Load();
    const std::string first = Music(sounds, "Forest_01");
    const std::string second = Music(sounds, "Forest_02");
    sounds->PlayMusic(first, false, 2.f, 2.f);
    // Longer than the 2 s fade, so the first music has reached full volume.
    world.StepSeconds(2.5);
    // The same music again changes nothing.
    sounds->PlayMusic(first, false, 2.f, 2.f);
    // A fade begun again would show here as a volume near 0.
    EXPECT_FLOAT_EQ(First(sounds, first)->volume(), 1.f);

    sounds->PlayMusic(second, false, 2.f, 2.f);
    // The current id changes at once, not when the old music has faded out.
    EXPECT_EQ(sounds->currentMusicId, second);
    world.StepSeconds(1.0);
    // Halfway through both fades of 2 s, one volume has come down from 1 and the other up from 0,
    // so they meet at 0.5. The tolerance allows for the frame steps.
    EXPECT_NEAR(First(sounds, first)->volume(), 0.5f, 0.05f);
    EXPECT_NEAR(First(sounds, second)->volume(), 0.5f, 0.05f);
    // That makes 2.2 s in all, just past the end of both fades.
    world.StepSeconds(1.2);
    EXPECT_FALSE(First(sounds, first)->isPlaying());
    EXPECT_TRUE(First(sounds, second)->isPlaying());
    EXPECT_FLOAT_EQ(First(sounds, second)->volume(), 1.f);
}

TEST_F(VortaSoundManagerTest, StoppingOrPlayingMusicThatIsNotThereStartsNothing) {
    VortaSoundManager* sounds = Load();
    sounds->RegisterSound(std::make_shared<SoundEffect>(&blip), true);
    sounds->Play("blip");
    // No music is current, so the call must find nothing to stop, even though an effect is
    // playing.
    sounds->StopMusic(0.f);
    EXPECT_TRUE(sounds->Item("blip")->IsPlaying());
    EXPECT_FALSE(sounds->currentMusicId);

    const std::string music = Music(sounds, "Forest_01");
    sounds->PlayMusic(music, false, 0.f, 0.f);
    // An unknown id still stops the running music, but the current id stays that of the music that
    // was stopped.
    sounds->PlayMusic("Nowhere", false, 0.f, 0.f);
    EXPECT_FALSE(First(sounds, music)->isPlaying());
    EXPECT_EQ(sounds->currentMusicId, music);
}

TEST_F(VortaSoundManagerTest, ADisabledManagerMutesItsControllersUntilEnabled) {
    VortaSoundManager* sounds = Load();
    sounds->RegisterSound(std::make_shared<SoundEffect>(&blip), true);
    const std::string music = Music(sounds, "Forest_01");
    sounds->PlayMusic(music, false, 0.f, 0.f);
    sounds->Play("blip");
    sounds->SetEnabled(false);
    EXPECT_FALSE(sounds->Item("blip")->IsPlaying());
    EXPECT_FALSE(First(sounds, music)->isPlaying());

    const size_t before = Played().size();
    sounds->Play("blip");
    sounds->PlayOneShot(&horn, 1.f);
    sounds->PlayMusic(music, true, 0.f, 0.f);
    // The three requests leave no entry at all, unlike effects that are only switched off.
    EXPECT_EQ(Played().size(), before);

    sounds->SetEnabled(true);
    sounds->Play("blip");
    sounds->PlayOneShot(&horn, 1.f);
    // Two new entries for the two calls made since enabling: what was refused in the meantime is
    // not made up for.
    EXPECT_EQ(Played().size(), before + 2);
}

TEST_F(VortaSoundManagerTest, MissingClipsAndIdsPlayNothing) {
    VortaSoundManager* sounds = Load();
    sounds->Play(static_cast<platform::AudioClip*>(nullptr));
    sounds->Play(std::string());
    sounds->Play("ghost");
    sounds->PlayQueued("ghost");
    sounds->Stop("ghost");
    sounds->PlayOneShot("ghost");
    sounds->PlayOneShot("ghost", 1.f);
    // PlayOneShot takes a clip or a controller along with a scale, so the cast has to say which
    // kind of null is meant.
    sounds->PlayOneShot(static_cast<platform::AudioClip*>(nullptr), 1.f);
    // Lets two frames pass, so that a queued or delayed start would show up as well.
    world.StepFrames(2);
    EXPECT_TRUE(Played().empty());
    // Only the shared controller is there: asking for an unknown id does not create one.
    EXPECT_EQ(Controllers(sounds), 1u);
}

TEST_F(VortaSoundManagerTest, UnregisteringKeepsTheControllerAndRemovingKeepsTheRecord) {
    VortaSoundManager* sounds = Load();
    sounds->RegisterSound(std::make_shared<SoundEffect>(&blip), true);
    sounds->RegisterSound(std::make_shared<SoundEffect>(&horn), true);
    sounds->UnregisterSound("blip");
    ASSERT_EQ(sounds->registeredSoundsList.size(), 1u);
    EXPECT_EQ(sounds->registeredSoundsList.front()->id, "horn");
    // Only the record has left the list; the controller remains and can still be reached by id.
    EXPECT_TRUE(sounds->Item("blip"));

    const size_t sources = sounds->gameObject()->GetComponents<AudioSource>().size();
    sounds->RemoveSound("horn");
    world.StepFrames(2);
    EXPECT_FALSE(sounds->Item("horn"));
    // One source fewer, since the controller takes its own AudioSource with it.
    EXPECT_EQ(sounds->gameObject()->GetComponents<AudioSource>().size(), sources - 1);
    EXPECT_EQ(sounds->registeredSoundsList.size(), 1u);
    // Registering it again finds the record still listed.
    sounds->RegisterSound(std::make_shared<SoundEffect>(&horn), true);
    // No controller is made, because a listed id counts as registered even after RemoveSound has
    // taken its controller away.
    EXPECT_FALSE(sounds->Item("horn"));
}

TEST_F(VortaSoundManagerTest, TheBulkSwitchesSplitTheMusicFromTheEffects) {
    VortaSoundManager* sounds = Load();
    sounds->RegisterSound(std::make_shared<SoundEffect>(&blip), true);
    const std::string music = Music(sounds, "Forest_01");
    sounds->PlayMusic(music, false, 0.f, 0.f);
    std::vector<std::string> raised;
    // The events are static and outlive the scene, while the handlers refer to the local `raised`.
    // Both have to be unsubscribed before the test ends, or a later event would write to a dead
    // vector.
    const int musicToken = VortaSoundManager::OnMusicChanged.Subscribe(
        [&](bool on) { raised.push_back(std::string("music ") + (on ? "on" : "off")); });
    const int effectsToken = VortaSoundManager::OnSoundFXChanged.Subscribe(
        [&](bool on) { raised.push_back(std::string("effects ") + (on ? "on" : "off")); });

    sounds->SetVolumeEnabledForMusic(false);
    EXPECT_FLOAT_EQ(First(sounds, music)->volume(), 0.f);
    EXPECT_FLOAT_EQ(First(sounds, "blip")->volume(), 1.f);
    sounds->SetVolumeEnabledForSoundEffects(false);
    EXPECT_FLOAT_EQ(First(sounds, "blip")->volume(), 0.f);
    // The shared controller counts among the effects, so one-shots fall silent with them.
    EXPECT_FLOAT_EQ(sounds->sharedSndEffect->AudioSrc()->volume(), 0.f);
    sounds->SetVolumeEnabledForMusic(true);
    EXPECT_FLOAT_EQ(First(sounds, music)->volume(), 1.f);
    EXPECT_FLOAT_EQ(First(sounds, "blip")->volume(), 0.f);
    sounds->SetVolumeEnabledForAll(true);
    EXPECT_FLOAT_EQ(First(sounds, "blip")->volume(), 1.f);
    // Three entries for four calls: the switch for everything raises neither event.
    EXPECT_EQ(raised, (std::vector<std::string>{"music off", "effects off", "music on"}));
    VortaSoundManager::OnMusicChanged.Unsubscribe(musicToken);
    VortaSoundManager::OnSoundFXChanged.Unsubscribe(effectsToken);
}

TEST_F(VortaSoundManagerTest, ASoundRegisterHandsOverItsRecordsOnlyWhenAskedThenGoes) {
    struct Case {
        bool registerOnAwake;
        std::vector<std::string> listed;
    };
    // The scene lists Forest_01 itself. When asked, the register adds Forest_03 and Forest_02 in
    // its own order and passes over its Forest_01 and its second Forest_03, whose ids are already
    // listed.
    for (const Case& c :
         {Case{true, {"Forest_01", "Forest_03", "Forest_02"}}, Case{false, {"Forest_01"}}}) {
        SCOPED_TRACE(c.registerOnAwake);
        const std::string registerObject =
            R"(, {"name": "Register", "components": [{"type": "Vorta.SoundRegister", "fields": {
                "registerOnAwake": )" +
            std::string(c.registerOnAwake ? "true" : "false") + R"(, "registerSoundsList": [
                {"id": "Forest_03"}, {"id": "Forest_01", "maxAudioSources": 4},
                {"id": "Forest_02"}, {"id": "Forest_03"}]}}]})";
        VortaSoundManager* sounds = Load(R"({"id": "Forest_01"})", registerObject);
        std::vector<std::string> listed;
        for (const auto& record : sounds->registeredSoundsList) listed.push_back(record->id);
        EXPECT_EQ(listed, c.listed);
        // The scene's record came first, so the 4 sources asked for by the register's record do
        // not count.
        EXPECT_EQ(sounds->Item("Forest_01")->audioSourceBuffer.size(), 1u);
        world.StepFrames(1);
        // The component is gone after one frame whether or not it handed anything over, while its
        // object stays.
        EXPECT_FALSE(platform::GameObject::Find("Register")->GetComponent<SoundRegister>());
        platform::Object::DestroyImmediate(sounds->gameObject());
        platform::Object::DestroyImmediate(platform::GameObject::Find("Register"));
    }
}

}  // namespace
}  // namespace Vorta
