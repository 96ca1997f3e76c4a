/*
 * Checks device facts, permissions, app launches and opened addresses against a DeviceSystem whose
 * profile the test sets. Queries such as DeviceInfo and Reachability read the profile, while
 * requests are recorded by the system for the test to compare. Permission requests are answered
 * through a callback on the next frame. The last test runs with no TestWorld, to show what the
 * same calls do when no engine is there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/Apps.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/DeviceSystem.h"
#include "platform/device/Permissions.h"
#include "platform/device/Reachability.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Screen.h"

namespace platform::testing {
namespace {

constexpr char kStorage[] = "android.permission.READ_EXTERNAL_STORAGE";

class DeviceServices : public ::testing::Test {
  protected:
    DeviceSystem& device() { return *DeviceSystem::Current(); }

    TestWorld world;
};

TEST_F(DeviceServices, FactsComeFromTheProfile) {
    // Read before a profile is set, so this is the built-in default that the empty language must
    // fall back on below.
    EXPECT_EQ(DeviceInfo::language(), "en");
    device().SetProfile(
        {.deviceModel = "Tab S9", .operatingSystem = "Android OS 14", .language = ""});
    EXPECT_EQ(DeviceInfo::deviceModel(), "Tab S9");
    EXPECT_EQ(DeviceInfo::operatingSystem(), "Android OS 14");
    EXPECT_EQ(DeviceInfo::language(), "en") << "an empty language reads as the default";
}

TEST_F(DeviceServices, PhoneOrTabletByScreenDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        std::optional<float> configured;
        bool phone;
    };
    // The diagonal is the square root of width² + height², divided by the dpi: 250 by 600 gives
    // 650 pixels, and at 100 dpi that is 6.5 inches. The limit itself still counts as a phone, so
    // this row tells "up to" from "below".
    const Case cases[] = {
        {1080, 1920, 480.f, std::nullopt, true},   // about 4.6 in
        {1536, 2048, 264.f, std::nullopt, false},  // about 9.7 in
        {250, 600, 100.f, std::nullopt, true},     // exactly 6.5 in
        {1080, 1920, 480.f, 7.f, false},           // the profile's diagonal wins
        {1536, 2048, 0.f, std::nullopt, true},     // an unknown dpi: a phone, no division
        {1536, 2048, -96.f, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                     std::to_string(c.dpi));
        Screen::SetResolution(c.width, c.height);
        Screen::SetDpi(c.dpi);
        // Sets the diagonal on every row, empty or not, so the 7 inches of one row do not carry
        // over to the next.
        device().SetProfile({.screenDiagonalInches = c.configured});
        EXPECT_EQ(DeviceInfo::isPhone(), c.phone) << DeviceInfo::screenDiagonalInches();
    }
}

TEST_F(DeviceServices, ReachabilityAsConfigured) {
    for (auto reach :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        device().SetProfile({.reachability = reach});
        EXPECT_EQ(Reachability::internetReachability(), reach);
    }
}

TEST(DevicePermissions, RequestsAreRecordedAndAnsweredNextFrame) {
    struct Case {
        const char* name;
        std::vector<std::string> granted;
        std::map<std::string, bool> answers;
        bool answer;
    };
    // The last row holds both a grant and a configured refusal. Its answer is true, so an existing
    // grant is looked at before the configured answers.
    const Case cases[] = {
        {"unlisted answer grants", {}, {}, true},
        {"configured refusal", {}, {{kStorage, false}}, false},
        {"already granted is not asked again", {kStorage}, {{kStorage, false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps earlier grants and recorded requests out of this one.
        TestWorld world;
        DeviceSystem::Current()->SetProfile(
            {.grantedPermissions = c.granted, .permissionAnswers = c.answers});
        std::vector<std::pair<std::string, bool>> replies;
        Permissions::RequestUserPermission(kStorage,
                                           [&](const std::string& permission, bool granted) {
                                               replies.emplace_back(permission, granted);
                                           });
        EXPECT_TRUE(replies.empty()) << "the dialog answers later";
        world.StepFrames(1);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0], std::make_pair(std::string(kStorage), c.answer));
        // The answer also becomes the stored state, so a later query agrees with what the callback
        // was told.
        EXPECT_EQ(Permissions::HasUserAuthorizedPermission(kStorage), c.answer);
        // The request is recorded even in the row where the permission was already held.
        EXPECT_EQ(DeviceSystem::Current()->permissionRequests(),
                  std::vector<std::string>{kStorage});
    }
}

TEST_F(DeviceServices, LaunchIntentsOnlyForInstalledPackagesAndRecordedWithExtras) {
    device().SetProfile({.installedPackages = {"com.example.video"}});
    EXPECT_FALSE(Apps::GetLaunchIntentForPackage("com.example.missing"));
    auto intent = Apps::GetLaunchIntentForPackage("com.example.video");
    // Stops the test here if there is no intent, since the lines below dereference it.
    ASSERT_TRUE(intent);
    // The ampersand and the space must come back as they are: extras are kept as plain text and
    // are not encoded.
    intent->PutExtra("series", "a&b c");
    intent->PutExtra("section", "OnDemand");
    Apps::StartActivity(*intent);

    ASSERT_EQ(device().startedActivities().size(), 1u);
    const LaunchIntent& started = device().startedActivities()[0];
    EXPECT_EQ(started.package, "com.example.video");
    using Extras = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(started.extras, (Extras{{"series", "a&b c"}, {"section", "OnDemand"}}));
}

TEST_F(DeviceServices, OpenUrlIsRecordedVerbatimAndNothingElse) {
    // Spaces, semicolons and $( ) would change under escaping or shell parsing, so an equal string
    // shows that the text was stored as given.
    const std::string hostile = "market://details?id=x; rm -rf ~ & $(reboot)";
    Apps::OpenURL(hostile);
    Apps::OpenURL("app://");
    EXPECT_EQ(device().openedUrls(), (std::vector<std::string>{hostile, "app://"}));
    EXPECT_TRUE(device().startedActivities().empty());
}

TEST(DeviceWithoutEngine, RequestsAreLoggedAndDropped) {
    // No TestWorld is made in this test, so the log is captured directly.
    LogCapture log;
    Apps::OpenURL("https://example.com");
    bool called = false;
    Permissions::RequestUserPermission(kStorage, [&](const std::string&, bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(kStorage));
    EXPECT_EQ(DeviceInfo::language(), "en");
    // One line comes from OpenURL and one from the permission request. The two queries above
    // answer with false and the default language and add no line.
    EXPECT_EQ(log.Count("no engine runs"), 2);
}

}  // namespace
}  // namespace platform::testing
