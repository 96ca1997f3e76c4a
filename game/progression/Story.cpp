/*
 * Runs a comic as a walk over a cache of pages. Init fills the cache, Show puts up the page at the
 * current index, and GoToNextPage advances until no page is left and the story finishes.
 * StoryController has to be set before Init, which starts the music through it, and Init has to
 * precede Show, which needs the cache. Finishing does not switch the object off; Hide does.
 */
#include "game/progression/Story.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/UIUtils.h"
#include "game/progression/StoryController.h"
#include "game/progression/StorySoundController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::Story, "Vorta.Story") {
    type.Field("Id", &Vorta::Story::Id);
    type.Field("PagesList", &Vorta::Story::PagesList);
    type.Field("StoryMusicId", &Vorta::Story::StoryMusicId);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;

platform::Event<Story*> Story::OnStoryShowed;
platform::Event<Story*> Story::OnStorySkipped;
platform::Event<Story*> Story::OnStoryFinished;
platform::Event<Story*> Story::OnStoryHidden;

void Story::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    IsInitialized = true;
    PageCache.clear();
    CurrentPageId = 0;
    CurrentPage = nullptr;
    LoadPages();
    PlayMusicLoop();
}

void Story::LoadPages() {
    for (std::size_t index = 0; index < PagesList.size(); ++index) {
        const StoryPageData& entry = PagesList[index];
        // A directly assigned prefab wins; the path is loaded only without one.
        StoryPage* page = entry.Prefab ? entry.Prefab.Get() : StoryPage::LoadPage(entry.Path);
        if (page)
            PageCache.emplace_back(page);
        else
            Debug::LogWarning("[Story] Unable to load page: " + std::to_string(index));
    }
}

void Story::PlayMusicLoop() {
    if (StoryMusicId.empty() || !StoryController) return;
    if (auto* sounds = StoryController->StorySoundController.Get()) sounds->PlayMusic(StoryMusicId);
}

void Story::Show() {
    IsActive = true;
    gameObject()->SetActive(true);
    // The page is put up before the event, so listeners can read CurrentPage, which may be none.
    CurrentPage = ShowPage();
    OnStoryShowed.Raise(this);
}

StoryPage* Story::ShowPage() {
    if (CurrentPageId < 0 || CurrentPageId >= static_cast<int>(PageCache.size())) return nullptr;
    StoryPage* page = PageCache[static_cast<std::size_t>(CurrentPageId)].Get();
    if (!page) return nullptr;
    // Assets and inactive pages are copied and placed under this story, while a page already
    // active in the scene is used as it is. The cache keeps the source, not the copy.
    if (!page->gameObject()->activeInHierarchy() || page->gameObject()->IsAsset()) {
        page = platform::Object::Instantiate(page);
        PlexaRunnerEngine::UIUtils::PlaceStretched(page->transform(), transform());
    }
    // Given before Init and Show so that the page has its controller during both.
    page->StoryController = StoryController;
    page->Init(false);
    page->Show();
    return page;
}

void Story::GoToNextPage() {
    if (StoryPage* page = CurrentPage.Get()) {
        page->Finish();
        page->Hide();
        // With two pages, the index goes from 0 to 1 and shows the second; the next call makes it
        // 2, ShowPage gives none and the story finishes. Without a current page the index stays
        // and is tried again.
        ++CurrentPageId;
    }
    CurrentPage = ShowPage();
    if (CurrentPage) return;
    Debug::Log("[Story] There is no more pages. Finishing story.");
    Finish();
}

void Story::SkipPage() {
    if (StoryPage* page = CurrentPage.Get())
        page->Skip();
    else
        Debug::LogWarning("[Story] There is no current page to skip.");
}

void Story::SkipCurrentCell() {
    if (StoryPage* page = CurrentPage.Get())
        page->SkipCell();
    else
        Debug::LogWarning("[Story] There is no current page.");
}

void Story::Skip() {
    SkipPage();
    OnStorySkipped.Raise(this);
    Finish();
}

void Story::Finish() {
    // Once the cache is empty, ShowPage gives none at any index. CurrentPage is left set.
    PageCache.clear();
    OnStoryFinished.Raise(this);
}

void Story::Hide() {
    IsActive = false;
    gameObject()->SetActive(false);
    OnStoryHidden.Raise(this);
}

}  // namespace Vorta
