/*
 * Checks what the analytics classes send by reading the list of calls that the platform's device
 * records. The manager tests go through VortaAnalyticsManager, which passes named events on to its
 * marketing controller once that is enabled; another test drives the controller directly to pin
 * how parameters become key and value pairs. The last one loads the lifecycle component from a
 * scene and pauses and resumes the world around its two second threshold. The recorded list grows
 * through a test, so the order of steps decides the expected counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/publisher/MarketingLifecycleController.h"
#include "game/publisher/VortaAnalyticsManager.h"
#include "game/publisher/VortaMarketingCloudController.h"
#include "platform/device/DeviceSystem.h"
#include "platform/loop/Application.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using Kind = platform::AnalyticsCall::Kind;

// Nothing here clears the recording, so size() adds up over a test and back() is the latest call.
const std::vector<platform::AnalyticsCall>& Calls() {
    return platform::DeviceSystem::Current()->analyticsCalls();
}

class Analytics : public ::testing::Test {
  protected:
    // Adding the component is enough to start it: the first test finds the marketing controller
    // before it calls Init itself.
    VortaAnalyticsManager* Manager() {
        return world.Create("Analytics")->AddComponent<VortaAnalyticsManager>();
    }

    platform::testing::TestWorld world;
};

TEST_F(Analytics, TheManagerStartsOnceWithTheMarketingControllerOnly) {
    VortaAnalyticsManager* manager = Manager();
    VortaAnalyticController* marketing =
        manager->GetController(VortaAnalyticControllerType::MarketingCloud);
    ASSERT_NE(marketing, nullptr);
    EXPECT_EQ(marketing->Type, VortaAnalyticControllerType::MarketingCloud);
    EXPECT_FALSE(marketing->IsEnabled);
    manager->Init();
    EXPECT_EQ(manager->GetController(VortaAnalyticControllerType::MarketingCloud), marketing)
        << "a second Init makes no second controller";
    EXPECT_EQ(manager->controllers->size(), 1u);
    for (auto type : {VortaAnalyticControllerType::AudienceMeasurement,
                      VortaAnalyticControllerType::EngagementTracking})
        EXPECT_EQ(manager->GetController(type), nullptr);
}

TEST_F(Analytics, NamedEventsReachOnlyAnEnabledController) {
    VortaAnalyticsManager* manager = Manager();
    struct Case {
        const char* event;
        std::function<void()> track;
    };
    const Case cases[] = {
        {"start_level", [&] { manager->TrackStartLevel({}); }},
        {"complete_level", [&] { manager->TrackCompleteLevel(); }},
        {"fail_level", [&] { manager->TrackFailLevel(); }},
        {"score", [&] { manager->TrackScore(); }},
        {"achievement", [&] { manager->TrackAchievement(); }},
    };
    // First round with the controller still disabled, as it starts; the same cases run again below
    // once it is enabled.
    for (const Case& c : cases) c.track();
    for (auto quiet :
         {&VortaAnalyticsManager::TrackInstall, &VortaAnalyticsManager::TrackGameLaunch,
          &VortaAnalyticsManager::TrackGameMenu, &VortaAnalyticsManager::TrackGameCenter,
          &VortaAnalyticsManager::TrackGamePlay, &VortaAnalyticsManager::TrackGamePrivacy})
        (manager->*quiet)();
    EXPECT_TRUE(Calls().empty()) << "no controller is enabled: nothing leaves the manager";

    manager->GetController(VortaAnalyticControllerType::MarketingCloud)->IsEnabled = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        c.track();
        ASSERT_FALSE(Calls().empty());
        EXPECT_EQ(Calls().back().kind, Kind::TrackAction);
        EXPECT_EQ(Calls().back().action, c.event);
        EXPECT_TRUE(Calls().back().context.empty()) << "two empty entries make no pair";
    }
    // Five cases give five calls, one each, since the disabled round left nothing behind.
    EXPECT_EQ(Calls().size(), std::size(cases));
}

TEST_F(Analytics, TheMarketingControllerPairsItsParametersUp) {
    struct Case {
        const char* name;
        std::vector<std::string> parameters;
        platform::AnalyticsContext context;
    };
    // Entries are read two at a time: of level, 3, orphan the last has no partner and is dropped,
    // while an empty key drops its value too.
    const Case cases[] = {
        {"pairs", {"level", "3", "mode", "story"}, {{"level", "3"}, {"mode", "story"}}},
        {"a trailing single entry", {"level", "3", "orphan"}, {{"level", "3"}}},
        {"a pair without a key", {"", "lost", "mode", "story"}, {{"mode", "story"}}},
        {"the later of one key", {"k", "1", "k", "2"}, {{"k", "2"}}},
        {"nothing", {}, {}},
    };
    // Made without a manager and with IsEnabled left alone, the controller still sends, so the
    // switch does not act inside TrackEvent.
    VortaMarketingCloudController controller;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller.TrackEvent("event", c.parameters);
        EXPECT_EQ(Calls().back().action, "event");
        EXPECT_EQ(Calls().back().context, c.context);
    }
    const std::size_t before = Calls().size();
    controller.TrackEvent("valued", 2.f, {"k", "v"});
    EXPECT_EQ(Calls().size(), before) << "the valued form sends nothing";
}

TEST_F(Analytics, TheLifecycleIsReportedAndEarlyPausesAreIgnored) {
    auto* lifecycle = world
                          .LoadScene(R"({"name": "Start", "objects": [{"name": "Lifecycle",
        "components": [{"type": "Vorta.MarketingLifecycleController",
                        "fields": {"appName": "Vorta"}}]}]})")
                          .front()
                          ->GetComponent<MarketingLifecycleController>();
    const platform::AnalyticsContext context = {
        {"appname", "Vorta"}, {"sdkversion", "4.10.0:" + platform::Application::version()}};
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].kind, Kind::SetApplicationContext);
    EXPECT_EQ(Calls()[1].kind, Kind::CollectLifecycleData);
    EXPECT_EQ(Calls()[1].context, context);

    // The pause at 1.0 s comes too early and adds nothing to the two calls; another 1.1 s brings
    // the age to 2.1 s, past the limit.
    world.StepSeconds(1.0);
    world.Pause();
    world.Resume();
    EXPECT_EQ(Calls().size(), 2u) << "within its first 2 s";
    world.StepSeconds(1.1);
    EXPECT_TRUE(lifecycle->setContextComplete);
    world.Pause();
    world.Resume();
    // Two calls from the start plus one for the pause and one for the resume; the resume collects
    // again with the same context but does not set the application context a second time.
    ASSERT_EQ(Calls().size(), 4u);
    EXPECT_EQ(Calls()[2].kind, Kind::PauseCollectingLifecycleData);
    EXPECT_EQ(Calls()[3].kind, Kind::CollectLifecycleData);
    EXPECT_EQ(Calls()[3].context, context);
}

}  // namespace
}  // namespace Vorta
