/*
 * Checks the order of events as a StoryController moves through a two-page story, page by page or
 * by skipping. The fixture records the static story, page and cell events as plain text in one
 * list, so tests can compare whole sequences. ShowTwoPageStory opens the story and empties the
 * list; tests then call the controller, compare the list and clear it before the next step. Time
 * moves just when a test steps the world, so a cell still appears until enough seconds have been
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/progression/Story.h"
#include "game/progression/StoryCell.h"
#include "game/progression/StoryController.h"
#include "game/progression/StoryPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

constexpr const char* kCell = "UI_Cinematic_00_Cell_01";
constexpr const char* kOneCellPage = "UI_Cinematic_00_Page_01";
// The packaged cell's appearance lasts 3 s.
constexpr double kCellSeconds = 3.2;

// A story screen and a two-page story built from the packaged page and cell; the first page
// may be given more cells. Every story, page and cell event is recorded in order.
class StoryControllerTest : public ::testing::Test {
  protected:
    // Listening starts here, before a story is shown, and ShowTwoPageStory later drops what the
    // opening itself raised.
    StoryControllerTest() {
        controller = world.Create("StoryScreen")->AddComponent<StoryController>();
        Record(Story::OnStorySkipped, "story skipped");
        Record(Story::OnStoryFinished, "story finished");
        Record(StoryPage::OnPageShowed, "page shown");
        Record(StoryPage::OnPageSkipped, "page skipped");
        Record(StoryPage::OnPageFinished, "page finished");
        Record(StoryPage::OnPageHidden, "page hidden");
        Record(StoryCell::OnCellSkipped, "cell skipped");
        Record(StoryCell::OnCellFinished, "cell finished");
    }
    ~StoryControllerTest() override {
        // The events are static and their callbacks write to this fixture's list, so they must be
        // released before the list is gone.
        for (auto& unsubscribe : unsubscribes) unsubscribe();
    }

    template <class T>
    void Record(platform::Event<T*>& event, std::string name) {
        // The name is copied into the callback because the parameter ends with this call. The
        // token is wrapped in a closure because the events differ in type and could not share one
        // list otherwise.
        const int token = event.Subscribe([this, name](T*) { events.push_back(name); });
        unsubscribes.push_back([&event, token] { event.Unsubscribe(token); });
    }

    // Shows a story whose first page has `firstPageCells` cells and whose second page is the
    // packaged one-cell page.
    Story* ShowTwoPageStory(int firstPageCells) {
        platform::GameObject* pageObject = world.Create("FirstPage");
        pageObject->SetActive(false);
        auto* firstPage = pageObject->AddComponent<StoryPage>();
        // The same packaged cell is repeated, so a page of three has three cells with equal
        // timing.
        firstPage->CellDataList.assign(static_cast<std::size_t>(firstPageCells), {kCell});
        platform::GameObject* storyObject = world.Create("TwoPages");
        storyObject->SetActive(false);
        auto* story = storyObject->AddComponent<Story>();
        // The first entry brings its page object with an empty path, and the second has just a
        // path, so the story covers both ways of getting a page.
        story->PagesList = {{"", firstPage, true}, {kOneCellPage, nullptr, false}};
        EXPECT_TRUE(controller->ShowStory(story));
        // Showing the story raises events of its own. They are dropped so that a test's list
        // begins with its first action.
        events.clear();
        // Tests must work with the controller's current story and not with the template made
        // above.
        return controller->CurrentStory.Get();
    }
    // Cells are added as children when they are shown, so this is the number shown so far and not
    // the number the page will have.
    static int CellsOn(StoryPage* page) { return page->transform()->childCount(); }

    platform::testing::TestWorld world;
    StoryController* controller = nullptr;
    std::vector<std::string> events;
    std::vector<std::function<void()>> unsubscribes;
};

TEST_F(StoryControllerTest, NextPageFinishesThePageOnShowThenTheLastOneFinishesTheStory) {
    Story* story = ShowTwoPageStory(1);
    ASSERT_TRUE(story && story->CurrentPage);
    // Kept because CurrentPage moves on, while the hidden first page is looked at again further
    // down.
    StoryPage* first = story->CurrentPage.Get();

    controller->GoToNextPage();
    EXPECT_EQ(events, (std::vector<std::string>{"page finished", "page hidden", "page shown"}));
    EXPECT_EQ(story->CurrentPageId, 1);
    StoryPage* second = story->CurrentPage.Get();
    ASSERT_TRUE(second && second != first);

    // The first page's cell, still appearing, no longer moves its finished page on.
    events.clear();
    // 3.2 seconds outlast the 3-second appearance of the cells on both pages. Two pages could have
    // reported here, but a single finish is expected.
    world.StepSeconds(kCellSeconds);
    EXPECT_EQ(std::count(events.begin(), events.end(), "page finished"), 1);
    EXPECT_TRUE(second->CellCache.empty());
    EXPECT_EQ(CellsOn(first), 1);

    events.clear();
    controller->GoToNextPage();
    // The second page had already finished by itself, and moving on raises its finish again before
    // it is hidden. No page follows, so the story finishes where the first step showed a page.
    EXPECT_EQ(events, (std::vector<std::string>{"page finished", "page hidden", "story finished"}));
    EXPECT_FALSE(story->CurrentPage);
}

TEST_F(StoryControllerTest, SkippingACellShowsTheNextAndSkippingTheStoryShowsTheRestOnce) {
    Story* story = ShowTwoPageStory(3);
    ASSERT_TRUE(story && story->CurrentPage);
    StoryPage* page = story->CurrentPage.Get();
    ASSERT_EQ(CellsOn(page), 1);

    controller->SkipCurrentCell();
    // Two of the three cells are still to come, so skipping the first raises no page event. The
    // next cell appears at once, which makes two children and index 1.
    EXPECT_EQ(events, (std::vector<std::string>{"cell skipped"}));
    EXPECT_EQ(CellsOn(page), 2);
    EXPECT_EQ(page->CurrentCellIndex, 1);

    events.clear();
    controller->SkipCurrentStory();
    // The cell on show is the one reported as skipped, while the third is added already finished
    // and without an event. The page ends before the story does. It is not hidden, so its three
    // cells stay in view, and the second page is never shown.
    EXPECT_EQ(events, (std::vector<std::string>{"cell skipped", "page skipped", "page finished",
                                                "story skipped", "story finished"}));
    ASSERT_EQ(CellsOn(page), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(page->transform()->GetChild(i)->GetComponent<StoryCell>()->IsFinished) << i;

    // Nothing is left to skip, and the skipped cells' animations end without a word.
    events.clear();
    controller->SkipCurrentStory();
    controller->SkipCurrentCell();
    world.StepSeconds(kCellSeconds);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Vorta
