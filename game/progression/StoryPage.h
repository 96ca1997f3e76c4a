#pragma once

#include <string>
#include <vector>

#include "game/progression/StoryCell.h"
#include "game/progression/StoryCellData.h"
#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

class StoryController;

// A page of a story: its cells appear one after another, each when the previous one has
// finished; after the last one the page finishes.
class StoryPage : public UIBaseController {
    PLATFORM_TYPE(StoryPage, UIBaseController)

    static platform::Event<StoryPage*> OnPageShowed;
    static platform::Event<StoryPage*> OnPageSkipped;
    static platform::Event<StoryPage*> OnPageFinished;
    static platform::Event<StoryPage*> OnPageHidden;

    static constexpr const char* DEFAULT_PAGES_PATH = "Story/Pages/";

    std::vector<StoryCellData> CellDataList;
    platform::Ref<Vorta::StoryController> StoryController;
    std::vector<platform::Ref<StoryCell>> CellCache;
    int CurrentCellIndex = 0;
    platform::Ref<StoryCell> CurrentCell;

    void Init(bool forceLoad) override;
    void InitControllers(bool) override {}
    void BindEvents() override;
    void UnBindEvents() override;
    // A cell whose template does not load is left out.
    virtual void LoadCells();
    // The template of that entry of the cell list, or none.
    virtual StoryCell* LoadCell(int index);
    virtual void Show();
    // Past the last cell the page finishes and none is shown.
    virtual StoryCell* ShowCell(int index);
    virtual void ShowNextCell();
    // The cell on show ends at once and the next one appears.
    virtual void SkipCell();
    // Every cell that is left appears at once, in its finished pose, and the page finishes.
    virtual void Skip();
    // The page stops following its cells.
    virtual void Finish();
    virtual void Hide();
    virtual void HandleOnCellFinished(StoryCell* cell);

    // None for an empty name.
    static std::string GetPagePath(const std::string& name);
    static StoryPage* LoadPage(const std::string& name);
};

}  // namespace Vorta
