/*
 * Drives the pop-up manager through showing, dismissing, preloading and resetting, and checks its
 * stack, its cache and its announcements. Showing a window takes it from the cache or loads its
 * template, activates it, puts it on the stack and announces it; dismissing reverses this and may
 * show the window below again. The cache and the stack are separate: a closed window leaves the
 * stack but can stay cached for the next show. The tests compare the order of announcements in
 * `heard`, so many clear it after their setup.
 */
#include "PlexaRunnerEngine/ui/PopUpManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/ui/UICamera.h"
#include "engine/core/RegistryFixture.h"
#include "engine/ui/UiTestTypes.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/loop/Application.h"
#include "platform/render/Camera.h"
#include "platform/ui/GraphicRaycaster.h"

namespace PlexaRunnerEngine::testing {
namespace {

using platform::GameObject;
using platform::Object;
using Lines = std::vector<std::string>;

constexpr int kAnimated = 20;
constexpr int kWithCanvas = 21;
constexpr int kNoWindow = 30;

// The pop-up manager over the templates of tests/data/ui/UI/PopUps: "Window<n>" is pop-up n
// (0 to 11), "Animated" (20) plays Animators/EngineWindow, "WithCanvas" (21) has a camera
// canvas with a ray caster, and "NoWindow" (30) lacks a window component. Announcements are
// heard as "showed:<id>" and "dismissed:<id>".
class PopUpManagerTest : public RegistryFixture {
  protected:
    PopUpManagerTest() : RegistryFixture(std::filesystem::path(VORTA_TEST_DATA) / "ui") {
        platform::Application::SetTargetFrameRate(40);
        manager = world.Create("PopUps")->AddComponent<StackReader>();
        // The ids are registered in descending order, so an id differs from its place in the list:
        // id 11 stands at index 0. A lookup by index would give the wrong window.
        for (int id = 11; id >= 0; --id)
            manager->UIPopUps.push_back({id, "UI/PopUps/Window" + std::to_string(id)});
        manager->UIPopUps.push_back({kAnimated, "UI/PopUps/Animated"});
        manager->UIPopUps.push_back({kWithCanvas, "UI/PopUps/WithCanvas"});
        manager->UIPopUps.push_back({kNoWindow, "UI/PopUps/NoWindow"});
        manager->Init();
        showed = PopUpManager::OnPopUpShowed.Subscribe(
            [this](UIManager* window) { heard.push_back("showed:" + Id(window)); });
        dismissed = PopUpManager::OnPopUpDismissed.Subscribe(
            [this](UIManager* window) { heard.push_back("dismissed:" + Id(window)); });
    }
    ~PopUpManagerTest() override {
        // The events are static and outlive the fixture, while the handlers capture `this`;
        // without this they would later write into a destroyed `heard`.
        PopUpManager::OnPopUpShowed.Unsubscribe(showed);
        PopUpManager::OnPopUpDismissed.Unsubscribe(dismissed);
    }

    static std::string Id(UIManager* window) { return std::to_string(window->PopUpType); }

    Lines Stack() const { return manager->Ids(); }

    StackReader* manager = nullptr;
    Lines heard;
    int showed = 0;
    int dismissed = 0;
};

TEST_F(PopUpManagerTest, AShownWindowIsActiveOnTopCachedAndAnnounced) {
    UIManager* first = manager->Show(1, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Window1(Clone)");
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_FALSE(first->AlreadyCreated());
    // GetPreviousPopUp() gives the top of the stack, here the window just shown, and null when the
    // stack is empty.
    EXPECT_EQ(manager->GetPreviousPopUp(), first);
    EXPECT_EQ(heard, (Lines{"showed:1"}));

    GameObject* container = first->transform()->parent()->gameObject();
    EXPECT_EQ(container->name(), PopUpManager::CACHE_CONTAINER_NAME);
    EXPECT_EQ(world.world().RootObjects(container->scene()).front(), container);

    // Dismissed and shown again, the cached window comes back.
    manager->DismissPopUp(first, false);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(manager->Show(1, false), first);
    EXPECT_TRUE(first->AlreadyCreated());
}

TEST_F(PopUpManagerTest, IdsWithoutAWindowShowNothing) {
    manager->Show(1, false);
    heard.clear();
    // 30 has a template without a window component, and 99 is not registered at all. Both calls
    // ask to dismiss the previous window, yet window 1 stays on the stack, so the failure must be
    // noticed before anything is dismissed.
    for (int id : {kNoWindow, 99}) {
        EXPECT_EQ(manager->Show(id, true), nullptr) << id;
        EXPECT_EQ(manager->GetUiManager(id), nullptr) << id;
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Stack(), (Lines{"1"}));
}

TEST_F(PopUpManagerTest, ShowingTheTopAgain) {
    struct Case {
        bool dismissPrevious;
        Lines heard;
    };
    for (const Case& c : {Case{true, {"dismissed:1", "showed:1"}}, Case{false, {"showed:1"}}}) {
        // Empties the stack left by the case before, so each case starts with window 1 as the
        // single entry.
        manager->Init();
        manager->Show(1, false);
        heard.clear();
        manager->Show(1, c.dismissPrevious);
        EXPECT_EQ(heard, c.heard) << c.dismissPrevious;
        // In neither case does the top get a second entry; the flag changes just whether a
        // dismissal is announced first.
        EXPECT_EQ(Stack(), (Lines{"1"})) << c.dismissPrevious;
    }
}

TEST_F(PopUpManagerTest, AWindowShownTwiceStandsTwiceAndLeavesFromBelowFirst) {
    UIManager* first = manager->Show(1, false);
    manager->Show(2, false);
    manager->Show(1, false);
    EXPECT_EQ(Stack(), (Lines{"1", "2", "1"}));
    // Both entries of id 1 are the same cached window, so the pointer alone does not tell them
    // apart. The lowest is taken: {1, 2, 1} becomes {2, 1}, whereas removing the top one would
    // leave {1, 2}.
    manager->RemoveFromQueue(first);
    EXPECT_EQ(Stack(), (Lines{"2", "1"}));
}

TEST_F(PopUpManagerTest, DismissingTheTopShowsTheWindowBelowAgain) {
    UIManager* bottom = manager->Show(1, false);
    manager->Show(2, false);
    UIManager* top = manager->Show(3, false);
    heard.clear();
    manager->DismissPopUp(top, false);
    EXPECT_EQ(heard, (Lines{"dismissed:3", "showed:2"}));
    EXPECT_EQ(Stack(), (Lines{"1", "2"}));

    heard.clear();
    // With true the rest of the stack is closed as well. Window 1 goes inactive without being
    // shown again and without a dismissal of its own in `heard`.
    manager->DismissPopUp(manager->GetPreviousPopUp(), true);
    EXPECT_EQ(heard, (Lines{"dismissed:2"}));
    EXPECT_EQ(manager->GetPreviousPopUp(), nullptr);
    EXPECT_FALSE(bottom->gameObject()->activeSelf());
}

TEST_F(PopUpManagerTest, DismissQueueClosesTheWholeStack) {
    UIManager* bottom = manager->Show(1, false);
    UIManager* top = manager->Show(2, false);
    manager->DismissQueue();
    EXPECT_EQ(manager->GetPreviousPopUp(), nullptr);
    EXPECT_FALSE(bottom->gameObject()->activeSelf());
    EXPECT_FALSE(top->gameObject()->activeSelf());
}

TEST_F(PopUpManagerTest, ShowingInPlaceOfTheTopDismissesItAndSwitchesOffItsTouches) {
    UIManager* canvasWindow = manager->Show(kWithCanvas, false);
    // The argument includes inactive objects in the search. The pointer stays usable after the
    // dismissal because the cached window is deactivated, not destroyed.
    auto* raycaster = canvasWindow->GetComponentInChildren<platform::GraphicRaycaster>(true);
    EXPECT_TRUE(raycaster->enabled());
    manager->Show(1, true);
    EXPECT_FALSE(raycaster->enabled());
    EXPECT_FALSE(canvasWindow->gameObject()->activeSelf());
    EXPECT_EQ(Stack(), (Lines{"1"}));
    manager->Show(kWithCanvas, false);
    EXPECT_TRUE(raycaster->enabled());
}

TEST_F(PopUpManagerTest, WindowCanvasesRenderThroughTheUICamera) {
    GameObject* cameraObject = world.Create("UI Camera");
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    cameraObject->AddComponent<UICamera>();
    // Adding the UICamera component is enough to hand the camera beside it to the manager.
    EXPECT_EQ(manager->UiCamera.Get(), camera);

    // Found in the scene when nothing handed it over.
    manager->UiCamera = nullptr;
    UIManager* window = manager->Show(kWithCanvas, false);
    EXPECT_EQ(window->GetComponentInChildren<platform::Canvas>()->worldCamera(), camera);
    // Window 1 has no canvas to attach, so SetCamera() returns null.
    EXPECT_EQ(manager->SetCamera(manager->Show(1, false)), nullptr);
}

TEST_F(PopUpManagerTest, TheEleventhCachedWindowStripsTheClosedOnes) {
    std::vector<platform::Ref<UIManager>> windows;
    // Ids 0 to 3 pile up; from 4 on each show replaces the top, so 4 dismisses 3 and 9 dismisses
    // 8. That leaves 0, 1, 2 and 9 open, with 3 to 8 closed but cached.
    for (int id = 0; id < 10; ++id) windows.emplace_back(manager->Show(id, id > 3));
    EXPECT_EQ(Stack(), (Lines{"0", "1", "2", "9"}));
    world.StepFrames(1);
    for (const auto& window : windows) EXPECT_TRUE(window);

    // The eleventh window triggers the strip, which destroys the closed windows 3 to 8 and spares
    // the open ones. The frame stepped afterwards lets the destruction take effect before the
    // references are tested.
    manager->Show(10, false);
    world.StepFrames(1);
    for (int id = 0; id < 10; ++id) EXPECT_EQ(bool(windows[id]), id < 3 || id == 9) << id;
    // Gone from the cache too: the next show loads the template again.
    UIManager* reloaded = manager->Show(5, false);
    EXPECT_FALSE(reloaded->AlreadyCreated());
}

TEST_F(PopUpManagerTest, ElevenOpenWindowsAreAllKept) {
    std::vector<platform::Ref<UIManager>> windows;
    // The count passes ten here too, but no window is closed, so there is nothing to strip.
    for (int id = 0; id <= 10; ++id) windows.emplace_back(manager->Show(id, false));
    world.StepFrames(1);
    for (const auto& window : windows) EXPECT_TRUE(window);
    EXPECT_EQ(Stack().size(), 11u);
}

TEST_F(PopUpManagerTest, InitForgetsTheOpenWindows) {
    UIManager* window = manager->Show(1, false);
    // Init() drops both the stack and the cache but does not close the windows: the old one stays
    // active, and the next show of the same id builds a new one.
    manager->Init();
    EXPECT_EQ(manager->GetPreviousPopUp(), nullptr);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_NE(manager->Show(1, false), window);
}

TEST_F(PopUpManagerTest, PreloadingCachesAClosedWindow) {
    // Preloading fills the cache without touching the stack. The window counts as already created,
    // so its first show is treated as a return.
    manager->PreloadPopUp(4);
    UIManager* window = manager->GetUiManager(4);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->AlreadyCreated());
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetPreviousPopUp(), nullptr);
}

// Windows on the stack may be destroyed with their scene or their cache container.
TEST_F(PopUpManagerTest, StackEntriesOfDestroyedWindowsAreSkippedAndDropped) {
    UIManager* bottom = manager->Show(1, false);
    // Destroyed at once, so the stack holds a dead entry between 1 and 3 when the top is
    // dismissed. The manager passes over it and shows 1; Ids() would print "-" had the entry
    // stayed.
    Object::DestroyImmediate(manager->Show(2, false)->gameObject());
    UIManager* top = manager->Show(3, false);
    heard.clear();
    manager->DismissPopUp(top, false);
    EXPECT_EQ(heard, (Lines{"dismissed:3", "showed:1"}));
    EXPECT_EQ(Stack(), (Lines{"1"}));

    // Now the dead entry lies at the bottom, below window 4; in the ClearQueue() case further down
    // it lies on top. The live window must be closed in both.
    Object::DestroyImmediate(bottom->gameObject());
    UIManager* last = manager->Show(4, false);
    manager->DismissQueue();
    EXPECT_FALSE(last->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetPreviousPopUp(), nullptr);

    UIManager* kept = manager->Show(5, false);
    Object::DestroyImmediate(manager->Show(6, false)->gameObject());
    manager->ClearQueue();
    EXPECT_FALSE(kept->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetPreviousPopUp(), nullptr);
}

TEST_F(PopUpManagerTest, OnlyActiveWindowsHearTheAnnouncements) {
    // The cast relies on the numbered templates carrying a RecordingWindow.
    auto* below = static_cast<RecordingWindow*>(manager->Show(1, false));
    auto* closed = static_cast<RecordingWindow*>(manager->Show(2, false));
    manager->DismissPopUp(closed, false);
    // Taken after the dismissal, so the comparison covers just what window 2 hears while inactive.
    const int closedHeard = closed->heardShowed + closed->heardDismissed;
    manager->Show(3, false);
    EXPECT_EQ(closed->heardShowed + closed->heardDismissed, closedHeard);
    // Shown: itself, 2, itself again after 2 went, then 3; dismissed: 2.
    EXPECT_EQ(below->heardShowed, 4);
    EXPECT_EQ(below->heardDismissed, 1);
}

// "Animated" fires "In" when it initialises and "Out" when it closes; the listener on each
// tagged state calls the window back when the state ends.
TEST_F(PopUpManagerTest, AWindowIsDismissedWhenItsCloseAnimationHasPlayed) {
    UIManager* below = manager->Show(1, false);
    UIManager* window = manager->Show(kAnimated, false);
    auto* animator = window->GetComponent<platform::Animator>();
    window->Init();
    // 12 frames are 0.3 s, enough for "In" to end, after which the animator is switched off.
    // Closing has to switch it on again or "Out" could not play.
    world.StepFrames(12);
    EXPECT_FALSE(animator->enabled());

    heard.clear();
    window->ClosePopUp();
    EXPECT_TRUE(animator->enabled());
    // Two frames in, "Out" is still playing and nothing has been announced; the dismissal waits
    // for the end of the state.
    world.StepFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("OutState"));
    EXPECT_TRUE(heard.empty());
    world.StepFrames(10);
    // The close clears the whole stack.
    EXPECT_EQ(heard, (Lines{"dismissed:20"}));
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_FALSE(below->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetPreviousPopUp(), nullptr);
}

TEST_F(PopUpManagerTest, AWindowWithoutAnimatorOrControllerClosesAtOnce) {
    UIManager* below = manager->Show(1, false);
    UIManager* window = manager->Show(2, false);
    heard.clear();
    // With no animation to wait for, the dismissal happens inside this call. The frames stepped
    // later check that no second announcement follows.
    window->ClosePopUp();
    EXPECT_EQ(heard, (Lines{"dismissed:2"}));
    EXPECT_FALSE(below->gameObject()->activeSelf());
    world.StepFrames(2);
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
