/*
 * Carries the boss tracker's recorded hits over to the row of hit buttons each time the win
 * condition updates. UpdateButtons looks for each button's position in the recorded hits and
 * SetButtonState passes the answer on. The hits are positions in HitButtons, so reordering that
 * list changes which button a hit marks.
 */
#include "game/ui/hud/UIHUDBossWinConditionController.h"

#include <algorithm>
#include <string>

#include "game/flow/VortaGameManager.h"
#include "game/progression/BossHitMissionController.h"
#include "game/progression/VortaWinConditionType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDBossWinConditionController, "Vorta.UIHUDBossWinConditionController") {
    type.Field("HitButtons", &Vorta::UIHUDBossWinConditionController::HitButtons);
}

namespace Vorta {

int UIHUDBossWinConditionController::GetWinConditionType() {
    VortaGameManager* game = VortaGameManager::Instance();
    const std::string level = game ? game->GetCurrentLevelId() : std::string();
    if (level == "LVL_0060") return int(VortaWinConditionType::WarloxHit);
    if (level == "LVL_0075") return int(VortaWinConditionType::FeralisHit);
    // Also the answer when there is no game manager to name the level.
    return int(VortaWinConditionType::BossHit);
}

void UIHUDBossWinConditionController::WinConditionUpdated() {
    UIWinConditionController::WinConditionUpdated();
    UpdateButtons();
}

void UIHUDBossWinConditionController::UpdateButtons() {
    // The tracker is loaded on first need, and the call is repeated on later updates as long as
    // none is held.
    if (!MissionController) LoadMissionController();
    const auto* boss = dynamic_cast<const BossHitMissionController*>(MissionController.Get());
    if (!boss || boss->BossButtonsHits.empty()) return;
    const std::vector<int>& hits = boss->BossButtonsHits;
    // With hits 2 and 0 and three buttons, buttons 0 and 2 turn Off and button 1 turns On; the
    // order of the hits and repeats among them make no difference.
    for (int i = 0; i < int(HitButtons.size()); ++i)
        SetButtonState(i, std::find(hits.begin(), hits.end(), i) != hits.end());
}

void UIHUDBossWinConditionController::SetButtonState(int index, bool hit) {
    if (index < 0 || index >= int(HitButtons.size())) return;
    if (UIHUDBossHitButtonController* button = HitButtons[size_t(index)].Get())
        button->SetState(hit ? BossHitButtonState::Off : BossHitButtonState::On);
}

}  // namespace Vorta
