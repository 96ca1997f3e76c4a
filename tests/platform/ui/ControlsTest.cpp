/*
 * Drives buttons, toggles, sliders and fill images, the first two mainly by taps at canvas
 * positions, and reads what their listeners recorded. A receiver component registered by name lets
 * a JSON template bind listeners to its methods, beside those added in code. The toggle fixture
 * builds three toggles and a group but leaves joining to each test, because the states at the time
 * of joining decide which toggle stays on. Taps are given as positions, so they have to match the
 * rectangles that the controls were made with.
 */
#include <functional>

#include "platform/core/TemplateLoader.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiScene.h"

namespace platform::testing {
namespace {

// What persistent listeners call, by name.
class Receiver : public Behaviour {
    PLATFORM_TYPE(Receiver, Behaviour)

    std::vector<std::string> calls;
    // There is one method for each kind of argument: none, int, text, float and bool. Each records
    // its name with the value it received, so a single list shows both the calling order and the
    // conversion from JSON.
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Say(std::string word) { calls.push_back("Say " + word); }
    // std::to_string gives six decimals, "0.500000" for 0.5; the first four characters leave
    // "0.50".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f).substr(0, 4)); }
    void Flag(bool on) { calls.push_back(on ? "Flag on" : "Flag off"); }
};

}  // namespace
}  // namespace platform::testing

// Placed between two namespace blocks, at global scope, with the class named in full. The quoted
// name is what a template gives as a component's "type".
PLATFORM_REGISTER(platform::testing::Receiver, "Tests.UiReceiver") {
    using R = platform::testing::Receiver;
    // These strings are the names that a listener's "method" is matched against. "Missing" in the
    // template below is deliberately not among them.
    type.Method("Ping", &R::Ping).Method("Count", &R::Count).Method("Say", &R::Say);
    type.Method("Scale", &R::Scale).Method("Flag", &R::Flag);
}

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

// Each "ref": 2 points to the receiver component, which has "id": 2. With anchors and pivot at
// zero, the button covers 100 to 300 across and 100 to 200 up from its parent's corner, so a tap
// at (150, 150) hits it.
constexpr const char* kWindow = R"({
  "name": "Window",
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "Receiver", "components": [{"type": "Tests.UiReceiver", "id": 2}]},
    {"name": "Ok",
     "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                   "anchoredPosition": [100, 100], "sizeDelta": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
        {"target": {"ref": 2}, "method": "Ping"},
        {"target": {"ref": 2}, "method": "Count", "argument": 3},
        {"target": {"ref": 2}, "method": "Say", "argument": "hi"},
        {"target": {"ref": 2}, "method": "Scale", "argument": 0.5},
        {"target": {"ref": 2}, "method": "Flag", "argument": true},
        {"target": {"ref": 2}, "method": "Missing"}]}}]}
  ]
})";

TEST_F(UiTest, ButtonsRunTheirTemplatesListenersThenThoseAddedInCode) {
    GameObject* window = Object::Instantiate(TemplateLoader::LoadTemplate(kWindow, "Tests/Window"));
    ASSERT_NE(window, nullptr);
    auto* receiver = window->transform()->Find("Receiver")->GetComponent<Receiver>();
    auto* button = window->transform()->Find("Ok")->GetComponent<Button>();
    // The listener with the unknown method counts too, although it can't be called.
    ASSERT_EQ(button->onClick().GetPersistentEventCount(), 6);
    int clicks = 0;
    button->onClick().AddListener(
        [&] { receiver->calls.push_back("in code " + std::to_string(++clicks)); });

    // Tap returns the object that took the tap, which confirms the hit before the calls are
    // compared.
    EXPECT_EQ(Tap(Vector2(150, 150)), button->gameObject());
    // The copy's listeners call the copy's receiver.
    EXPECT_EQ(receiver->calls,
              (Calls{"Ping", "Count 3", "Say hi", "Scale 0.50", "Flag on", "in code 1"}));
    EXPECT_TRUE(world.log().Contains("[UIEvent] Receiver has no method \"Missing\""));

    // Removes only what was added in code: the next tap still makes the template's five working
    // calls, while clicks stays at 1.
    button->onClick().RemoveAllListeners();
    receiver->calls.clear();
    Tap(Vector2(150, 150));
    EXPECT_EQ(receiver->calls.size(), 5u);
    EXPECT_EQ(clicks, 1);
}

// The change is applied to a working button just before the tap; the flag says whether the tap
// must still reach the listener.
struct ClickCase {
    const char* name;
    std::function<void(Button&)> change;
    bool clicks;
};

TEST(ButtonClicks, OnlyActiveEnabledAndInteractableButtonsClick) {
    const ClickCase cases[] = {
        {"plain", [](Button&) {}, true},
        {"not interactable", [](Button& b) { b.SetInteractable(false); }, false},
        {"disabled", [](Button& b) { b.SetEnabled(false); }, false},
        {"inactive", [](Button& b) { b.gameObject()->SetActive(false); }, false},
        {"group forbids",
         [](Button& b) {
             b.transform()->parent()->GetComponent<CanvasGroup>()->SetInteractable(false);
         },
         false},
        {"own group ignores the one above",
         [](Button& b) {
             b.transform()->parent()->GetComponent<CanvasGroup>()->SetInteractable(false);
             // The button's own group is interactable and stops the groups above from counting, so
             // the panel's refusal no longer reaches it.
             b.gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         true},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so a button disabled or hidden in one can't influence the
        // next.
        UiScene scene;
        GameObject* panel =
            scene.MakeRect("Panel", scene.canvas->gameObject(), Rect{0, 0, 1080, 1920});
        // Present in every case, including "plain", which shows that a group forbids nothing until
        // it is told to.
        panel->AddComponent<CanvasGroup>();
        auto* button = scene.Make<Image>("Ok", panel, Rect{100, 100, 200, 100})
                           ->gameObject()
                           ->AddComponent<Button>();
        int clicks = 0;
        button->onClick().AddListener([&] { ++clicks; });
        c.change(*button);
        scene.Tap(Vector2(150, 150));
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    }
}

class Toggles : public UiTest {
  protected:
    Toggles() {
        group = canvas->gameObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab" + std::to_string(i);
            auto* toggle =
                Make<Image>(name, canvas->gameObject(), Rect{float(i) * 300, 0, 200, 100})
                    ->gameObject()
                    ->AddComponent<Toggle>();
            // The name is copied into the listener, since the local variable ends with each turn
            // of the loop.
            toggle->onValueChanged().AddListener(
                [this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
            tabs.push_back(toggle);
        }
    }
    // Aims at the middle of a toggle: they start 300 apart and are 200 by 100, so toggle 2 covers
    // 600 to 800 and is tapped at (700, 50).
    void Click(int tab) { Tap(Vector2(float(tab) * 300 + 100, 50)); }
    // Kept out of the constructor so that a test can first switch toggles on or change the group's
    // rule.
    void Join() {
        for (Toggle* tab : tabs) tab->SetGroup(group);
    }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (Toggle* tab : tabs) on.push_back(tab->isOn());
        return on;
    }

    ToggleGroup* group;
    std::vector<Toggle*> tabs;
    Calls changes;
};

TEST_F(Toggles, AGroupKeepsExactlyOneOn) {
    Join();
    world.StepFrames(1);  // the group's Start switches its first toggle on
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    // Drops the notices from the start, leaving only those that the click causes.
    changes.clear();

    Click(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The toggle that gives way reports before the one that was clicked.
    EXPECT_EQ(changes, (Calls{"Tab0 off", "Tab2 on"}));

    // Switching the last one off is refused, and the engine still reports it on.
    changes.clear();
    Click(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, Calls{"Tab2 on"});

    // The group's rule holds for a silent change too: toggle 2 goes off.
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
}

TEST_F(Toggles, AllowSwitchOffLetsTheGroupBeAllOff) {
    // Set before the frame in which the group starts, as otherwise its first toggle would be
    // switched on.
    group->SetAllowSwitchOff(true);
    Join();
    world.StepFrames(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    Click(1);
    Click(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // The list was never cleared, so this also shows that joining and starting sent no notices.
    EXPECT_EQ(changes, (Calls{"Tab1 on", "Tab1 off"}));
}

TEST_F(Toggles, SeveralOnAtStartKeepTheFirstAndLeavingTheGroupFreesAToggle) {
    tabs[1]->SetIsOn(true);
    tabs[2]->SetIsOn(true);
    Join();  // joining on switches the others off, in joining order
    world.StepFrames(1);
    // Both were on before joining. Toggle 1 joined first and went off when toggle 2 joined, so the
    // later one remains.
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));

    // A toggle that leaves keeps its state and no longer reacts to the others, so two can now be
    // on.
    tabs[2]->SetGroup(nullptr);
    tabs[0]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    // Switches off even the last one on, which a click could not do here, but doesn't touch the
    // toggle that has left.
    group->SetAllTogglesOff();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

TEST_F(Toggles, WithoutAGroupAClickFlipsAndAFrozenToggleStays) {
    Click(0);
    Click(0);
    // The click on this toggle must leave no entry, so the expected list holds only the two flips
    // of toggle 0.
    tabs[1]->SetInteractable(false);
    Click(1);
    EXPECT_EQ(changes, (Calls{"Tab0 on", "Tab0 off"}));
}

struct SliderCase {
    const char* name;
    float min, max;
    bool whole;
    float set, expected;
};

TEST_F(UiTest, SlidersClampAndRoundWhatTheyAreGiven) {
    // An exact half goes to the even neighbour, so 2.5 gives 2, unlike the number formats, which
    // round it to 3. A value of 12.7 ends at the upper limit of 10.
    const SliderCase cases[] = {
        {"inside", 0, 1, false, 0.25f, 0.25f},
        {"below", 0, 1, false, -3, 0},
        {"above", 10, 20, false, 25, 20},
        {"whole, half to even", 0, 10, true, 2.5f, 2},
        {"whole, rounds up", 0, 10, true, 3.6f, 4},
        {"whole, clamped first", 0, 10, true, 12.7f, 10},
    };
    auto* slider = Make<Slider>("Slider", canvas->gameObject(), Rect{0, 0, 100, 10});
    std::vector<float> reported;
    slider->onValueChanged().AddListener([&](float v) { reported.push_back(v); });
    // One slider serves all cases and carries its limits over. For "above" the minimum becomes 10
    // while the maximum is still 1, so only the value after the last setter is checked.
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
    }

    slider->SetWholeNumbers(false);
    slider->SetMaxValue(20);
    slider->SetValue(15);
    // Discards the notices of the cases and of the setup, which leaves the value at 15 in a range
    // from 0 to 20.
    reported.clear();
    slider->SetMaxValue(12);  // re-clamps the value, and tells
    slider->SetValue(12);     // no change, no notice
    // Moves the value without adding to the list; 6 in a range from 0 to 12 then gives the
    // normalized 0.5.
    slider->SetValueWithoutNotify(6);
    EXPECT_EQ(reported, std::vector<float>{12});
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    // Both limits are now 12. The range has no width to divide by, and the normalized value is
    // defined as 0.
    slider->SetMinValue(12);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.f);
}

TEST_F(UiTest, FillAmountStaysBetweenZeroAndOne) {
    auto* image = Make<Image>("Bar", canvas->gameObject(), Rect{0, 0, 100, 10});
    // Only the first pair spells out its type; the braces after it take the element type from
    // there.
    for (auto [set, expected] : {std::pair{-0.5f, 0.f}, {0.3f, 0.3f}, {2.f, 1.f}}) {
        image->SetFillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), expected);
    }
}

}  // namespace
}  // namespace platform::testing
