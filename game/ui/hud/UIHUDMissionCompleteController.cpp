/*
 * Turns a mission id into a toast on screen. ShowMissionComplete finds the record, ToastFor
 * decides between a fresh copy, the template object itself and nothing, and AddMission places and
 * starts the result. UIMissions remembers what was placed, which is how a template object is kept
 * from being placed twice. The life-reward event enters the same path with a fixed id.
 */
#include "game/ui/hud/UIHUDMissionCompleteController.h"

#include <algorithm>

#include "game/flow/VortaScoreManager.h"
#include "game/ui/hud/UIArchievementMissionController.h"
#include "game/ui/hud/UILivesMissionController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMissionCompleteController, "Vorta.UIHUDMissionCompleteController") {
    using Vorta::UIHUDMissionCompleteController;
    type.Field("MissionList", &UIHUDMissionCompleteController::MissionList);
    type.Field("MissionsContainer", &UIHUDMissionCompleteController::MissionsContainer);
}

namespace Vorta {

void UIHUDMissionCompleteController::ShowMissionComplete(const std::string& missionId) {
    if (missionId.empty()) return;
    const MissionTypeData* mission = GetMissionById(missionId);
    if (!mission) return;
    if (UIMissionController* toast = ToastFor(*mission)) AddMission(toast);
}

const MissionTypeData* UIHUDMissionCompleteController::GetMissionById(
    const std::string& missionId) {
    auto found = std::find_if(MissionList.begin(), MissionList.end(),
                              [&](const MissionTypeData& m) { return m.MissionId == missionId; });
    // Points into MissionList, so it holds only until that list is changed.
    return found == MissionList.end() ? nullptr : &*found;
}

void UIHUDMissionCompleteController::AddMission(UIMissionController* mission) {
    if (!mission) return;
    platform::Transform* place = mission->transform();
    if (MissionsContainer) place->SetParent(MissionsContainer.Get(), false);
    // Set after parenting, so the scale is one relative to the container.
    place->SetLocalScale({1.f, 1.f, 1.f});
    mission->gameObject()->SetActive(true);
    // Comes after activation and, for achievements, after ToastFor has set the id, so the toast
    // starts with its final data.
    mission->Init(true);
    UIMissions.emplace_back(mission);
}

void UIHUDMissionCompleteController::BindEvents() {
    VortaScoreManager::OnLifeRewarded.Subscribe(
        this, &UIHUDMissionCompleteController::VortaScoreManager_OnLifeRewarded);
}

void UIHUDMissionCompleteController::UnBindEvents() {
    VortaScoreManager::OnLifeRewarded.Unsubscribe(
        this, &UIHUDMissionCompleteController::VortaScoreManager_OnLifeRewarded);
}

void UIHUDMissionCompleteController::VortaScoreManager_OnLifeRewarded() {
    ShowMissionComplete(EXTRA_LIFE_MISSION_ID);
}

UIMissionController* UIHUDMissionCompleteController::ToastFor(const MissionTypeData& mission) {
    UIMissionController* prefab = mission.Prefab.Get();
    if (!prefab) return nullptr;
    if (mission.Type == MissionEventType::Archievements) {
        if (auto* archievement = dynamic_cast<UIArchievementMissionController*>(prefab)) {
            UIArchievementMissionController* copy = platform::Object::Instantiate(archievement);
            // The id goes on the copy, leaving the template unchanged for other records that share
            // it.
            copy->ArchievementID = mission.MissionId;
            return copy;
        }
    } else if (mission.Type == MissionEventType::Lives &&
               dynamic_cast<UILivesMissionController*>(prefab)) {
        return platform::Object::Instantiate(prefab);
    }
    // Reached when the template is not the toast its kind asks for. A live object passes the first
    // time and is refused afterwards, whereas the copies made above can be placed again and again.
    if (prefab->gameObject()->IsAsset() || WasPlaced(prefab)) return nullptr;
    return prefab;
}

bool UIHUDMissionCompleteController::WasPlaced(const UIMissionController* mission) const {
    // Destroyed toasts read empty and cannot match, since ToastFor has already ruled out a null
    // template.
    return std::any_of(UIMissions.begin(), UIMissions.end(),
                       [&](const platform::Ref<UIMissionController>& m) { return m == mission; });
}

}  // namespace Vorta
