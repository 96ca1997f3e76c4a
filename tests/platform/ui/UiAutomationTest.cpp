/*
 * Checks that a button can be clicked by name, and that a failed attempt gives a readable reason.
 * A table of changes is applied to a menu with two buttons of the same name, and each row states
 * which button must receive the click or how the reason begins. The click has to pass the hit
 * test, so covered buttons and scaled canvases matter. A last test checks how long the back key
 * counts as having gone down.
 */
#include <functional>

#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiScene.h"

namespace platform::testing {
namespace {

// Two buttons named "Play" (the first one of them a stand-in for changes) and their clicks.
struct MenuScene : UiScene {
    MenuScene() {
        first = AddButton("Play", Rect{100, 100, 200, 100});
        second = AddButton("Play", Rect{100, 500, 200, 100});
    }
    Button* AddButton(const std::string& name, Rect area) {
        auto* button =
            Make<Image>(name, canvas->gameObject(), area)->gameObject()->AddComponent<Button>();
        // Records the button itself, since the names are equal and could not tell the two apart.
        button->onClick().AddListener([this, button] { clicked.push_back(button); });
        return button;
    }
    Button* first;
    Button* second;
    std::vector<Button*> clicked;
};

struct AutomationCase {
    const char* name;
    std::function<void(MenuScene&)> change;
    const char* button;
    // Index of the button clicked (0 first, 1 second), or -1 for none.
    int clicked;
    // Why not, when none.
    const char* why;
};

TEST(UiAutomation, ClicksTheFirstUsableButtonOfTheNameThroughTheHitTestOrSaysWhyNot) {
    auto bothInactive = [](MenuScene& s) {
        s.first->gameObject()->SetActive(false);
        s.second->gameObject()->SetActive(false);
    };
    const AutomationCase cases[] = {
        {"first of the name", [](MenuScene&) {}, "Play", 0, nullptr},
        {"inactive ones are passed over",
         [](MenuScene& s) { s.first->gameObject()->SetActive(false); }, "Play", 1, nullptr},
        {"non-interactable ones too", [](MenuScene& s) { s.first->SetInteractable(false); }, "Play",
         1, nullptr},
        {"a covered button is not clicked",
         [](MenuScene& s) {
             // The curtain covers heights 0 to 300, and so the first button but not the second at
             // 500. The click still fails, because being covered does not make the search move on
             // to the next button.
             s.Make<Image>("Curtain", s.canvas->gameObject(), Rect{0, 0, 1080, 300});
         },
         "Play", -1, "button Play did not take the click"},
        {"on a scaled canvas",
         [](MenuScene& s) {
             // The first button's centre at (200, 150) in canvas units is at pixel (100, 75) here.
             // Clicking at the unscaled numbers would miss it.
             s.canvas->gameObject()->AddComponent<CanvasScaler>()->SetScaleFactor(0.5f);
         },
         "Play", 0, nullptr},
        {"an unknown name", [](MenuScene&) {}, "Quit", -1, "no button named Quit"},
        {"only inactive ones", bothInactive, "Play", -1, "button Play is inactive"},
        {"an active one tells why before an inactive one",
         [&](MenuScene& s) {
             bothInactive(s);
             // This third button is the one active candidate, so its reason is reported although
             // two inactive ones come before it.
             s.AddButton("Play", Rect{600, 100, 200, 100})->SetInteractable(false);
         },
         "Play", -1, "button Play is not interactable"},
        {"a switched-off button",
         [](MenuScene& s) {
             s.first->SetEnabled(false);
             s.second->SetEnabled(false);
         },
         "Play", -1, "button Play is disabled"},
        {"a button without a rect transform",
         [](MenuScene& s) {
             // The object is created without a rect transform, so there is no area from which to
             // take a click position.
             s.world.Create("Settings", s.canvas->gameObject())->AddComponent<Button>();
         },
         "Settings", -1, "button Settings has no rect transform"},
    };
    for (const AutomationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene must exist before the call, since the button is looked up by name and no scene
        // is passed in.
        MenuScene scene;
        c.change(scene);
        const std::string why = UiAutomation::TryClickButtonNamed(c.button);
        // An empty reason means that the click was taken, so it must be empty exactly when the row
        // names a button.
        EXPECT_EQ(why.empty(), c.clicked >= 0) << why;
        const std::vector<Button*> expected =
            c.clicked < 0 ? std::vector<Button*>{}
                          : std::vector<Button*>{c.clicked == 0 ? scene.first : scene.second};
        EXPECT_EQ(scene.clicked, expected);
        if (c.why) {
            // Finding the text at position 0 is a prefix check, so the reason may go on with
            // further detail.
            EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
        }
    }
}

TEST(UiAutomation, ClickButtonNamedLogsWhyNot) {
    MenuScene scene;
    EXPECT_TRUE(UiAutomation::ClickButtonNamed("Play"));
    EXPECT_FALSE(UiAutomation::ClickButtonNamed("Quit"));
    EXPECT_TRUE(scene.world.log().Contains("[UiAutomation] no button named Quit"));
}

TEST(BackKey, GoesDownForOneFrame) {
    TestWorld world;
    // The press shows up in the next frame and lasts for that one frame, so it is checked after
    // one step and again after a second.
    BackKey::Press();
    world.StepFrames(1);
    EXPECT_TRUE(BackKey::WentDown());
    world.StepFrames(1);
    EXPECT_FALSE(BackKey::WentDown());
}

}  // namespace
}  // namespace platform::testing
