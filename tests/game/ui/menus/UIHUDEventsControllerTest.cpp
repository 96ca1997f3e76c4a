/*
 * Tests the events banner with its countdown, the pop-up for entering an event, and the
 * achievements window. The event tests share one pattern: a TestWorld is made, ConfigureEvents
 * sets the switch where it matters, CurrentEvent places an event around the present moment, and
 * only then are the components built and stepped. The achievements tests use a fixture that loads
 * a row template and wires a window to it; a catalogue is put into the manager before the window
 * is shown. Event and catalogue both reach the components through singletons, so they have to be
 * set before the components run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/ProfileScene.h"
#include "game/flow/VortaConfigManager.h"
#include "game/progression/ArchievementsManager.h"
#include "game/progression/EventsManager.h"
#include "game/services/SpriteAtlas.h"
#include "game/ui/menus/UIEnterEventPopupController.h"
#include "game/ui/menus/UIHUDAchievementItemController.h"
#include "game/ui/menus/UIHUDAchievementsController.h"
#include "game/ui/menus/UIHUDEventsController.h"
#include "game/ui/menus/UIHUDEventsCounterController.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Clock.h"
#include "platform/text/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace Vorta {
namespace {

using platform::GameObject;

// Replaces the whole app configuration with a fresh one, so fields other than the switch go back
// to their defaults.
void ConfigureEvents(bool enabled) {
    auto app = std::make_shared<AppConfigData>();
    app->eventsEnabled = enabled;
    VortaConfigManager::Instance()->AppConfig = app;
}

// The feed's current event, running between those second offsets from now.
void CurrentEvent(double startSeconds, double endSeconds, const std::string& appVersion = "1.0.0") {
    // Offsets may be negative: -60 and 3600 give an event that began a minute ago and ends in an
    // hour, while 3600 and 7200 give one still to come. The announcement lies ten days back, so
    // such a future event is already announced.
    EventItem event;
    event.Id = "weekend";
    event.AppVersion = appVersion;
    event.Replayable = 1;
    const platform::DateTime now = platform::Clock::Now();
    event.ComingSoonTime = now.AddDays(-10);
    event.InitTime = now.AddSeconds(startSeconds);
    event.EndTime = now.AddSeconds(endSeconds);
    EventsManager::Instance()->CurrentEvent = event;
}

// The menu's banner: the banner object with its two decorations and the countdown. The banner
// starts as the scene has it.
struct Banner {
    explicit Banner(platform::testing::TestWorld& world, bool shownInScene = true) {
        GameObject* root = world.Create("EventsBanner");
        root->SetActive(shownInScene);
        comingSoon = world.Create("ComingSoon", root);
        running = world.Create("EndEvent", root);
        counter = world.Create("Counter", root)->AddComponent<platform::Text>();
        counter->SetText("scene text");
        countdown = counter->gameObject()->AddComponent<UIHUDEventsCounterController>();
        countdown->Counter = counter;
        // The controller sits on an object of its own, outside the banner it switches. It can
        // therefore run, and show the banner, when the scene has the banner hidden.
        banner = world.Create("Events")->AddComponent<UIHUDEventsController>();
        banner->ParentEvent = root;
        banner->ComingSoonEventGO = comingSoon;
        banner->EndEventGO = running;
        parent = root;
    }
    // The root decides first: under a hidden banner the decorations are not looked at. Both
    // decorations start active, so "both" means that nobody has touched them.
    std::string Shown() const {
        if (!parent->activeSelf()) return "hidden";
        return comingSoon->activeSelf() ? (running->activeSelf() ? "both" : "coming soon")
                                        : (running->activeSelf() ? "running" : "neither");
    }

    GameObject* parent = nullptr;
    GameObject* comingSoon = nullptr;
    GameObject* running = nullptr;
    platform::Text* counter = nullptr;
    UIHUDEventsCounterController* countdown = nullptr;
    UIHUDEventsController* banner = nullptr;
};

TEST(UIHUDEventsController, TheBannerFollowsTheCurrentEventAndStaysAsTheSceneHasItWithEventsOff) {
    enum class Feed { None, Running, Announced, Spent };
    struct Case {
        const char* name;
        bool eventsOn;
        Feed feed;
        bool shownInScene;
        const char* shown;
    };
    // With events off the controller leaves the scene's state alone, even with an event running: a
    // banner shown in the scene keeps both decorations and a hidden one stays hidden. With events
    // on, the event overrides whatever the scene had, which is why those cases start from the
    // opposite state.
    const Case cases[] = {
        {"no current event", true, Feed::None, true, "hidden"},
        {"a running event", true, Feed::Running, false, "running"},
        {"an announced event", true, Feed::Announced, false, "coming soon"},
        {"a running event played as often as it may be", true, Feed::Spent, true, "hidden"},
        {"events off, shown in the scene", false, Feed::None, true, "both"},
        {"events off, hidden in the scene", false, Feed::Running, false, "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TestWorld world;
        ConfigureEvents(c.eventsOn);
        if (c.feed == Feed::Running || c.feed == Feed::Spent) CurrentEvent(-60, 3600);
        if (c.feed == Feed::Announced) CurrentEvent(3600, 7200);
        // The event is still within its time. It is hidden because Replayable is 0 and one play
        // has already been ended.
        if (c.feed == Feed::Spent) {
            EventsManager::Instance()->CurrentEvent->Replayable = 0;
            EventsManager::Instance()->CurrentEvent->EndCurrentEvent();
        }
        Banner banner(world, c.shownInScene);
        world.StepFrames(1);
        EXPECT_EQ(banner.Shown(), c.shown);
    }
}

TEST(UIHUDEventsController, AfterASectionOpensTheBannerReturnsOnlyWithTheNextFeedLoad) {
    platform::testing::TestWorld world;
    ConfigureEvents(true);
    CurrentEvent(-60, 3600);
    Banner banner(world);
    world.StepFrames(1);

    // Hide has to hold over several frames although the event is still running, so the banner may
    // not be worked out anew each frame.
    banner.banner->Hide();
    world.StepFrames(3);
    EXPECT_EQ(banner.Shown(), "hidden");
    // Raising the event brings the banner back within the call; no frame is stepped before the
    // check.
    EventsManager::OnEventsLoaded.Raise();
    EXPECT_EQ(banner.Shown(), "running");
}

TEST(UIHUDEventsCounterController,
     TheCountdownNamesDaysFarOffRunsATimerCloseByAndStopsAtItsTarget) {
    struct Case {
        const char* name;
        double startSeconds;
        double endSeconds;
        // At the first frame, 0.25 s later (the time has moved, the text not yet), 1.05 s and,
        // when given, 4.05 s after the first frame.
        const char* first;
        const char* beforeRefresh;
        const char* later;
        const char* muchLater;
    };
    const double day = 24 * 3600;
    // The fractions are there for the frames stepped. Five spare seconds keep "3 days" from
    // dropping during the 4.05 s of the test. The extra 0.1 s absorbs the first frame, so 249.1 s
    // still reads 04:09, and 1.05 s later about 248 s are left, which reads 04:08. Thirty and 47
    // hours get a timer with hours, while three and five days get a count of days.
    const Case cases[] = {
        {"starts in three days", 3 * day + 5, 5 * day, "Event starts in 3 days",
         "Event starts in 3 days", "Event starts in 3 days", "Event starts in 3 days"},
        {"ends in five days", -60, 5 * day + 5, "Event ends in 5 days", "Event ends in 5 days",
         "Event ends in 5 days", "Event ends in 5 days"},
        {"ends in thirty hours", -60, 30 * 3600 + 0.1, "30:00:00 left", "30:00:00 left",
         "29:59:59 left", nullptr},
        {"ends in 47 hours: under two days", -60, 47 * 3600 + 0.1, "47:00:00 left", "47:00:00 left",
         "46:59:59 left", nullptr},
        {"starts in four minutes", 4 * 60 + 9.1, day, "04:09 to start", "04:09 to start",
         "04:08 to start", nullptr},
        {"ends in 42 seconds", -60, 42.1, "00:42 left", "00:42 left", "00:41 left", nullptr},
        // Under a second the timer reads the suffix alone, and past the end it stays so: the
        // time since the end is not time left.
        {"ends in a second and a half", -60, 1.5, "00:01 left", "00:01 left", " left", " left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TestWorld world;
        ConfigureEvents(true);
        CurrentEvent(c.startSeconds, c.endSeconds);
        Banner banner(world);
        world.StepFrames(1);
        EXPECT_EQ(banner.counter->text(), c.first);
        // After 0.25 s the time left has already crossed a whole second, from 249.1 to about
        // 248.8, yet the text still reads 04:09. The text is refreshed at intervals and not each
        // frame.
        world.StepSeconds(0.25);
        EXPECT_EQ(banner.counter->text(), c.beforeRefresh);
        world.StepSeconds(0.8);
        EXPECT_EQ(banner.counter->text(), c.later);
        world.StepSeconds(3);
        // The timer cases without an expected text would go on counting down, so the last check is
        // skipped for them.
        if (c.muchLater) {
            EXPECT_EQ(banner.counter->text(), c.muchLater);
        }
    }
}

TEST(UIHUDEventsCounterController,
     WithoutACurrentEventTheTextStaysAndAHiddenTimerResumesWhenShown) {
    platform::testing::TestWorld world;
    // Events stay switched off for the whole test, yet the second banner counts down: the
    // countdown depends on the current event and not on that switch.
    ConfigureEvents(false);
    Banner idle(world);
    world.StepFrames(2);
    EXPECT_EQ(idle.counter->text(), "scene text");

    // The event is set after the first banner has been checked, and a second banner is built to
    // pick it up from its first frame.
    CurrentEvent(-60, 42.1);
    Banner banner(world);
    world.StepFrames(1);
    ASSERT_EQ(banner.counter->text(), "00:42 left");
    // The main menu goes off under a pop-up; its banner comes back with it.
    banner.parent->SetActive(false);
    world.StepSeconds(5);
    banner.parent->SetActive(true);
    // No frame runs between showing the banner and reading it, so becoming active must refresh the
    // text at once. Five seconds off 00:42 gives 00:37; a timer that had merely paused while
    // hidden would still say 00:42.
    EXPECT_EQ(banner.counter->text(), "00:37 left");
}

TEST(UIEnterEventPopupController, AnEventForANewerAppOffersTheUpdateInsteadOfEntering) {
    struct Case {
        const char* name;
        bool event;
        const char* appVersion;
        bool enter;
    };
    // An equal version enters, and so does an older one with fewer parts, 1.4. The newer one
    // differs only in its last part, so all parts have to be compared. Having no event counts as
    // not valid and shows the update side.
    const Case cases[] = {
        {"an event for this version", true, "2.0.0", true},
        {"an event for an older one", true, "1.4", true},
        {"an event for a newer one", true, "2.0.1", false},
        {"no current event", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TestWorld world;
        if (c.event) CurrentEvent(-60, 3600, c.appVersion);
        auto* window = world.Create("UI_EnterEvent")->AddComponent<UIEnterEventPopupController>();
        window->UpdateText =
            world.Create("UpdateText", window->gameObject())->AddComponent<platform::Text>();
        window->EnterText =
            world.Create("EnterText", window->gameObject())->AddComponent<platform::Text>();
        window->ButtonUpdate = world.Create("ButtonUpdate", window->gameObject());
        window->ButtonEnter = world.Create("ButtonEnter", window->gameObject());

        window->Init(false);
        EXPECT_FALSE(window->IsActive) << "only a showing initialises it";
        window->Init(true);
        EXPECT_TRUE(window->IsActive);
        EXPECT_EQ(window->isAppVersionValid, c.enter);
        EXPECT_EQ(window->EnterText->gameObject()->activeSelf(), c.enter);
        EXPECT_EQ(window->ButtonEnter->activeSelf(), c.enter);
        // The update text and button are the exact opposite of the enter pair, so one of the two
        // sides is visible after a showing, never both.
        EXPECT_EQ(window->UpdateText->gameObject()->activeSelf(), !c.enter);
        EXPECT_EQ(window->ButtonUpdate->activeSelf(), !c.enter);

        // The enter button's listener reaches the window by name and changes nothing.
        platform::LogCapture log;
        // The method is looked up by its name as a string, so the compiler does not notice when it
        // is renamed; this call does. An empty log shows that the lookup and the call raised no
        // complaint.
        platform::PersistentCall{platform::Ref<platform::Object>(window), "EnterEvent", {}}.Invoke(
            {});
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_TRUE(window->IsActive);
        EXPECT_TRUE(window->gameObject()->activeSelf());
        EXPECT_EQ(window->ButtonEnter->activeSelf(), c.enter);
    }
}

// The achievements window with its row template (title, description, picture, bar, progress
// text, completed background) and the player's profile.
class UIHUDAchievementsControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The refs in the controller's fields point to the ids given further down: five to a Text
        // or Image component, and 3 to the Completed object itself, which starts inactive. The
        // height of 160 returns in the row positions and the content height that the test expects.
        GameObject* row = scene.world.LoadTemplate(R"({"name": "Row",
          "transform": {"type": "RectTransform", "sizeDelta": [900, 160]}, "components": [
            {"type": "Vorta.UIHUDAchievementItemController", "fields": {
              "Title": {"ref": 1}, "Description": {"ref": 2}, "CompletedBG": {"ref": 3},
              "ImageAchievement": {"ref": 4}, "ProgressFillImage": {"ref": 5},
              "ProgressText": {"ref": 6}}}],
          "children": [
            {"name": "Title", "components": [{"type": "Text", "id": 1}]},
            {"name": "Description", "components": [{"type": "Text", "id": 2}]},
            {"name": "Completed", "id": 3, "active": false},
            {"name": "Picture", "components": [{"type": "Image", "id": 4}]},
            {"name": "Fill", "components": [{"type": "Image", "id": 5}]},
            {"name": "Progress", "components": [{"type": "Text", "id": 6}]}]})");
        ASSERT_TRUE(row);
        window = scene.world.Create("UI_Achievements")->AddComponent<UIHUDAchievementsController>();
        window->AchievementItemPrefab = row->GetComponent<UIHUDAchievementItemController>();
        window->ContentItems = scene.world.Create("Content", window->gameObject())
                                   ->AddComponent<platform::RectTransform>();
        scene.Players();
        // The rows' titles and descriptions are localization keys, so the expected English texts
        // need the language fixed first.
        ASSERT_TRUE(platform::Localization::SetLanguage("en"));
    }

    // Every record carries the Jumper's title and description keys. What sets the records apart is
    // the id, the amount and the picture name.
    static std::shared_ptr<ArchievementsData> Achievement(const std::string& id, float amount,
                                                          const std::string& image) {
        auto record = std::make_shared<ArchievementsData>();
        record->Id = id;
        record->Title = "ACH_JUMPER_TITLE";
        record->Description = "ACH_JUMPER_DESC";
        record->Amount = amount;
        record->Atlas = static_cast<int>(SpriteAtlas::Archievement);
        record->ImageName = image;
        return record;
    }
    // The argument true includes inactive rows, so a hidden leftover would be counted too.
    std::vector<UIHUDAchievementItemController*> Rows() const {
        return window->ContentItems->gameObject()
            ->GetComponentsInChildren<UIHUDAchievementItemController>(true);
    }

    testing::ProfileScene scene;
    UIHUDAchievementsController* window = nullptr;
};

TEST_F(UIHUDAchievementsControllerTest, EachAchievementGetsOneRowShowingItsProgressOnce) {
    auto catalogue = std::make_shared<ArchievementsListData>();
    // Rows follow the order in which records are put into the catalogue, not that of their names:
    // Jumper, Runner, Flyer. The expected values below are matched by index and rely on it.
    catalogue->Archievements.Set("Jumper", Achievement("Jumper", 10, "Ach_Jumper"));
    catalogue->Archievements.Set("Runner", Achievement("Runner", 8, "no such picture"));
    catalogue->Archievements.Set("Flyer", Achievement("Flyer", 5, "Ach_Fly"));
    ArchievementsManager::Instance()->Archievements = catalogue;
    // Progress is stored in the preferences under the achievement's id, so these keys must equal
    // the ids in the catalogue.
    platform::Prefs::SetFloat("Jumper", 3.7f);
    platform::Prefs::SetFloat("Runner", 4.f);
    platform::Prefs::SetFloat("Flyer", 5.f);
    // Flyer has its full amount and is also recorded as completed in the profile; the other two
    // have neither.
    VortaPlayerManager::Instance()->SaveCompletedArchievement("Flyer");

    window->Init(true);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    struct Expected {
        const char* progress;
        float fill;
        bool completed;
        bool picture;
    };
    // The text drops the fraction and the bar keeps it: 3.7 of 10 reads "3 / 10" but fills 0.37. A
    // picture name that is not in the atlas leaves the row without a sprite and does not cost it
    // its other values.
    const Expected expected[] = {
        {"3 / 10", 0.37f, false, true}, {"4 / 8", 0.5f, false, false}, {"5 / 5", 1.f, true, true}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->ProgressText->text(), expected[i].progress);
        EXPECT_FLOAT_EQ(rows[i]->ProgressFillImage->fillAmount(), expected[i].fill);
        EXPECT_EQ(rows[i]->isCompleted, expected[i].completed);
        EXPECT_EQ(rows[i]->CompletedBG->activeSelf(), expected[i].completed);
        EXPECT_EQ(rows[i]->ImageAchievement->sprite() != nullptr, expected[i].picture);
        EXPECT_EQ(rows[i]->transform()->localScale(), platform::Vector3(1.f));
        auto* rect = dynamic_cast<platform::RectTransform*>(rows[i]->transform());
        ASSERT_TRUE(rect);
        // Rows hang downwards without gaps, at 0, -160 and -320.
        EXPECT_EQ(rect->anchoredPosition().y, -160.f * static_cast<float>(i)) << "one column";
    }
    // Three rows of 160 make 480. The content has to grow with the rows, whose number is known
    // only at run time.
    EXPECT_EQ(window->ContentItems->sizeDelta().y, 480.f);
    EXPECT_EQ(rows[0]->Title->text(), "Jumper");
    EXPECT_EQ(rows[0]->Description->text(), "Jump 10 times");

    // The pop-up cache keeps the window: a later showing keeps the first one's rows.
    platform::Prefs::SetFloat("Jumper", 9.f);
    window->Init(true);
    // Three rows and not six: the second Init adds none. The text keeps 3 although the stored
    // progress is now 9.
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0]->ProgressText->text(), "3 / 10");
}

TEST_F(UIHUDAchievementsControllerTest,
       WithoutACatalogueNoRowsAreShownAndTheNextShowingTriesAgain) {
    ArchievementsManager::Instance()->Archievements = nullptr;
    // A showing without a catalogue logs a warning and leaves the window uninitialised. That flag
    // is what keeps the way open for the next Init, as an initialised window would not build its
    // rows again.
    window->Init(true);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(window->IsInitialized());
    EXPECT_TRUE(scene.world.log().Contains("Warning. Achievements is null"));

    auto catalogue = std::make_shared<ArchievementsListData>();
    catalogue->Archievements.Set("Jumper", Achievement("Jumper", 10, "Ach_Jumper"));
    ArchievementsManager::Instance()->Archievements = catalogue;
    // The same window is shown once more, now with a catalogue of one record, and builds its
    // single row.
    window->Init(true);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(window->IsInitialized());
}

}  // namespace
}  // namespace Vorta
