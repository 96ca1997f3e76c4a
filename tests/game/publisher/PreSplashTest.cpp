/*
 * Tests the start-up scene and the Android helpers around it against a simulated device. The
 * pre-splash tests write clip lengths and a build list to a folder, then Run plays the scene and
 * turns what it sees on each frame into times for the two logos and the next scene. The others set
 * installed packages or permissions in the device profile, call a helper and compare the requests,
 * links, started apps or log lines that the device and world recorded. Profiles are set after the
 * world exists and before the call that depends on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/publisher/AndroidPermissionGranter.h"
#include "game/publisher/AndroidPermissions.h"
#include "game/publisher/CheckURLExists.h"
#include "game/publisher/DFPConfiguration.h"
#include "game/publisher/PublisherFolder.h"
#include "game/publisher/QXDeepLinks.h"
#include "game/publisher/SchemeStart.h"
#include "game/publisher/VortaPreSplash.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DeviceSystem.h"
#include "platform/device/VideoPlayer.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

constexpr char kStorage[] = "android.permission.READ_EXTERNAL_STORAGE";

// The pre-splash scene on a folder whose logo clips last 2 s and 3 s and whose build list
// holds the ad prompt's index, so the moments of the start-up can be read off frame by frame.
class PreSplash : public ::testing::Test {
  protected:
    // The files are written here while the world is made later, in Run, so they are in place
    // before anything looks for them. The six empty entries put "Next" at index 6, counting from
    // zero.
    PreSplash() {
        std::filesystem::create_directories(resources.Path() / "Videos");
        std::ofstream(resources.Path() / "Videos/ZEVivozOvid_768i1024.json") << R"({"length": 2})";
        std::ofstream(resources.Path() / "Videos/videotest.json") << R"({"length": 3})";
        std::ofstream(resources.Path() / "Scenes/BuildList.json")
            << R"({"scenes": ["", "", "", "", "", "", "Next"]})";
    }

    // What happened, in seconds after the scene was built.
    struct Moments {
        std::vector<double> videoStarts;
        std::vector<double> videoEnds;
        // Stays empty if the scene was not reached before Run gave up.
        std::optional<double> nextScene;
    };

    // Plays the scene in a new world and samples it after each frame until "Next" is active. A
    // time is therefore that of the first frame on which a change was visible, up to one frame
    // after the change itself. The optional touch is sent once, at the first frame that begins at
    // or after the given second.
    Moments Run(bool withPermissions, const std::optional<double>& touchAt = std::nullopt) {
        world.emplace(resources.Path());
        // Comes before the scene is loaded, so its components already find the permissions that
        // the test has set in the member profile.
        platform::DeviceSystem::Current()->SetProfile(profile);
        const std::string permissions =
            withPermissions
                ? R"(, {"name": "Permissions", "components": [{"type": "Vorta.AndroidPermissions"}]})"
                : "";
        world->LoadScene(R"({"name": "PreSplash", "objects": [{"name": "PreSplash",
            "components": [{"type": "Vorta.VortaPreSplash"}]})" +
                         permissions + "]}");
        const double start = platform::Time::unscaledTime();
        Moments moments;
        bool wasPlaying = false;
        bool touched = false;
        // The longest expected run takes about 9 s, so 15 s ends a stuck scene without cutting off
        // a good one.
        while (!moments.nextScene && platform::Time::unscaledTime() - start < 15.0) {
            if (touchAt && !touched && platform::Time::unscaledTime() - start >= *touchAt) {
                // Injected before the step, so that the coming frame is the one that handles it.
                platform::Input::InjectTap({10.f, 10.f});
                touched = true;
            }
            world->StepFrames(1);
            const double now = platform::Time::unscaledTime() - start;
            // Looked up on each frame, because the player need not exist for the whole run; none
            // counts as not playing.
            auto* player = world->world().FindObjectOfType<platform::VideoPlayer>();
            const bool playing = player && player->isPlaying();
            // Comparing with the frame before records just the changes: one start when playing
            // begins and one end when it stops, however many frames lie between.
            if (playing && !wasPlaying) moments.videoStarts.push_back(now);
            if (!playing && wasPlaying) moments.videoEnds.push_back(now);
            wasPlaying = playing;
            if (platform::SceneManager::GetActiveScene().name() == "Next") moments.nextScene = now;
        }
        return moments;
    }

    testing::PublisherFolder resources;
    platform::DeviceProfile profile;
    std::optional<platform::testing::TestWorld> world;
};

// Within [low, low + frames frames]: waits end on frame boundaries, never early.
void ExpectFramesAfter(double value, double low, int frames) {
    // One frame's length as the unit of tolerance; the 1e-6 on both sides absorbs rounding in the
    // subtracted times.
    const double frame = platform::Time::deltaTime();
    EXPECT_GE(value, low - 1e-6);
    EXPECT_LE(value, low + frames * frame + 1e-6);
}

TEST_F(PreSplash, TheLogosPlayOnTimeAndTheAdPromptFollows) {
    struct Case {
        const char* name;
        bool withPermissions;
        double firstVideo;
    };
    // With the permission component the first logo comes a second later. Leaving out single
    // frames, that run goes 1 s start, 3 s end, 5 s start, 8 s end, 9 s next scene; without the
    // component it is 0, 2, 4, 7 and 8.
    for (const Case c :
         {Case{"with the permission component", true, 1.0}, Case{"without it", false, 0.0}}) {
        SCOPED_TRACE(c.name);
        const Moments m = Run(c.withPermissions);
        const double frame = platform::Time::deltaTime();
        ASSERT_EQ(m.videoStarts.size(), 2u);
        ASSERT_EQ(m.videoEnds.size(), 2u);
        ASSERT_TRUE(m.nextScene);
        // The scene starts with the first frame.
        ExpectFramesAfter(m.videoStarts[0], c.firstVideo + (c.withPermissions ? 2 : 1) * frame, 2);
        // Each check measures from the moment before it, so the frames lost at one step do not add
        // up in the next: 2 s clip, 2 s gap, 3 s clip, 1 s until the prompt.
        ExpectFramesAfter(m.videoEnds[0] - m.videoStarts[0], 2.0, 1);
        ExpectFramesAfter(m.videoStarts[1] - m.videoEnds[0], 2.0, 1);
        ExpectFramesAfter(m.videoEnds[1] - m.videoStarts[1], 3.0, 1);
        ExpectFramesAfter(*m.nextScene - m.videoEnds[1], 1.0, 2);
    }
}

TEST_F(PreSplash, ATouchCutsAVideoShort) {
    // Uncut, the first clip would end after about 2 s; touched at 0.5 s it must end before 0.6 s.
    // Two ends are still expected, so the touch skips one clip and not the whole sequence.
    const Moments m = Run(false, 0.5);
    ASSERT_EQ(m.videoEnds.size(), 2u);
    EXPECT_LT(m.videoEnds[0], 0.6);
}

TEST_F(PreSplash, ThePermissionIsAskedOnlyWhenNotGrantedAndNeverAwaited) {
    struct Case {
        const char* name;
        std::vector<std::string> granted;
        bool refused;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {"not granted, refused", {}, true, {kStorage}},
        {"granted before", {kStorage}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before Run, which hands the profile to the new device. The answer is the
        // opposite of refused; in the second case it goes unused, as no request is expected there.
        profile = {.grantedPermissions = c.granted, .permissionAnswers = {{kStorage, !c.refused}}};
        const Moments m = Run(true);
        // Read after Run has returned, which works because the world is a member and stays alive
        // until the next Run replaces it.
        EXPECT_EQ(platform::DeviceSystem::Current()->permissionRequests(), c.requests);
        EXPECT_TRUE(m.nextScene) << "a refusal changes nothing";
    }
}

TEST(AndroidPermissions, WindowsStartHiddenAndTheHandlersStoreTheAnswer) {
    platform::testing::TestWorld world;
    world.LoadScene(R"({"name": "S", "objects": [
        {"name": "Initial", "id": 1}, {"name": "TryAgain", "id": 2}, {"name": "Final", "id": 3},
        {"name": "Permissions", "components": [{"type": "Vorta.AndroidPermissions", "fields": {
            "initialWindow": {"ref": 1}, "tryAgainWindow": {"ref": 2}, "finalWindow": {"ref": 3}}}]}]})");
    auto* permissions = world.world().FindObjectOfType<AndroidPermissions>();
    // Find passes over inactive objects, so getting nothing for a name that is in the scene shows
    // that the window is hidden.
    for (const char* window : {"Initial", "TryAgain", "Final"})
        EXPECT_FALSE(platform::GameObject::Find(window)) << window << " is hidden";
    permissions->ShowBreadCrumbWindow();
    // Read through the component's own reference, which also works for an inactive window, so a
    // failure here would report a wrong state instead of a null object.
    EXPECT_TRUE(permissions->finalWindow->activeSelf());
    // Set by hand, since no request is made here; the handler has to clear it as well as store the
    // answer.
    permissions->waitingForResponse = true;
    permissions->HandlePermissionsResponse(true);
    EXPECT_FALSE(permissions->waitingForResponse);
    EXPECT_TRUE(permissions->permissionGranted);
    permissions->HandleShouldShowPermissionReasoningResponse(false);
    EXPECT_FALSE(permissions->shouldShowReasoning);
}

TEST(AndroidPermissionGranter, RepliesReachTheCallbacksAndOnlyTheExactPositiveReadsTrue) {
    platform::testing::TestWorld world;
    // Init makes an object of its own with a fixed name. The name matters, because the replies
    // below are sent to the object by name.
    AndroidPermissionGranter::Init();
    AndroidPermissionGranter* granter = AndroidPermissionGranter::instance.Get();
    ASSERT_NE(granter, nullptr);
    EXPECT_EQ(granter->gameObject()->name(), "AndroidPermissionGranter");
    std::vector<std::string> answers;
    // Builds a callback that notes its label with yes or no. The list is captured by reference and
    // the label by value, as the callback outlives the call that made it.
    auto record = [&](const char* what) {
        return [&answers, what](bool value) {
            answers.push_back(std::string(what) + (value ? " yes" : " no"));
        };
    };
    struct Case {
        const char* method;
        const char* message;
        const char* answer;
    };
    // The comparison is exact, case included: "permission_granted" reads as no where
    // "PERMISSION_GRANTED" reads as yes, and "True" reads as no where "true" reads as yes.
    const Case cases[] = {
        {"permissionRequestCallbackInternal", "PERMISSION_GRANTED", "request yes"},
        {"permissionRequestCallbackInternal", "PERMISSION_DENIED", "request no"},
        {"permissionCheckCallbackInternal", "permission_granted", "check no"},
        {"shouldShowRequestPermissionCallbackInternal", "true", "rationale yes"},
        {"shouldShowRequestPermissionCallbackInternal", "True", "rationale no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.message);
        platform::GameObject::Find("AndroidPermissionGranter")
            ->SendMessage(c.method, std::string(c.message));
        EXPECT_TRUE(answers.empty()) << "no callback set: nothing";
        // All three are set although one reply is sent, so a reply that reached the wrong callback
        // would add a wrong label to the list.
        granter->PermissionRequestCallback = record("request");
        granter->PermissionCheckCallback = record("check");
        granter->ShouldShowPermissionRationalCallback = record("rationale");
        platform::GameObject::Find("AndroidPermissionGranter")
            ->SendMessage(c.method, std::string(c.message));
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
        answers.clear();
        // Emptied again, because the next case begins by checking that a reply without a callback
        // is ignored.
        granter->PermissionRequestCallback = {};
        granter->PermissionCheckCallback = {};
        granter->ShouldShowPermissionRationalCallback = {};
    }
}

TEST(AndroidPermissionGranter, TheStaticCallsReachThePluginAndItsRepliesTheGranter) {
    platform::testing::TestWorld world;
    platform::DeviceSystem::Current()->SetProfile(
        {.grantedPermissions = {"android.permission.WRITE_EXTERNAL_STORAGE"}});
    const int storage = int(AndroidPermissionGranter::AndroidPermission::WRITE_EXTERNAL_STORAGE);
    // Init is not called here, so this call also has to provide the instance that is used two
    // lines further down.
    AndroidPermissionGranter::CheckPermission(storage);
    std::optional<bool> checked;
    // Set after the check was started and still in time, since the reply arrives during the frame
    // stepped below.
    AndroidPermissionGranter::instance->PermissionCheckCallback = [&](bool granted) {
        checked = granted;
    };
    AndroidPermissionGranter::ShouldShowRequestPermission(storage, "Your progress is kept here");
    world.StepFrames(1);
    // The optional tells a missing reply from a negative one: both would fail here, but with
    // different values shown.
    EXPECT_EQ(checked, true);
    // The permission travels as its number in text form, "0" for this one, while the rationale
    // call passes on the message.
    EXPECT_EQ(
        platform::DeviceSystem::Current()->pluginCalls(),
        (std::vector<platform::PluginCall>{
            {"checkPermission", "0"}, {"showPermissionRational", "Your progress is kept here"}}));
    EXPECT_EQ(AndroidPermissionGranter::androidPermissionGranterClass,
              "com.qxmedia.androidpermissionsgranter.AndroidPermissionGranter");
}

TEST(QXDeepLinks, OpensTheSeriesTheAppOrItsStorePage) {
    struct Case {
        const char* name;
        bool installed;
        std::string series;
        std::string url;
    };
    // A missing app leads to the store page whatever the id. With the app there, an empty id opens
    // it plainly, and any other id is put into the link unescaped, so "a b&c=d" appears as it was
    // given.
    const Case cases[] = {
        {"missing app, any id", false, "123", "market://details?id=com.qxmedia.qxvideoapp"},
        {"missing app, no id", false, "", "market://details?id=com.qxmedia.qxvideoapp"},
        {"no id", true, "", "qxtv://"},
        {"an id", true, "42", "qxtv://open?section=OnDemand&series=42&subsection=episodes"},
        {"an id with & and blanks, as it is", true, "a b&c=d",
         "qxtv://open?section=OnDemand&series=a b&c=d&subsection=episodes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TestWorld world;
        auto* links = world.Create("Links")->AddComponent<QXDeepLinks>();
        world.StepFrames(1);
        // The component starts before the package is installed, so its flag is false at first. The
        // later true can come only from a new query inside OpenProperty.
        EXPECT_FALSE(links->hasAppInstalled);
        if (c.installed)
            platform::DeviceSystem::Current()->SetProfile(
                {.installedPackages = {"com.qxmedia.qxvideoapp"}});
        links->OpenProperty(c.series);
        EXPECT_EQ(links->hasAppInstalled, c.installed) << "asked again before the link";
        EXPECT_EQ(platform::DeviceSystem::Current()->openedUrls(), std::vector<std::string>{c.url});
    }
}

TEST(QXDeepLinks, StartsTheAppWithItsExtrasOnlyWhenInstalled) {
    platform::testing::TestWorld world;
    auto* device = platform::DeviceSystem::Current();
    // With the package not installed yet, the call must return without starting anything; the same
    // function works once the profile names the package.
    QXDeepLinks::OpenAndroidApp({{"series", "42"}});
    EXPECT_TRUE(device->startedActivities().empty());
    device->SetProfile({.installedPackages = {"com.qxmedia.qxvideoapp"}});
    QXDeepLinks::OpenAndroidApp({{"section", "OnDemand"}, {"b", "2"}, {"a", "1"}});
    world.Create("Links")->AddComponent<QXDeepLinks>()->OpenQXApp();
    ASSERT_EQ(device->startedActivities().size(), 2u);
    EXPECT_EQ(device->startedActivities()[0].package, "com.qxmedia.qxvideoapp");
    using Extras = std::vector<std::pair<std::string, std::string>>;
    // Given as section, b, a, the extras come out sorted by key, so the order in which a caller
    // lists them has no effect.
    EXPECT_EQ(device->startedActivities()[0].extras,
              (Extras{{"a", "1"}, {"b", "2"}, {"section", "OnDemand"}}));
    EXPECT_TRUE(device->startedActivities()[1].extras.empty());
    // The app is installed at this point, and CheckURL still answers false for its scheme, as it
    // does for a web address and an empty string.
    for (const char* url : {"qxtv://", "https://example.com", ""})
        EXPECT_FALSE(CheckURLExists::CheckURL(url));
}

TEST(SchemeStart, TestsEveryNamedPackageAndSkipsBlanks) {
    platform::testing::TestWorld world;
    auto* scheme = world.Create("Schemes")->AddComponent<SchemeStart>();
    DFPConfiguration config;
    // The list is a shared pointer, so it has to be created before the loop can add to it.
    config.GameConfigs = std::make_shared<std::vector<std::shared_ptr<DFPGameConfiguration>>>();
    for (const char* package : {"com.qxmedia.qxvideoapp", "", " ", "com.qxmedia.kids"}) {
        config.GameConfigs->push_back(std::make_shared<DFPGameConfiguration>());
        config.GameConfigs->back()->PackageName = package;
    }
    scheme->BeginTest(&config);
    // Four entries, of which the empty one and the single blank are skipped, leave two log lines.
    EXPECT_EQ(world.log().Count("bundle-tested"), 2);
    EXPECT_TRUE(world.log().Contains("com.qxmedia.kids bundle-tested"));
    // A null configuration is accepted and tests nothing, so the count stays at 2.
    scheme->BeginTest(nullptr);
    EXPECT_EQ(world.log().Count("bundle-tested"), 2);
}

}  // namespace
}  // namespace Vorta
