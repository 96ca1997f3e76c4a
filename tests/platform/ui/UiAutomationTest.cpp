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
    const char* logged;
};

TEST(UiAutomation, ClicksTheFirstUsableButtonOfTheNameThroughTheHitTest) {
    const AutomationCase cases[] = {
        {"first of the name", [](MenuScene&) {}, "Play", 0, nullptr},
        {"inactive ones are passed over",
         [](MenuScene& s) { s.first->gameObject()->SetActive(false); }, "Play", 1, nullptr},
        {"non-interactable ones too", [](MenuScene& s) { s.first->SetInteractable(false); }, "Play",
         1, nullptr},
        {"a covered button is not clicked",
         [](MenuScene& s) {
             s.Make<Image>("Curtain", s.canvas->gameObject(), Rect{0, 0, 1080, 300});
         },
         "Play", -1, "did not take the click"},
        {"on a scaled canvas",
         [](MenuScene& s) {
             s.canvas->gameObject()->AddComponent<CanvasScaler>()->SetScaleFactor(0.5f);
         },
         "Play", 0, nullptr},
        {"an unknown name", [](MenuScene&) {}, "Quit", -1,
         "no active, interactable button named Quit"},
    };
    for (const AutomationCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenuScene scene;
        c.change(scene);
        EXPECT_EQ(UiAutomation::ClickButtonNamed(c.button), c.clicked >= 0);
        const std::vector<Button*> expected =
            c.clicked < 0 ? std::vector<Button*>{}
                          : std::vector<Button*>{c.clicked == 0 ? scene.first : scene.second};
        EXPECT_EQ(scene.clicked, expected);
        if (c.logged) {
            EXPECT_TRUE(scene.world.log().Contains(c.logged));
        }
    }
}

TEST(BackKey, GoesDownForOneFrame) {
    TestWorld world;
    BackKey::Press();
    world.StepFrames(1);
    EXPECT_TRUE(BackKey::WentDown());
    world.StepFrames(1);
    EXPECT_FALSE(BackKey::WentDown());
}

}  // namespace
}  // namespace platform::testing
