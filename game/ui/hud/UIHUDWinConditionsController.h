#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "game/progression/VortaWinConditionType.h"
#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/UIWinConditionController.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

// A level's objectives as a list of widgets, one per win condition of its record, in record
// order; the same list sits in the run's HUD and in the windows around a run. Each forced Init
// rebuilds it from scratch. A condition whose kind has no row, whose row has no template, or
// whose template is not the widget class of that kind gets no widget; no level, no setting, no
// conditions or no container leave the list empty. Each widget gets the record it was made
// for, so a condition without a widget does not shift the others' records.
class UIHUDWinConditionsController : public UIBaseController {
    PLATFORM_TYPE(UIHUDWinConditionsController, UIBaseController)

  public:
    // The widget template of one kind of condition.
    struct UIWinConditionData {
        VortaWinConditionType WinConditionType = VortaWinConditionType::None;
        platform::Ref<UIWinConditionController> Prefab;
    };

    std::vector<UIWinConditionData> WinConditionsPrefabs;
    platform::Ref<platform::RectTransform> WinConditionContainer;
    // Set by the host window; empty takes the current level.
    std::string LevelId;
    // Copied into every widget made.
    bool UseCounterWinConditions = true;
    bool DecrementalCounters = true;
    bool ShowTotalCounts = false;

    // In creation order.
    std::vector<platform::Ref<UIWinConditionController>> WinConditions;
    // The level record's conditions.
    std::vector<std::shared_ptr<PlexaRunnerEngine::WinConditionData>> WinConditionsData;

    const std::vector<platform::Ref<UIWinConditionController>>& GetWinConditions() const {
        return WinConditions;
    }

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    // Destroys every widget under the container, inactive ones included, last first.
    virtual void CleanWinConditions();
    // Only when LevelId is empty: the current level, else the gameplay mode's default level.
    virtual void LoadLevelId();
    virtual void LoadWinConditions();

  private:
    // The copy of the row's template for the condition; none when the condition gets no widget.
    UIWinConditionController* InstantiateWinCondition(
        const PlexaRunnerEngine::WinConditionData& condition);
};

}  // namespace Vorta
