/*
 * Credits achievement progress and announces completion. A credit by type fetches the matching
 * records from the manager and passes each through UpdateArchievementProgresion, which stores the
 * new sum and lets CheckIfArchievementCompleted judge it. The catalogue is reached through the
 * manager's instance each time, so nothing is credited while there is none.
 */
#include "game/progression/ArchievementController.h"

#include "game/flow/VortaPlayerManager.h"
#include "game/progression/ArchievementsManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::ArchievementController, "Vorta.ArchievementController") {}

namespace Vorta {

namespace {

std::shared_ptr<ArchievementsData> Find(const std::string& id) {
    auto* manager = ArchievementsManager::Instance();
    return manager ? manager->GetArchievement(id) : nullptr;
}

}  // namespace

platform::Event<std::string> ArchievementController::OnArchievementCompleted;

void ArchievementController::OnEnable() {
    BindEvents();
}

void ArchievementController::OnDisable() {
    UnBindEvents();
}

void ArchievementController::BindEvents() {
    VortaPlayerManager::OnLevelCompleted.Subscribe(
        this, &ArchievementController::VortaPlayerManager_OnLevelCompleted);
    VortaPlayerManager::OnLivesLost.Subscribe(
        this, &ArchievementController::VortaPlayerManager_OnLivesLost);
}

void ArchievementController::UnBindEvents() {
    // Has to name the same events and handlers as BindEvents, or a disabled tracker would go on
    // being called.
    VortaPlayerManager::OnLevelCompleted.Unsubscribe(
        this, &ArchievementController::VortaPlayerManager_OnLevelCompleted);
    VortaPlayerManager::OnLivesLost.Unsubscribe(
        this, &ArchievementController::VortaPlayerManager_OnLivesLost);
}

void ArchievementController::UpdateArchievementProgresion(const std::string& id, float amount) {
    auto record = Find(id);
    if (!record) return;
    const float progress = GetArchievementProgresion(id);
    if (progress >= record->Amount) return;
    // The stored sum may pass the amount for a moment: 8 of 10 plus 5 stores 13, which the check
    // below brings back to 10.
    platform::Prefs::SetFloat(id, progress + amount);
    CheckIfArchievementCompleted(id);
}

float ArchievementController::GetArchievementProgresion(const std::string& id) {
    return platform::Prefs::GetFloat(id, 0.f);
}

// Writes 0 instead of deleting the entry. The achievement can then be earned and announced again.
void ArchievementController::RemoveArchievementProgression(const std::string& id) {
    platform::Prefs::SetFloat(id, 0.f);
}

void ArchievementController::CheckIfArchievementCompleted(const std::string& id) {
    auto record = Find(id);
    // Completion is judged from the stored value alone. A direct call for an achievement already
    // complete raises the event again; the guard against that is in UpdateArchievementProgresion.
    if (!record || record->Amount > GetArchievementProgresion(id)) return;
    // Clamped before the event, so a listener that reads the progress finds exactly the amount.
    platform::Prefs::SetFloat(id, record->Amount);
    OnArchievementCompleted.Raise(record->Id);
}

ArchievementController::Records ArchievementController::RecordsOfType(ArchievementType type) {
    auto* manager = ArchievementsManager::Instance();
    return manager ? manager->GetArchievementsByType(type) : Records{};
}

void ArchievementController::CreditEach(const Records& records, float amount) {
    for (const auto& record : records)
        if (record) UpdateArchievementProgresion(record->Id, amount);
}

void ArchievementController::CreditType(ArchievementType type, float amount) {
    CreditEach(RecordsOfType(type), amount);
}

}  // namespace Vorta
