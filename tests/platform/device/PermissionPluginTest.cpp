/*
 * Drives the static permission plug-in against the test device and compares what a listening
 * object hears back. A call is recorded on the device, while its reply arrives by method name, in
 * a later frame, at the object named kReplyObject. Each test therefore calls the plug-in, steps
 * the world and only then reads the outcome. The fixture gives each test a fresh world with the
 * listening object already in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/DeviceSystem.h"
#include "platform/device/PermissionPlugin.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// The game side of the plug-in: its replies, in arrival order, as "method message".
class PluginReplies : public Behaviour {
    PLATFORM_TYPE(PluginReplies, Behaviour)

    std::vector<std::string> replies;
    void Check(std::string message) { replies.push_back("check " + message); }
    void Request(std::string message) { replies.push_back("request " + message); }
    void Rationale(std::string message) { replies.push_back("rationale " + message); }
};

}  // namespace
}  // namespace platform::testing

// Replies find their method through these registered strings, so renaming one here would leave its
// reply out of the list. The C++ method names are free to differ.
PLATFORM_REGISTER(platform::testing::PluginReplies, "Tests.PluginReplies") {
    using R = platform::testing::PluginReplies;
    type.Method("permissionCheckCallbackInternal", &R::Check)
        .Method("permissionRequestCallbackInternal", &R::Request)
        .Method("shouldShowRequestPermissionCallbackInternal", &R::Rationale);
}

namespace platform::testing {
namespace {

constexpr char kWrite[] = "android.permission.WRITE_EXTERNAL_STORAGE";

class PermissionPluginTest : public ::testing::Test {
  protected:
    DeviceSystem& device() { return *DeviceSystem::Current(); }
    using Replies = std::vector<std::string>;

    // The world is declared before game because game's initialiser creates an object in it, and
    // members are initialised in declaration order.
    TestWorld world;
    PluginReplies* game =
        world.Create(PermissionPlugin::kReplyObject)->AddComponent<PluginReplies>();
};

TEST_F(PermissionPluginTest, CallsAreRecordedAndRepliedNextFrameByName) {
    // Decides the later request too: with false as the answer, grantPermission below is refused.
    device().SetProfile({.permissionAnswers = {{kWrite, false}}});
    PermissionPlugin::checkPermission(PermissionPlugin::kWriteExternalStorage);
    PermissionPlugin::showPermissionRational("We keep your progress on the phone");
    EXPECT_TRUE(game->replies.empty()) << "the Java side answers later";
    world.StepFrames(1);
    EXPECT_EQ(game->replies, (Replies{"check PERMISSION_DENIED", "rationale false"}));

    PermissionPlugin::grantPermission(PermissionPlugin::kWriteExternalStorage);
    world.StepFrames(1);
    PermissionPlugin::showPermissionRational("again");
    world.StepFrames(1);
    // The list is not cleared between steps, so the two earlier replies are expected again in
    // front of the new ones.
    EXPECT_EQ(game->replies, (Replies{"check PERMISSION_DENIED", "rationale false",
                                      "request PERMISSION_DENIED", "rationale true"}))
        << "a refused request makes the rationale due";
    EXPECT_EQ(
        device().pluginCalls(),
        (std::vector<PluginCall>{{"checkPermission", "0"},
                                 {"showPermissionRational", "We keep your progress on the phone"},
                                 {"grantPermission", "0"},
                                 {"showPermissionRational", "again"}}));
    // The plug-in call carries the number 0, but the device is asked for the Android name. There
    // is one entry because checking a permission does not count as requesting it.
    EXPECT_EQ(device().permissionRequests(), std::vector<std::string>{kWrite});
}

TEST_F(PermissionPluginTest, GrantedOrUnknownPermissionsAnswerAsThePhoneHoldsThem) {
    struct Case {
        const char* name;
        std::vector<std::string> granted;
        int permission;
        Replies replies;
    };
    // Both cases grant the write permission. Number 7 is denied all the same, because it does not
    // map to a permission the device holds.
    const Case cases[] = {
        {"granted before", {kWrite}, 0, {"check PERMISSION_GRANTED", "request PERMISSION_GRANTED"}},
        {"unknown number", {kWrite}, 7, {"check PERMISSION_DENIED", "request PERMISSION_DENIED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->replies.clear();
        device().SetProfile({.grantedPermissions = c.granted});
        PermissionPlugin::checkPermission(c.permission);
        PermissionPlugin::grantPermission(c.permission);
        world.StepFrames(2);
        EXPECT_EQ(game->replies, c.replies);
    }
}

TEST_F(PermissionPluginTest, AReplyWithoutItsObjectIsDropped) {
    // The game pointer dangles from here on, so the rest of the test looks only at the device and
    // the plug-in.
    Object::DestroyImmediate(game->gameObject());
    PermissionPlugin::checkPermission(PermissionPlugin::kWriteExternalStorage);
    world.StepFrames(1);
    EXPECT_EQ(device().pluginCalls().size(), 1u);
    EXPECT_TRUE(PermissionPlugin::HasClass(PermissionPlugin::kClassName));
    EXPECT_FALSE(PermissionPlugin::HasClass("com.example.Other"));
}

}  // namespace
}  // namespace platform::testing
