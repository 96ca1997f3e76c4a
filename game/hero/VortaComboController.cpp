/*
 * Keeps a running count fed by two DestructibleObject events while the component is enabled. Each
 * event restarts the timer that Update advances, and when the timer runs out the count, timer and
 * flag are cleared together.
 */
#include "game/hero/VortaComboController.h"

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaComboController, "Vorta.VortaComboController") {}

namespace Vorta {

using PlexaRunnerEngine::DestructibleObject;

void VortaComboController::Init(bool forceInit) {
    if (forceInit) RestoreComboController();
}

void VortaComboController::OnEnable() {
    DestructibleObject::OnDied.Subscribe(this, &VortaComboController::AddComboMove);
    DestructibleObject::OnAvoided.Subscribe(this, &VortaComboController::AddComboMove);
}

// Mirrors OnEnable pair by pair, so a disabled counter no longer hears the static events.
void VortaComboController::OnDisable() {
    DestructibleObject::OnDied.Unsubscribe(this, &VortaComboController::AddComboMove);
    DestructibleObject::OnAvoided.Unsubscribe(this, &VortaComboController::AddComboMove);
}

void VortaComboController::AddComboMove(DestructibleObject* /*object*/) {
    ++ActualComboIndex;
    ComboTimeCounter = 0.f;
    // The flag is rewritten on each move: counts 3 and 6 set it, count 4 clears it again.
    IsComboTime = ActualComboIndex % COMBO_MOVE_INDEX == 0;
}

void VortaComboController::RestoreComboController() {
    IsComboTime = false;
    ActualComboIndex = 0;
    ComboTimeCounter = 0.f;
}

void VortaComboController::Update() {
    if (ActualComboIndex <= 0) return;
    ComboTimeCounter += platform::Time::deltaTime();
    if (ComboTimeCounter >= TIME_TO_RESTORE_COMBOS) RestoreComboController();
}

}  // namespace Vorta
