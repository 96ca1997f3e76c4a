/*
 * Plays a page's cells one after another from templates loaded in advance. Init fills CellCache
 * from CellDataList, Show instantiates the cell at CurrentCellIndex, and a finished cell, reported
 * through an event the page must be subscribed to, moves the index on by one. An index past the
 * cache ends the page through Finish, which drops both the subscription and the cache, so Init has
 * to fill the cache again before the cells can be replayed.
 */
#include "game/progression/StoryPage.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/UIUtils.h"
#include "game/progression/StoryController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

// Only the cell list is registered; the cache, the index and the current cell are run-time state
// that Init resets.
PLATFORM_REGISTER(Vorta::StoryPage, "Vorta.StoryPage") {
    type.Field("CellDataList", &Vorta::StoryPage::CellDataList);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;

platform::Event<StoryPage*> StoryPage::OnPageShowed;
platform::Event<StoryPage*> StoryPage::OnPageSkipped;
platform::Event<StoryPage*> StoryPage::OnPageFinished;
platform::Event<StoryPage*> StoryPage::OnPageHidden;

void StoryPage::Init(bool forceLoad) {
    if (IsInitialized() && !forceLoad) return;
    CellCache.clear();
    CurrentCellIndex = 0;
    CurrentCell = nullptr;
    LoadCells();
    UIBaseController::Init(forceLoad);
}

void StoryPage::BindEvents() {
    StoryCell::OnCellFinished.Subscribe(this, &StoryPage::HandleOnCellFinished);
}

void StoryPage::UnBindEvents() {
    StoryCell::OnCellFinished.Unsubscribe(this, &StoryPage::HandleOnCellFinished);
}

void StoryPage::LoadCells() {
    // Cache positions can differ from list positions, because a failed cell leaves no gap: if
    // entry 1 of three does not load, entry 2 ends up at cache index 1.
    for (int index = 0; index < static_cast<int>(CellDataList.size()); ++index)
        if (StoryCell* cell = LoadCell(index)) CellCache.emplace_back(cell);
}

StoryCell* StoryPage::LoadCell(int index) {
    if (index < 0 || index >= static_cast<int>(CellDataList.size())) {
        Debug::LogWarning("[StoryPage] Trying to load a cell: Invalid cell list or cellIndex (" +
                          std::to_string(index) + ")");
        return nullptr;
    }
    StoryCell* cell = StoryCell::LoadCell(CellDataList[static_cast<std::size_t>(index)].Path);
    if (!cell) Debug::LogWarning("[StoryPage] Unable to load cell: " + std::to_string(index));
    return cell;
}

void StoryPage::Show() {
    gameObject()->SetActive(true);
    CurrentCell = ShowCell(CurrentCellIndex);
    OnPageShowed.Raise(this);
}

StoryCell* StoryPage::ShowCell(int index) {
    if (index < 0 || index >= static_cast<int>(CellCache.size())) {
        Debug::LogWarning(
            "[StotyPage] Trying to show a cell with invalid cell list or cellIndex: " +
            std::to_string(index));
        Finish();
        return nullptr;
    }
    StoryCell* prefab = CellCache[static_cast<std::size_t>(index)].Get();
    if (!prefab) return nullptr;
    StoryCell* cell = platform::Object::Instantiate(prefab);
    PlexaRunnerEngine::UIUtils::PlaceStretched(cell->transform(), transform());
    // The controller is handed over before Init and Show, so both run with it already set.
    cell->StoryController = StoryController;
    cell->Init(false);
    cell->Show();
    return cell;
}

void StoryPage::ShowNextCell() {
    ++CurrentCellIndex;
    CurrentCell = ShowCell(CurrentCellIndex);
}

void StoryPage::SkipCell() {
    StoryCell* cell = CurrentCell.Get();
    if (!cell || cell->IsFinished) {
        Debug::LogWarning("[StoryPage] Trying to skip a finished cell");
        return;
    }
    cell->Skip(true);
    ShowNextCell();
}

void StoryPage::Skip() {
    const int count = static_cast<int>(CellCache.size());
    if (CurrentCellIndex >= 0 && CurrentCellIndex < count) {
        if (StoryCell* cell = CurrentCell.Get(); cell && !cell->IsFinished) cell->Skip(true);
        // The increment comes first, so the cell already on show is not instantiated twice:
        // entered at index 1 of four cells, the loop shows 2 and 3 and stops at 4.
        while (++CurrentCellIndex < count) {
            CurrentCell = ShowCell(CurrentCellIndex);
            if (StoryCell* shown = CurrentCell.Get()) shown->Skip(false);
        }
    }
    OnPageSkipped.Raise(this);
    Finish();
}

// A finished page is done with: a cell of it still animating must not finish it again.
void StoryPage::Finish() {
    // Cleanup comes before the event, so a listener of OnPageFinished finds the page already
    // reset. The cache holds templates, so clearing it does not remove the cells instantiated from
    // them.
    UnBindEvents();
    CellCache.clear();
    CurrentCellIndex = 0;
    OnPageFinished.Raise(this);
}

void StoryPage::Hide() {
    OnPageHidden.Raise(this);
}

// The event is shared by all cells and the argument is ignored, so while the page is subscribed
// any cell that finishes moves it on.
void StoryPage::HandleOnCellFinished(StoryCell*) {
    ShowNextCell();
}

std::string StoryPage::GetPagePath(const std::string& name) {
    // "Intro" becomes "Story/Pages/Intro"; an empty name stays empty, which LoadPage takes as its
    // sign not to ask for a resource.
    return name.empty() ? std::string() : DEFAULT_PAGES_PATH + name;
}

StoryPage* StoryPage::LoadPage(const std::string& name) {
    const std::string path = GetPagePath(name);
    return path.empty() ? nullptr : platform::Resources::Load<StoryPage>(path);
}

}  // namespace Vorta
