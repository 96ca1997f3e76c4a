/*
 * Injects touches and UI events into a test world and checks which events the input provider
 * raises in answer. The first fixture puts the gesture components, the raycaster and the provider
 * on one object, swaps the raycast for a rule on the x coordinate, and collects the names of
 * raised events in a list that the tests compare. A second fixture adds a canvas and records UI
 * events with their sender and target. The last one starts without a provider and follows how one
 * is found, made from a template, and no longer returned once the application quits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "PlexaRunnerEngine/input/plugin/InputManager.h"
#include "PlexaRunnerEngine/input/plugin/UIEventsLauncher.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/loop/Application.h"
#include "platform/physics/LayerMask.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Screen.h"

namespace {

using platform::GameObject;
using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

// The screen, left to right: a scene object, an object on the UI layer, then nothing.
const Vector2 kOnScene{150.f, 500.f};
// x = 450 falls in the 300 to 600 band of the replaced raycast and also on the canvas's Button,
// which starts at 300 and is 300 wide, so both fixtures can use this point.
const Vector2 kOnUI{450.f, 500.f};
// The replaced raycast returns nothing from x = 600 on, but the canvas has its Slot from 600 to
// 900. The drop test needs this point to lie on the Slot.
const Vector2 kOnNothing{750.f, 500.f};

class TouchProvider : public ::testing::Test {
  protected:
    TouchProvider() {
        platform::Application::SetTargetFrameRate(40);
        platform::Screen::SetDpi(100.f);
        GameObject* object = world.Create("Input");
        object->AddComponent<platform::TapGesture>();
        object->AddComponent<platform::DragGesture>();
        object->AddComponent<platform::SwipeGesture>();
        // Pinch messages go out under the name "OnPich", and the Pinch events counted further down
        // arrive with this spelling.
        object->AddComponent<platform::PinchGesture>()->eventMessageName = "OnPich";
        // A stroke of more than two points is recognised as "line", which is why a swipe injected
        // in three steps is also expected to raise CustomGesture.
        object->AddComponent<platform::CustomGesture>()->SetMatcher(
            [](const std::vector<Vector2>& stroke) { return stroke.size() > 2 ? "line" : ""; });
        object->AddComponent<platform::ScreenRaycaster>();
        provider = object->AddComponent<InputManager>();
        provider->AddNewCameraForRaycast(world.Create("Camera")->AddComponent<platform::Camera>());

        // Apart from its name, the layer is what sets the panel apart from the crate, so the tests
        // that expect taps on the panel to be held back rest on it.
        uiObject->SetLayer(platform::LayerMask::NameToLayer("UI"));
        // The hit depends on x alone: 150 gives the crate, 450 the panel, 750 nothing. The limits
        // belong to the right-hand side, so 300 is already the panel and 600 already nothing. The
        // lambda reads the object pointers through the fixture at the time of the call.
        platform::ScreenRaycaster::SetRayProvider([this](platform::Component&, Vector2 at) {
            return at.x < 300.f ? sceneObject : at.x < 600.f ? uiObject : nullptr;
        });
        Listen("Tap", provider->Tap);
        Listen("Drag", provider->Drag);
        Listen("Swipe", provider->Swipe);
        Listen("Pinch", provider->Pinch);
        Listen("CustomGesture", provider->CustomGesture);
        // Gives the new components one frame before a test injects its first touch.
        world.StepFrames(1);
    }

    // The name is captured by value because the handler is called long after this function
    // returns. One entry is added per raise, so repeated events show up as repeated names.
    void Listen(const std::string& name, PlexaRunnerEngine::InputEventHandler& event) {
        event.Subscribe([this, name](auto) { raised.push_back(name); });
    }
    // Returns what was raised and leaves the list empty for the next call. Names still in the list
    // from before the tap are returned too, so a test that raised events earlier has to clear them
    // first.
    std::vector<std::string> TapAndClear() {
        Input::InjectTap(kOnScene);
        world.StepFrames(3);
        return std::exchange(raised, {});
    }
    // Hands the provider a click on the panel directly, with no touch and no canvas involved.
    void Click() { provider->UIOnClick(std::make_shared<UIInputEventArgs>(uiObject, nullptr)); }

    // Must stay above the objects below: members are initialised in declaration order, and their
    // initialisers call world.Create.
    platform::testing::TestWorld world;
    GameObject* sceneObject = world.Create("Crate");
    GameObject* uiObject = world.Create("Panel");
    InputManager* provider = nullptr;
    std::vector<std::string> raised;
};

// NotifyNullTap makes a difference over empty space: at x = 750 the tap is dropped with the flag
// off and forwarded with it on. At x = 450 the tap is dropped either way, because the panel was
// hit rather than nothing.
TEST_F(TouchProvider, TapsAreForwardedByWhatTheyHit) {
    const struct {
        Vector2 at;
        bool notifyNullTap;
        bool forwarded;
    } cases[] = {{kOnScene, false, true},
                 {kOnUI, false, false},
                 {kOnNothing, false, false},
                 {kOnNothing, true, true},
                 {kOnUI, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x);
        provider->NotifyNullTap = c.notifyNullTap;
        raised.clear();
        Input::InjectTap(c.at);
        world.StepFrames(3);
        EXPECT_EQ(raised,
                  c.forwarded ? std::vector<std::string>{"Tap"} : std::vector<std::string>{});
    }
    // NotifyNullTap is still true from the last case, so this also shows that disabled touches win
    // over that flag.
    provider->EnableTouches(false);
    EXPECT_TRUE(TapAndClear().empty());
}

// Swipes, pinches and custom strokes need a scene object; a drag may start on nothing.
TEST_F(TouchProvider, OtherGesturesAreForwardedFromTheSceneOnly) {
    // The order of names matters as well as their number: a swipe from the crate gives three drags
    // first, then the swipe, then the custom stroke.
    const struct {
        Vector2 from;
        std::vector<std::string> expected;
    } cases[] = {{kOnScene, {"Drag", "Drag", "Drag", "Swipe", "CustomGesture"}},
                 {kOnNothing, {"Drag", "Drag", "Drag"}},
                 {kOnUI, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.x);
        raised.clear();
        // The stroke moves 200 up with x unchanged, so it begins and ends over the same target.
        Input::InjectSwipe(c.from, c.from + Vector2{0.f, 200.f}, 0.1f, 3);
        world.StepFrames(5);
        EXPECT_EQ(raised, c.expected);
    }

    raised.clear();
    // The fingers start at x = 110 and 190 and the second moves to 270, so both stay below 300 and
    // on the crate while their distance grows from 80 to 160. The first finger's move repeats its
    // position.
    Input::InjectTouch(0, TouchPhase::Began, kOnScene - Vector2{40.f, 0.f});
    Input::InjectTouch(1, TouchPhase::Began, kOnScene + Vector2{40.f, 0.f});
    Input::InjectTouch(0, TouchPhase::Moved, kOnScene - Vector2{40.f, 0.f});
    Input::InjectTouch(1, TouchPhase::Moved, kOnScene + Vector2{120.f, 0.f});
    Input::InjectTouch(0, TouchPhase::Ended, kOnScene - Vector2{40.f, 0.f});
    Input::InjectTouch(1, TouchPhase::Ended, kOnScene + Vector2{120.f, 0.f});
    world.StepFrames(5);
    // Counts pinches instead of comparing the whole list, so other gestures raised by the same two
    // fingers do not affect the result.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "Pinch"), 2);

    provider->EnableTouches(false);
    raised.clear();
    Input::InjectSwipe(kOnScene, kOnScene + Vector2{0.f, 200.f}, 0.1f, 3);
    world.StepFrames(5);
    EXPECT_TRUE(raised.empty());
}

// While avoidTouchesInScene is set, a tap on the crate is handled like one on empty space: dropped
// by default, forwarded with NotifyNullTap. The frames stepped by the two taps also use up the
// window, in addition to the two waits of 0.1 s.
TEST_F(TouchProvider, SceneTapsCountAsTapsOnNothingShortlyAfterAUIEvent) {
    Click();
    EXPECT_TRUE(provider->avoidTouchesInScene);
    world.StepSeconds(0.1);
    EXPECT_TRUE(TapAndClear().empty());
    provider->NotifyNullTap = true;
    EXPECT_EQ(TapAndClear(), (std::vector<std::string>{"Tap"}));
    provider->NotifyNullTap = false;
    world.StepSeconds(0.1);
    EXPECT_FALSE(provider->avoidTouchesInScene);
    EXPECT_EQ(TapAndClear(), (std::vector<std::string>{"Tap"}));
}

// The window runs from the first UI event of a burst, not its latest.
TEST_F(TouchProvider, BurstOfUIEventsOpensTheSceneAgainAfterItsFirstOne) {
    Click();
    world.StepSeconds(0.2);
    // Arrives 0.2 s into the window opened by the click and must not extend it.
    provider->UIOnPressEnded(std::make_shared<UIInputEventArgs>(uiObject, nullptr));
    world.StepSeconds(0.05);
    EXPECT_TRUE(provider->avoidTouchesInScene);
    // At 0.25 s after the click the scene was still shut; at 0.35 s it is open, though the press
    // end is just 0.15 s old. Had the press end restarted the window, the flag would still be set
    // here.
    world.StepSeconds(0.1);
    EXPECT_FALSE(provider->avoidTouchesInScene);
    EXPECT_EQ(TapAndClear(), (std::vector<std::string>{"Tap"}));
}

// A canvas with two elements side by side, each reporting to the provider.
const char* kCanvasScene = R"({
  "name": "Menu",
  "objects": [{
    "name": "Canvas",
    "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
    "children": [
      {"name": "Button", "layer": 5,
       "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                     "pivot": [0, 0], "anchoredPosition": [300, 0], "sizeDelta": [300, 1920]},
       "components": [{"type": "Image"}, {"type": "UIEventsLauncher"}]},
      {"name": "Slot", "layer": 5,
       "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                     "pivot": [0, 0], "anchoredPosition": [600, 0], "sizeDelta": [300, 1920]},
       "components": [{"type": "Image"}, {"type": "UIEventsLauncher"}]}
    ]
  }]
})";

// The base constructor runs first, so the provider already exists when the canvas and its
// launchers are loaded. Touches here reach real canvas elements, while the replaced raycast still
// answers for the scene.
class UIElements : public TouchProvider {
  protected:
    UIElements() {
        world.LoadScene(kCanvasScene);
        button = GameObject::Find("Canvas/Button");
        slot = GameObject::Find("Canvas/Slot");
        Record("UIClick", provider->UIClick);
        Record("UIDoubleClick", provider->UIDoubleClick);
        Record("UIPress", provider->UIPress);
        Record("UIPressEnded", provider->UIPressEnded);
        Record("UIDrag", provider->UIDrag);
        Record("UIDragEnd", provider->UIDragEnd);
        Record("UIDrop", provider->UIDrop);
        world.StepFrames(1);
    }
    // Writes the event, its sender and, if there is one, its target. "UIDrop Slot Button"
    // therefore means that the slot reported the drop and the button was what was dropped on it.
    void Record(const std::string& name, UIInputEventHandler& event) {
        event.Subscribe([this, name](std::shared_ptr<UIInputEventArgs> args) {
            ui.push_back(name + " " + args->sender->name() +
                         (args->target ? " " + args->target->name() : std::string()));
        });
    }

    GameObject* button = nullptr;
    GameObject* slot = nullptr;
    std::vector<std::string> ui;
};

// The second press and release end in UIDoubleClick in place of another UIClick. Scene taps are
// then held back as after any UI event, until the 0.3 s wait has passed.
TEST_F(UIElements, PressAndReleaseClicksAndASecondQuickOneDoubleClicks) {
    ASSERT_NE(button, nullptr);
    Input::InjectDoubleTap(kOnUI);
    world.StepFrames(5);
    EXPECT_EQ(ui, (std::vector<std::string>{"UIPress Button", "UIPressEnded Button",
                                            "UIClick Button", "UIPress Button",
                                            "UIPressEnded Button", "UIDoubleClick Button"}));
    EXPECT_TRUE(provider->avoidTouchesInScene);
    EXPECT_TRUE(TapAndClear().empty());
    world.StepSeconds(0.3);
    EXPECT_EQ(TapAndClear(), (std::vector<std::string>{"Tap"}));
}

TEST_F(UIElements, DragEndsWithoutAPressEndAndDropsOnWhatLiesBelow) {
    ASSERT_NE(slot, nullptr);
    // Goes from x = 450 on the Button to 750 on the Slot in four steps. The button keeps reporting
    // the drag after the finger has left it, and neither UIPressEnded nor UIClick may follow.
    Input::InjectSwipe(kOnUI, kOnNothing, 0.1f, 4);
    world.StepFrames(6);
    EXPECT_EQ(
        ui, (std::vector<std::string>{"UIPress Button", "UIDrag Button", "UIDrag Button",
                                      "UIDrag Button", "UIDragEnd Button", "UIDrop Slot Button"}));
    // The launcher's drag flag has to be clear again, since the tap below must end as a plain
    // press end and click.
    EXPECT_FALSE(button->GetComponent<UIEventsLauncher>()->wasDragging);

    ui.clear();
    world.StepSeconds(0.3);  // not a second press of a quick series
    Input::InjectTap(kOnUI);
    world.StepFrames(3);
    EXPECT_EQ(
        ui, (std::vector<std::string>{"UIPress Button", "UIPressEnded Button", "UIClick Button"}));
}

// Where the provider comes from when nothing holds it yet.
class ProviderLookup : public ::testing::Test {
  protected:
    // The quitting flag is static and outlives the world that set it; left true, it would make
    // Instance return null in later tests of the same process. The worlds are locals of the test
    // body, so they are gone before the folder is removed.
    ~ProviderLookup() override {
        InputManager::applicationIsQuitting = false;
        std::filesystem::remove_all(resources);
    }

    // The seed and the test name go into the folder name, so that tests do not share their
    // resources. The current test info is available because the fixture is built while its test is
    // running.
    std::filesystem::path resources =
        std::filesystem::temp_directory_path() /
        ("provider-lookup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ProviderLookup, PlacedTaggedOrTemplate) {
    {
        // This world has to end before the second one starts, so that the provider placed here
        // cannot be found in place of the template.
        platform::testing::TestWorld world;
        EXPECT_EQ(InputManager::Instance(), nullptr);  // nothing placed, no template packaged

        GameObject* tagged = world.Create("Tagged");
        tagged->SetTag("InputManager");
        EXPECT_EQ(InputManager::Instance(), nullptr);  // tagged, but no provider on it
        auto* placed = tagged->AddComponent<InputManager>();
        EXPECT_EQ(InputManager::Instance(), placed);
        // The object ends up in the kept scene without the test moving it there.
        EXPECT_EQ(tagged->scene(), platform::World::kKeptScene);
    }

    std::filesystem::create_directories(resources / "Prefabs");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the world below is given the folder.
    std::ofstream(resources / "Prefabs" / "InputManager.json") << R"({
      "name": "InputManager",
      "components": [{"type": "TapGesture"}, {"type": "ScreenRaycaster"},
                     {"type": "InputManager", "fields": {"NotifyNullTap": true}}]})";
    platform::testing::TestWorld world(resources);
    // With no provider placed, one is made from the template. The field value true and the
    // "(Clone)" suffix show where it came from, and a second call returns the same object.
    InputManager* made = InputManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->NotifyNullTap);
    EXPECT_EQ(made->gameObject()->name(), "InputManager(Clone)");
    EXPECT_EQ(made->gameObject()->scene(), platform::World::kKeptScene);
    EXPECT_EQ(InputManager::Instance(), made);

    auto* camera = world.Create("Camera")->AddComponent<platform::Camera>();
    made->AddNewCameraForRaycast(camera);
    // Adding the same camera twice must leave one entry in the raycaster's list.
    made->AddNewCameraForRaycast(camera);
    const auto& cameras = made->GetComponent<platform::ScreenRaycaster>()->cameras;
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].Get(), camera);

    // After quitting, the lookup returns null although a provider had been made, so callers must
    // expect null during shutdown.
    world.Quit();
    EXPECT_TRUE(InputManager::applicationIsQuitting);
    EXPECT_EQ(InputManager::Instance(), nullptr);
}

}  // namespace
