/*
 * Builds a column of achievement rows from the shared catalogue. While the window is
 * uninitialised, Init fetches the catalogue, and CreateRows makes, places and fills a row for each
 * non-null entry before the base window is initialised. The catalogue is held by shared pointer.
 */
#include "game/ui/menus/UIHUDAchievementsController.h"

#include "game/progression/ArchievementsManager.h"
#include "game/ui/menus/UIHUDAchievementItemController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(Vorta::UIHUDAchievementsController, "Vorta.UIHUDAchievementsController") {
    using Vorta::UIHUDAchievementsController;
    type.Field("AchievementItemPrefab", &UIHUDAchievementsController::AchievementItemPrefab);
    type.Field("ContentItems", &UIHUDAchievementsController::ContentItems);
    type.Method("ClosePopUp", &UIHUDAchievementsController::ClosePopUp);
}

namespace Vorta {

void UIHUDAchievementsController::Init(bool forceLoad) {
    // The test ignores forceLoad, so a forced Init of an initialised window does not add a second
    // set of rows.
    if (!IsInitialized()) {
        auto* archievements = ArchievementsManager::Instance();
        Achievements = archievements ? archievements->Archievements : nullptr;
        if (!Achievements) {
            platform::Log::Warning("Warning. Achievements is null");
            // Leaving before the base Init keeps the window uninitialised, which is what lets a
            // later Init try again.
            return;
        }
        CreateRows();
    }
    UIWindowController::Init(forceLoad);
}

void UIHUDAchievementsController::CreateRows() {
    if (!AchievementItemPrefab || !ContentItems) return;
    // Counts rows made, not entries visited, so a null entry or a failed instantiation leaves no
    // gap in the column.
    int index = 0;
    for (const auto& [id, achievement] : Achievements->Archievements) {
        if (!achievement) continue;
        UIHUDAchievementItemController* row =
            platform::Object::Instantiate(AchievementItemPrefab.Get(), ContentItems.Get(), false);
        if (!row) continue;
        row->transform()->SetLocalScale(platform::Vector3(1.f));
        PlaceRow(*row, index++);
        row->Init(*achievement);
    }
}

void UIHUDAchievementsController::PlaceRow(UIHUDAchievementItemController& row, int index) {
    auto* rect = dynamic_cast<platform::RectTransform*>(row.transform());
    if (!rect) return;
    const float height = rect->sizeDelta().y;
    // Rows go downwards on negative y: with a height of 120, index 2 stands at -240 and the
    // content becomes 360 high.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -height * static_cast<float>(index)});
    platform::RectTransform* content = ContentItems.Get();
    content->SetSizeDelta({content->sizeDelta().x, height * static_cast<float>(index + 1)});
}

}  // namespace Vorta
