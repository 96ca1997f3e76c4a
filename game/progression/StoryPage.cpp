#include "game/progression/StoryPage.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/UIUtils.h"
#include "game/progression/StoryController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StoryPage, "Vorta.StoryPage") {
    type.Field("CellDataList", &Vorta::StoryPage::CellDataList);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;

platform::Event<StoryPage*> StoryPage::OnPageShowed;
platform::Event<StoryPage*> StoryPage::OnPageFinished;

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
    for (std::size_t index = 0; index < CellDataList.size(); ++index) {
        if (StoryCell* cell = StoryCell::LoadCell(CellDataList[index].Path))
            CellCache.emplace_back(cell);
        else
            Debug::LogWarning("[StoryPage] Unable to load cell: " + std::to_string(index));
    }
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
    cell->StoryController = StoryController;
    cell->Init(false);
    cell->Show();
    return cell;
}

void StoryPage::ShowNextCell() {
    ++CurrentCellIndex;
    CurrentCell = ShowCell(CurrentCellIndex);
}

void StoryPage::Finish() {
    CellCache.clear();
    CurrentCellIndex = 0;
    OnPageFinished.Raise(this);
}

void StoryPage::HandleOnCellFinished(StoryCell*) {
    ShowNextCell();
}

std::string StoryPage::GetPagePath(const std::string& name) {
    return name.empty() ? std::string() : DEFAULT_PAGES_PATH + name;
}

StoryPage* StoryPage::LoadPage(const std::string& name) {
    const std::string path = GetPagePath(name);
    return path.empty() ? nullptr : platform::Resources::Load<StoryPage>(path);
}

}  // namespace Vorta
