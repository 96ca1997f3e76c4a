/*
 * Plays sound records through controllers that own a ring of audio sources, and checks throttling,
 * queueing, fades, one-shots and layered clips. A record goes in through InitComponent, which
 * fills audioSourceBuffer; plays then take the sources in turn, and a fade-out acts on the source
 * used last. The layered controller instead runs one source per clip and makes layers audible by
 * their volume. Time is simulated, so delays and fades move only when the world is stepped. Tests
 * read the sources directly or the audio system's log of played sounds, which keeps growing and is
 * therefore compared with a size noted earlier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/VortaGameManager.h"
#include "game/services/MultiClipSoundEffect.h"
#include "game/services/MultiClipSoundEffectController.h"
#include "game/services/SoundEffect.h"
#include "game/services/SoundEffectController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using platform::AudioSource;

class SoundEffectControllerTest : public ::testing::Test {
  protected:
    SoundEffectControllerTest() {
        game = VortaGameManager::Instance();
        game->Init(true);
    }

    std::shared_ptr<SoundEffect> Record(int sources, platform::AudioClip* clip = nullptr) {
        return std::make_shared<SoundEffect>(clip ? clip : &tune, "tune", sources);
    }
    // The controller type is a parameter so that the same kind of record can go to a plain or a
    // layered controller. InitComponent has to come before any play, because the sources are made
    // from the record.
    template <class Controller = SoundEffectController>
    Controller* Make(std::shared_ptr<SoundEffect> record) {
        auto* controller = world.Create("Sounds")->AddComponent<Controller>();
        controller->InitComponent(std::move(record));
        return controller;
    }
    // CurrentLayerIndex is the highest audible layer, counted from 0. With 1, tune and drums are
    // heard while choir plays along at volume 0.
    MultiClipSoundEffectController* Layers(int audibleLayer) {
        auto record = std::make_shared<MultiClipSoundEffect>(
            std::vector<platform::Ref<platform::AudioClip>>{&tune, &drums, &choir}, "layers");
        auto* layers = Make<MultiClipSoundEffectController>(record);
        layers->CurrentLayerIndex = audibleLayer;
        return layers;
    }
    // Follows the first source frame by frame: its volume keeps to the straight line from
    // `from` at `slope` a second, within one frame's step.
    void ExpectRamp(const SoundEffectController& controller, float from, float slope,
                    double seconds) {
        const double frame = 1.0 / platform::Application::targetFrameRate();
        const double start = platform::Time::time();
        // The loop stops a frame early, so the last step does not run past the end of a fade,
        // where the source may be switched off and its volume put back.
        while (platform::Time::time() - start < seconds - frame) {
            world.StepFrames(1);
            const double elapsed = platform::Time::time() - start;
            // The tolerance is the change within one frame plus a small margin: a slope of 0.5 at
            // 60 frames a second would allow about 0.0093. A failed ASSERT leaves only this
            // helper, so the calling test goes on.
            ASSERT_NEAR(controller.AudioSrc()->volume(), from + slope * elapsed,
                        std::abs(slope) * frame + 1e-3)
                << elapsed << " s in";
        }
    }
    // The log is in order of playing, so an index taken from an earlier size points at the first
    // new sound and back() is the latest.
    const std::deque<platform::PlayedSound>& Played() {
        return world.engine().GetSystem<platform::AudioSystem>()->played();
    }
    // Volumes are listed in buffer order, which is also layer order, so one comparison covers the
    // whole controller.
    static std::vector<float> Volumes(const SoundEffectController& controller) {
        std::vector<float> volumes;
        for (const auto& source : controller.audioSourceBuffer) volumes.push_back(source->volume());
        return volumes;
    }
    static std::vector<bool> Playing(const SoundEffectController& controller) {
        std::vector<bool> playing;
        for (const auto& source : controller.audioSourceBuffer)
            playing.push_back(source->isPlaying());
        return playing;
    }
    // The source that began at this moment: playing, but not moved on yet.
    static int JustStarted(const SoundEffectController& controller) {
        for (size_t i = 0; i < controller.audioSourceBuffer.size(); ++i) {
            const AudioSource* source = controller.audioSourceBuffer[i].Get();
            if (source->isPlaying() && source->time() == 0.f) return int(i);
        }
        return -1;
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    // Clips last 30 seconds, longer than any test lets a source run, so a source that has stopped
    // was told to stop and did not reach its end.
    platform::AudioClip tune{"tune", 30.f};
    platform::AudioClip drums{"drums", 30.f};
    platform::AudioClip choir{"choir", 30.f};
};

TEST_F(SoundEffectControllerTest, AThrottledRecordPlaysAgainOnlyOnceItsDelayHasPassed) {
    struct Case {
        double wait;
        bool playsAgain;
    };
    for (const Case& c : {Case{0.3, false}, Case{0.5, true}, Case{0.8, true}}) {
        SCOPED_TRACE(c.wait);
        // A fresh record and controller for each case, so an earlier case's play does not count
        // against the delay.
        auto record = Record(2);
        record->delayUntilNextPlay = 0.5f;
        SoundEffectController* controller = Make(record);
        controller->Play();
        // The first play takes source 0 and leaves source 1 idle, so source 1 later shows whether
        // the second play was let through. With a delay of 0.5 a play after 0.3 is dropped and one
        // after exactly 0.5 is accepted.
        ASSERT_EQ(Playing(*controller), (std::vector<bool>{true, false}));
        world.StepSeconds(c.wait);
        controller->Play();
        EXPECT_EQ(controller->audioSourceBuffer[1]->isPlaying(), c.playsAgain);
    }
}

TEST_F(SoundEffectControllerTest, PlaysGoRoundTheRingAndRestartTheSourceTheyComeBackTo) {
    SoundEffectController* controller = Make(Record(3));
    std::vector<int> used;
    for (int play = 0; play < 4; ++play) {
        // Moves the sources already playing off time 0, so that JustStarted can only find the one
        // started next.
        world.StepFrames(1);
        controller->Play();
        used.push_back(JustStarted(*controller));
    }
    // The fourth play comes back to source 0, which is still in the middle of its clip, and starts
    // it from the beginning.
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(Playing(*controller), (std::vector<bool>{true, true, true}));
}

TEST_F(SoundEffectControllerTest, EachPlayDrawsItsClipFromTheSeededRandom) {
    auto record = Record(1);
    record->randomAudioClips = {&tune, &drums, &choir};
    SoundEffectController* controller = Make(record);
    // The expected names come from the same seed with one Range(0, 3) draw for each play. A
    // controller that drew more often, or over another range, would run out of step with this
    // list.
    platform::Random::InitState(11);
    std::vector<std::string> expected;
    for (int play = 0; play < 12; ++play)
        expected.push_back(record->randomAudioClips[size_t(platform::Random::Range(0, 3))]->name());

    // Seeding again restarts the sequence that the expected list has just used up.
    platform::Random::InitState(11);
    std::vector<std::string> played;
    for (int play = 0; play < 12; ++play) {
        controller->Play();
        played.push_back(controller->AudioSrc()->clip()->name());
    }
    EXPECT_EQ(played, expected);
    // The record keeps its own clip.
    EXPECT_EQ(controller->SoundClip(), &tune);
}

TEST_F(SoundEffectControllerTest, PlaysQueuedInOneFrameGoOutAfterItSpacedAndCapped) {
    const double frame = 1.0 / platform::Application::targetFrameRate();
    struct Case {
        int queued;
        int plays;
    };
    // One queued play gives one sound; with two sources in the ring, 3 and 1000 queued plays both
    // give two.
    for (const Case& c : {Case{1, 1}, Case{3, 2}, Case{1000, 2}}) {
        SCOPED_TRACE(c.queued);
        SoundEffectController* controller = Make(Record(2));
        // A plain play mends a pitch of 0; a delayed one does not.
        controller->audioSourceBuffer[0]->SetPitch(0.f);
        const size_t before = Played().size();
        for (int i = 0; i < c.queued; ++i) controller->PlayQueued();
        // Queueing alone makes no sound: nothing may reach the log until the frame is stepped.
        EXPECT_EQ(Played().size(), before);
        EXPECT_FALSE(controller->IsPlaying());

        world.StepFrames(1);
        const double frameEnd = platform::Time::time();
        world.StepSeconds(0.5);
        ASSERT_EQ(Played().size() - before, size_t(c.plays));
        // The first sound carries the time of the end of the frame, and a second follows 0.05
        // seconds later, give or take one frame.
        EXPECT_DOUBLE_EQ(Played()[before].time, frameEnd);
        if (c.plays == 2) {
            EXPECT_NEAR(Played()[before + 1].time - frameEnd, 0.05, frame);
            EXPECT_EQ(Playing(*controller), (std::vector<bool>{true, true}));
        }
        // The pitch tells which kind of play reached source 0. A single queued play goes out as a
        // plain one and mends the pitch to 1; with several queued, even the first is a delayed
        // play and leaves it at 0.
        EXPECT_EQ(controller->audioSourceBuffer[0]->pitch(), c.plays == 1 ? 1.f : 0.f);
        // The count and the flag must both be back at rest, so that later queueing starts afresh.
        EXPECT_EQ(controller->playPendingCount, 0);
        EXPECT_FALSE(controller->waitingForLateUpdate);
    }
}

TEST_F(SoundEffectControllerTest, FadingOutAQuietSourceSilencesItAtOnceALoudOneOverItsTime) {
    struct Case {
        float volume;
        float from;
        float slope;
    };
    // A source at 0.15 is cut at once and its volume goes straight back to 1, hence the flat line
    // at 1. A source at 1 falls to 0 over 2 seconds, a slope of -0.5, so it stands at 0.5 after
    // one second.
    for (const Case& c : {Case{0.15f, 1.f, 0.f}, Case{1.f, 1.f, -0.5f}}) {
        SCOPED_TRACE(c.volume);
        SoundEffectController* controller = Make(Record(1));
        controller->Play();
        controller->AudioSrc()->SetVolume(c.volume);
        controller->StopFadeOut(2.f);
        // The two volumes lie on either side of 0.2; at or below it no fade is run.
        const bool atOnce = c.volume <= 0.2f;
        EXPECT_EQ(controller->AudioSrc()->enabled(), !atOnce);
        EXPECT_EQ(controller->IsPlaying(), !atOnce);

        ExpectRamp(*controller, c.from, c.slope, 2.0);
        EXPECT_EQ(controller->IsPlaying(), !atOnce);
        world.StepSeconds(0.2);
        EXPECT_FALSE(controller->IsPlaying());
        EXPECT_FALSE(controller->AudioSrc()->enabled());
        // After the fade the volume is put back, not left at 0, or the next play would run without
        // being heard. Both cases end at 1.
        EXPECT_FLOAT_EQ(controller->AudioSrc()->volume(), c.volume <= 0.2f ? 1.f : c.volume);

        // A faded-out source is switched on again by the next play and heard.
        const size_t before = Played().size();
        controller->Play();
        EXPECT_TRUE(controller->IsPlaying());
        ASSERT_EQ(Played().size(), before + 1);
        EXPECT_GT(Played().back().volume, 0.f);
    }
}

TEST_F(SoundEffectControllerTest, AFadeOutActsOnTheSourceOfTheLastPlayHoweverItWasAsked) {
    struct Case {
        const char* play;
    };
    for (const Case& c : {Case{"plain"}, Case{"delayed"}, Case{"queued"}, Case{"fade-in"}}) {
        SCOPED_TRACE(c.play);
        // With two sources, a play moves the ring on to source 1. A fade aimed at the ring's
        // position would hit that idle source and leave source 0 sounding.
        SoundEffectController* controller = Make(Record(2));
        // Copied into a std::string so that the comparisons below look at the text and not at
        // pointer addresses.
        const std::string play = c.play;
        if (play == "plain") controller->Play();
        if (play == "delayed") controller->PlayDelayed(0.1f);
        if (play == "queued") controller->PlayQueued();
        if (play == "fade-in") controller->PlayFadeIn(0.5f, false);
        // One second covers the longest lead-in, the 0.5 second fade-in, so source 0 is playing in
        // all four cases before the fade-out begins.
        world.StepSeconds(1.0);
        ASSERT_EQ(Playing(*controller), (std::vector<bool>{true, false}));

        controller->StopFadeOut(2.f);
        world.StepSeconds(2.2);
        EXPECT_EQ(Playing(*controller), (std::vector<bool>{false, false}));
    }
}

TEST_F(SoundEffectControllerTest, AFadeInRisesFromSilenceToFullOverItsTimeUnlessMuted) {
    struct Case {
        bool muted;
        float slope;
        float end;
    };
    // Rising to 1 over 2 seconds is a slope of 0.5. The muted fade-in stays at 0 throughout, yet
    // its source keeps playing.
    for (const Case& c : {Case{true, 0.f, 0.f}, Case{false, 0.5f, 1.f}}) {
        SCOPED_TRACE(c.muted);
        SoundEffectController* controller = Make(Record(1));
        // A volume other than 0 or 1 shows that the fade starts from silence whatever was set
        // before, and ends at full volume, not back at 0.4.
        controller->AudioSrc()->SetVolume(0.4f);
        controller->PlayFadeIn(2.f, c.muted);
        EXPECT_TRUE(controller->IsPlaying());
        EXPECT_NEAR(controller->AudioSrc()->volume(), 0.f, 0.05);
        ExpectRamp(*controller, 0.f, c.slope, 2.0);
        world.StepSeconds(0.1);
        EXPECT_FLOAT_EQ(controller->AudioSrc()->volume(), c.end);
        EXPECT_TRUE(controller->IsPlaying());
    }
}

TEST_F(SoundEffectControllerTest, AOneShotOverlapsTheFirstSourceAndLeavesTheRingWhereItWas) {
    SoundEffectController* controller = Make(Record(2));
    controller->Play();
    controller->PlayOneShot(&drums, 0.5f);
    EXPECT_EQ(controller->AudioSrc()->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(Played().back().volume, 0.5f);
    // The plain play used source 0 and moved the index to 1. The one-shot ran on the first source
    // as well, but must not move the index again.
    EXPECT_EQ(controller->audioSrcIdx, 1);
    // A missing clip is silent.
    controller->PlayOneShot(nullptr, 1.f);
    EXPECT_EQ(controller->AudioSrc()->oneShotCount(), 1);
}

TEST_F(SoundEffectControllerTest, ADisabledControllerIsSilentAndIgnoresPlaysUntilEnabled) {
    SoundEffectController* controller = Make(Record(2));
    controller->Play();
    controller->SetEnabled(false);
    EXPECT_EQ(Playing(*controller), (std::vector<bool>{false, false}));

    const size_t before = Played().size();
    controller->Play();
    controller->PlayDelayed(0.f);
    controller->PlayOneShot(&drums, 1.f);
    controller->PlayQueued();
    controller->PlayFadeIn(1.f, false);
    // Half a second gives delayed and queued plays time to come out, so an unchanged log means
    // they were dropped and are not just late.
    world.StepSeconds(0.5);
    EXPECT_EQ(Played().size(), before);

    controller->SetEnabled(true);
    controller->Play();
    // Exactly one new entry: the calls made while disabled are not made up for on enabling.
    EXPECT_EQ(Played().size(), before + 1);
}

TEST_F(SoundEffectControllerTest, ARingWithoutSourcesPlaysNothing) {
    // The buffer stays empty, so each call below has to return before it picks a source or wraps
    // an index by a size of 0.
    auto record = Record(0);
    record->randomAudioClips = {&drums};
    SoundEffectController* controller = Make(record);
    controller->Play();
    controller->PlayDelayed(0.f);
    controller->PlayOneShot(&drums, 1.f);
    // Queued twice in one frame, since a single queued play and several of them go out by
    // different ways.
    controller->PlayQueued();
    controller->PlayQueued();
    controller->PlayFadeIn(1.f, false);
    controller->StopFadeOut(1.f);
    world.StepSeconds(0.5);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(SoundEffectControllerTest, LayersUpToTheCurrentOneSoundOnlyWithMusicOn) {
    struct Case {
        bool music;
        std::vector<float> volumes;
    };
    for (const Case& c : {Case{true, {1.f, 1.f, 0.f}}, Case{false, {0.f, 0.f, 0.f}}}) {
        SCOPED_TRACE(c.music);
        // Play reads this switch, so it has to be set first.
        game->Settings()->MusicEnabled = c.music;
        MultiClipSoundEffectController* layers = Layers(1);
        layers->Play();
        EXPECT_EQ(Volumes(*layers), c.volumes);
        // Silent layers still play along with the others, so making one audible is only a change
        // of volume.
        EXPECT_EQ(Playing(*layers), (std::vector<bool>{true, true, true}));
        // A delayed play does not look at the switch.
        layers->PlayDelayed(0.1f);
        EXPECT_EQ(Volumes(*layers), (std::vector<float>{1.f, 1.f, 0.f}));
    }
}

TEST_F(SoundEffectControllerTest, AddingAndRemovingLayersStopsAtTheFirstAndTheLast) {
    MultiClipSoundEffectController* layers = Layers(1);
    layers->Play();
    struct Case {
        bool add;
        int index;
        std::vector<float> volumes;
    };
    // The cases build on each other: starting at 1, the index goes 2, 2, 1, 0, 0. A call at either
    // end changes nothing but still returns true.
    for (const Case& c : {Case{true, 2, {1.f, 1.f, 1.f}}, Case{true, 2, {1.f, 1.f, 1.f}},
                          Case{false, 1, {1.f, 1.f, 0.f}}, Case{false, 0, {1.f, 0.f, 0.f}},
                          Case{false, 0, {1.f, 0.f, 0.f}}}) {
        SCOPED_TRACE(std::string(c.add ? "add to " : "remove to ") + std::to_string(c.index));
        EXPECT_TRUE(c.add ? layers->AddLayer() : layers->RemoveLayer());
        EXPECT_EQ(layers->CurrentLayerIndex, c.index);
        EXPECT_EQ(Volumes(*layers), c.volumes);
    }
    // The audible layers follow layer 0's volume.
    layers->AddLayer();
    // The loop ended at layer 0 and AddLayer made it 1, so the new volume reaches layers 0 and 1
    // while layer 2 stays at 0.
    layers->SetVolume(0.5f);
    EXPECT_EQ(Volumes(*layers), (std::vector<float>{0.5f, 0.5f, 0.f}));
}

TEST_F(SoundEffectControllerTest, ALayeredFadeInMakesOnlyTheFirstLayerAudible) {
    MultiClipSoundEffectController* layers = Layers(1);
    layers->PlayFadeIn(1.f, false);
    world.StepSeconds(1.2);
    EXPECT_EQ(Volumes(*layers), (std::vector<float>{1.f, 0.f, 0.f}));
    EXPECT_EQ(Playing(*layers), (std::vector<bool>{true, true, true}));
    // The fade-in leaves the index at 1 although only layer 0 can be heard.
    EXPECT_EQ(layers->CurrentLayerIndex, 1);

    layers->StopFadeOut(1.f);
    world.StepSeconds(1.2);
    // The fade-out covers the layers up to CurrentLayerIndex, here 0 and 1; layer 2 goes on
    // playing.
    EXPECT_EQ(Playing(*layers), (std::vector<bool>{false, false, true}));
}

TEST_F(SoundEffectControllerTest, AMultiClipRecordHasOneSourcePerClip) {
    auto record = std::make_shared<MultiClipSoundEffect>(
        std::vector<platform::Ref<platform::AudioClip>>{&tune, &drums}, "layers");
    // Has no effect on a multi-clip record: two clips give two sources, whatever this limit says.
    record->maxAudioSources = 5;
    auto* layers = Make<MultiClipSoundEffectController>(record);
    ASSERT_EQ(layers->audioSourceBuffer.size(), 2u);
    EXPECT_EQ(layers->MaxLayers, 2);
    EXPECT_EQ(layers->audioSourceBuffer[1]->clip(), &drums);

    // A plain record in a layered controller plays as a plain controller does.
    auto* plain = Make<MultiClipSoundEffectController>(Record(2));
    // Without a multi-clip record there are no layers to move between, so both calls report false.
    EXPECT_FALSE(plain->AddLayer());
    EXPECT_FALSE(plain->RemoveLayer());
    plain->Play();
    EXPECT_EQ(Playing(*plain), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Vorta
