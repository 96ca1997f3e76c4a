#include "game/ui/hud/UIArchievementMissionController.h"

#include "game/progression/ArchievementsData.h"
#include "game/progression/ArchievementsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"

PLATFORM_REGISTER(Vorta::UIArchievementMissionController, "Vorta.UIArchievementMissionController") {
    type.Field("ArchievementID", &Vorta::UIArchievementMissionController::ArchievementID);
}

namespace Vorta {

std::shared_ptr<ArchievementsData> UIArchievementMissionController::GetArchievementData(
    const std::string& id) {
    auto* archievements = ArchievementsManager::Instance();
    return archievements ? archievements->GetArchievement(id) : nullptr;
}

void UIArchievementMissionController::OnAnimationFinishedCallback(
    platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) {
    UIMissionController::OnAnimationFinishedCallback(animator, stateInfo, layerIndex);
    Destroy(gameObject());
}

// The template may be stored inactive, and activating an animator's object starts it over and
// clears its triggers, so the in trigger is fired again once the toast is active.
void UIArchievementMissionController::Init(bool forceLoad) {
    if (!forceLoad) return;
    UIMissionController::Init(true);
    gameObject()->SetActive(true);
    FireTrigger(IdleTriggerName);
}

void UIArchievementMissionController::Update() {
    if (!LifetimeRanOut()) return;
    if (Animator)
        FireTrigger(OutTriggerName);
    else
        Destroy(gameObject());
}

// Straight from the package: the language manager would space a Japanese title.
void UIArchievementMissionController::LoadMission() {
    if (ArchievementID.empty()) return;
    const std::shared_ptr<ArchievementsData> archievement = GetArchievementData(ArchievementID);
    if (archievement && MissionText)
        MissionText->SetText(platform::Localization::Get(archievement->Title));
}

}  // namespace Vorta
