/*
 * Checks when an audio source starts, pauses and stops as game time is stepped, and what the audio
 * system records as played. Tests make a source, call its methods and then step the world by
 * frames or seconds. Two views are compared: the source's own isPlaying and time, and the shared
 * list of played sounds, which gains an entry when a sound begins and not when it loops or
 * resumes. Ends are checked from both sides, stopping two frames short and then stepping past.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// The default frame rate gives 1/30 s frames; margins of a few frames keep clear of rounding.
constexpr double kFrame = 1.0 / 30.0;

class AudioPlayback : public ::testing::Test {
  protected:
    // The source is enabled inside AddComponent, before it has a clip, so play on awake finds
    // nothing to play and the source starts out silent.
    AudioSource* Make(const std::string& name, AudioClip* clip) {
        auto* source = world_.Create(name)->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
    const std::deque<PlayedSound>& Played() {
        return world_.engine().GetSystem<AudioSystem>()->played();
    }

    TestWorld world_;
    AudioClip second_{"second", 1.f};
    AudioClip jingle_{"jingle", 3.f};
};

TEST_F(AudioPlayback, PlaysForClipLengthOverPitchThenStops) {
    struct Case {
        float length, pitch;
    };
    // Expected durations are 1, 0.5, 4 and 0.5 seconds. The sign of the pitch does not change the
    // duration, so -1 lasts as long as 1.
    for (Case c : {Case{1.f, 1.f}, Case{1.f, 2.f}, Case{2.f, 0.5f}, Case{0.5f, -1.f}}) {
        AudioClip clip("clip", c.length);
        AudioSource* source = Make("source", &clip);
        source->SetPitch(c.pitch);
        source->Play();
        const double expected = c.length / std::abs(c.pitch);
        world_.StepSeconds(expected - 2 * kFrame);
        EXPECT_TRUE(source->isPlaying()) << c.length << " / " << c.pitch;
        // The time is a place in the clip, not time elapsed: at pitch 2, about 0.433 s of stepping
        // reads as about 0.867.
        EXPECT_NEAR(source->time(), (expected - 2 * kFrame) * std::abs(c.pitch), 1e-4);
        world_.StepSeconds(3 * kFrame);
        EXPECT_FALSE(source->isPlaying()) << c.length << " / " << c.pitch;
        EXPECT_EQ(source->time(), 0.f);
        // The clip is local to this pass of the loop, so the source that points to it has to go
        // first.
        Object::DestroyImmediate(source->gameObject());
    }
}

// Plays its source as it starts, inside its first frame.
class Starter : public Behaviour {
    PLATFORM_TYPE(Starter, Behaviour)
    void Start() override { source->Play(); }
    AudioSource* source = nullptr;
};

TEST_F(AudioPlayback, EndsOnTheFrameTheClipRunsOutEvenWhenStartedInsideAFrame) {
    // Started inside a frame: that frame's time went by before the clip began.
    AudioSource* source = Make("source", &second_);
    // Start waits for the next frame, so the pointer can still be set after the component is
    // added.
    source->gameObject()->AddComponent<Starter>()->source = source;
    world_.StepFrames(1);
    ASSERT_TRUE(source->isPlaying());
    // Thirty frames have run but only 29 count, leaving the clip one frame short of its end. The
    // next frame completes the second.
    world_.StepFrames(29);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29 * kFrame, 1e-4);
    world_.StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioPlayback, LoopingWrapsAndKeepsPlaying) {
    AudioSource* music = Make("music", &second_);
    music->SetLoop(true);
    music->Play();
    world_.StepSeconds(10.5);
    EXPECT_TRUE(music->isPlaying());
    // Ten full passes of the one-second clip leave half a second.
    EXPECT_NEAR(music->time(), 0.5, 1e-3);
    EXPECT_EQ(Played().size(), 1u) << "a loop is one play";
}

TEST_F(AudioPlayback, PlayDelayedStartsSoundingAfterTheDelay) {
    AudioSource* source = Make("source", &second_);
    source->PlayDelayed(0.5f);
    // A source waiting out its delay already counts as playing, though nothing is recorded until
    // the sound begins.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(Played().empty());
    world_.StepSeconds(0.5 - 2 * kFrame);
    EXPECT_EQ(source->time(), 0.f);
    EXPECT_TRUE(Played().empty());
    // Two of these four frames use up the delay and the other two play the clip.
    world_.StepSeconds(4 * kFrame);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_NEAR(Played()[0].time, 0.5, kFrame + 1e-6);
    EXPECT_NEAR(source->time(), 2 * kFrame, 1e-4) << "the rest of the frame counts";
    // The clip was at 2 frames, so this brings it to 1 s less 2 frames. Three more frames then
    // carry it past the end.
    world_.StepSeconds(1.0 - 4 * kFrame);
    EXPECT_TRUE(source->isPlaying());
    world_.StepSeconds(3 * kFrame);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioPlayback, PauseHoldsThePlaceUnPauseAndPlayResume) {
    AudioSource* source = Make("source", &second_);
    source->Play();
    world_.StepSeconds(0.5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    world_.StepSeconds(5.0);
    EXPECT_NEAR(source->time(), 0.5, 1e-4);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // The clip stood at 0.5 through five paused seconds, so 0.3 more gives the 0.8 checked below.
    // A restart by Play would read 0 there.
    world_.StepSeconds(0.3);
    source->Pause();
    source->Play();
    EXPECT_NEAR(source->time(), 0.8, 1e-4) << "Play on a paused source resumes";
    world_.StepSeconds(0.2 - 2 * kFrame);
    EXPECT_TRUE(source->isPlaying());
    world_.StepSeconds(3 * kFrame);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Played().size(), 1u) << "resuming is not a new play";
}

TEST_F(AudioPlayback, PausedListenerHoldsEverySource) {
    AudioSource* first = Make("first", &second_);
    AudioSource* other = Make("other", &jingle_);
    first->Play();
    other->PlayOneShot(&second_);
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.5f);
    world_.StepSeconds(5.0);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_EQ(AudioListener::volume(), 0.5f);
    // Unlike Pause on a source, a paused listener leaves isPlaying true while time stands still.
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    EXPECT_EQ(first->time(), 0.f);

    AudioListener::SetPause(false);
    // Both sounds last one second and lost nothing to the pause, so one frame more ends them. The
    // second source has only its one-shot, as its own clip was never played.
    world_.StepSeconds(1.0 + kFrame);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(AudioPlayback, OneShotsOverlapAreCountedAndRecordedWithTheirVolume) {
    AudioSource* fx = Make("FX", &jingle_);
    fx->SetVolume(0.5f);
    fx->Play();
    fx->PlayOneShot(&second_, 0.5f);
    fx->PlayOneShot(&second_);
    EXPECT_EQ(fx->oneShotCount(), 2);
    world_.StepSeconds(1.0 + kFrame);
    // Both one-shots have run out by now; the three-second clip is what keeps the source playing.
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_NEAR(fx->time(), 1.0 + kFrame, 1e-4) << "one-shots leave the clip alone";

    fx->Stop();
    fx->PlayOneShot(&second_);
    EXPECT_TRUE(fx->isPlaying()) << "a one-shot alone plays the source";
    fx->SetMute(true);
    fx->PlayOneShot(&second_);
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying()) << "Stop ends the one-shots too";

    struct Expected {
        std::string clip;
        float volume;
        bool oneShot;
    };
    // Volumes are the source's volume times the one-shot's scale: 0.5 * 0.5 = 0.25, and 0.5 when
    // no scale is given. Muting records 0 for the last one and leaves the earlier entries as they
    // were.
    const std::vector<Expected> expected = {{"jingle", 0.5f, false},
                                            {"second", 0.25f, true},
                                            {"second", 0.5f, true},
                                            {"second", 0.5f, true},
                                            {"second", 0.f, true}};
    ASSERT_EQ(Played().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Played()[i].clip, expected[i].clip) << i;
        EXPECT_EQ(Played()[i].source, "FX") << i;
        EXPECT_FLOAT_EQ(Played()[i].volume, expected[i].volume) << i;
        EXPECT_EQ(Played()[i].oneShot, expected[i].oneShot) << i;
    }
}

TEST_F(AudioPlayback, DisabledSourcesRefuseToPlayAndEnablingPlaysOnAwake) {
    AudioSource* source = Make("source", &second_);
    EXPECT_FALSE(source->isPlaying()) << "no clip when it was first enabled";
    // No frame is stepped in this test, so each start and stop has to take effect inside the call
    // itself.
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(&second_);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(world_.log().Count("[AudioSource] Can not play a disabled audio source"), 2);

    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying()) << "plays on awake";
    // Switching the object off and on disables and enables the source too, which makes the second
    // recorded play.
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_EQ(Played().size(), 2u) << "each enabling plays again";
    source->SetPlayOnAwake(false);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying()) << "disabling stops";
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(nullptr);
    EXPECT_TRUE(
        world_.log().Contains("[AudioSource] PlayOneShot was called with a null AudioClip."));
    source->Play();
    source->SetClip(&jingle_);
    EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
}

}  // namespace
}  // namespace platform::testing
