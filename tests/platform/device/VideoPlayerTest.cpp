/*
 * Checks how long a video plays, what ends it and whether that end is announced. The fixture
 * writes clip descriptions into a temporary data folder, gives one url a length in the device
 * profile, and notes the playing time at each loopPointReached. Reaching the length and skipping
 * by touch both raise that event, while stopping or deactivating does not. Tests step the world
 * frame by frame, since playback advances with its clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/DeviceSystem.h"
#include "platform/device/VideoPlayer.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// Starts the video from a touch, as a button would, in the frame the touch begins.
class PlaysOnTouch : public Behaviour {
    PLATFORM_TYPE(PlaysOnTouch, Behaviour)

    void Update() override {
        if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
            GetComponent<VideoPlayer>()->Play();
    }
};

PLATFORM_REGISTER(PlaysOnTouch, "Tests.PlaysOnTouch") {}

class Video : public ::testing::Test {
  protected:
    // The members below already exist when this body runs, so the files are added to a folder the
    // world knows about. They must be written before a test loads a clip.
    Video() {
        std::filesystem::create_directories(resources.Path() / "Videos");
        std::ofstream(resources.Path() / "Videos" / "logo.json") << R"({"length": 1.5})";
        std::ofstream(resources.Path() / "Videos" / "broken.json") << R"({"length": "long"})";
        DeviceSystem::Current()->SetProfile({.videoLengths = {{"videotest.mp4", 2.f}}});
        player->loopPointReached.Subscribe(
            [this](VideoPlayer*) { endings.push_back(Time::unscaledTime() - started); });
        world.StepFrames(1);
    }
    // The start time is taken before playing begins, so that the subscriber can turn the moment of
    // the ending into a duration.
    void Play() {
        started = Time::unscaledTime();
        player->Play();
    }

    // The folder has to precede the world, which is built from its path. Destruction runs in
    // reverse, so the folder also outlives the world.
    TempDataFolder resources;
    TestWorld world{resources.Path()};
    GameObject* screen = world.Create("video");
    VideoPlayer* player = screen->AddComponent<VideoPlayer>();
    double started = 0.0;
    std::vector<double> endings;
};

TEST_F(Video, PlaysForTheLengthOfItsSourceThenEndsOnce) {
    struct Case {
        const char* name;
        const char* clip;
        const char* url;
        double length;
    };
    // The first case sets both sources: the result is the clip's 1.5 seconds and not the url's 2,
    // so a clip takes precedence.
    const Case cases[] = {
        {"clip described in data", "Videos/logo", "videotest.mp4", 1.5},
        {"url with a configured length", nullptr, "videotest.mp4", 2.0},
        {"url of unknown length", nullptr, "unknown.mp4", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endings.clear();
        player->clip = c.clip ? Resources::Load<VideoClip>(c.clip) : nullptr;
        player->url = c.url;
        EXPECT_DOUBLE_EQ(player->length(), c.length);
        Play();
        EXPECT_TRUE(player->isPlaying());
        // The cap of 200 frames keeps a video that never ends from hanging the test; the assertion
        // on endings then reports it.
        for (int frame = 0; frame < 200 && player->isPlaying(); ++frame) world.StepFrames(1);
        ASSERT_EQ(endings.size(), 1u);
        // Lengths are whole frames: it ends on the frame that reaches its length, not one late
        // (an unknown length ends on the first frame).
        EXPECT_NEAR(endings[0], std::max<double>(c.length, Time::unscaledDeltaTime()), 1e-6);
        // Further frames would reveal an ending that is announced a second time.
        world.StepFrames(3);
        EXPECT_EQ(endings.size(), 1u);
    }
    EXPECT_TRUE(world.log().Contains("[VideoPlayer] no length is known for unknown.mp4"));
}

// The file exists, but its length is a string instead of a number, so loading yields null and a
// log entry.
TEST_F(Video, ClipWithoutALengthDoesNotLoad) {
    EXPECT_EQ(Resources::Load<VideoClip>("Videos/broken"), nullptr);
    EXPECT_TRUE(world.log().Contains("[VideoClip] Videos/broken does not give a length"));
}

TEST_F(Video, ATouchSkipsOnlyWhenSkippingIsAllowed) {
    player->url = "videotest.mp4";
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        endings.clear();
        player->skipOnTouch = allowed;
        Play();
        // Playback is under way before the tap, so this touch cannot be mistaken for the one that
        // started the video.
        world.StepFrames(2);
        Input::InjectTap({100.f, 100.f});
        world.StepFrames(1);
        EXPECT_EQ(player->isPlaying(), !allowed);
        EXPECT_EQ(endings.size(), allowed ? 1u : 0u) << "a skip ends the video as its end does";
        player->Stop();
    }
}

TEST_F(Video, TheTouchThatStartsTheVideoDoesNotSkipIt) {
    GameObject* button = world.Create("button");
    button->AddComponent<PlaysOnTouch>();
    auto* video = button->AddComponent<VideoPlayer>();
    video->url = "videotest.mp4";
    video->skipOnTouch = true;
    Input::InjectTap({100.f, 100.f});
    // The tap begins in the first frame, which starts the video, and ends in the second. Neither
    // phase may skip it, and two frames are far short of the 2 second length.
    world.StepFrames(2);
    EXPECT_TRUE(video->isPlaying());
}

TEST_F(Video, StopAndDeactivationEndSilently) {
    player->url = "videotest.mp4";
    Play();
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    Play();
    screen->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    screen->SetActive(true);
    // Three seconds exceed the 2 second length, so a video that had resumed on reactivation would
    // have ended and been noted by now.
    world.StepSeconds(3.0);
    EXPECT_TRUE(endings.empty());

    EXPECT_FALSE(player->Skip()) << "nothing plays";
    screen->SetActive(false);
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(world.log().Contains("is inactive and does not play"));
}

}  // namespace
}  // namespace platform::testing
