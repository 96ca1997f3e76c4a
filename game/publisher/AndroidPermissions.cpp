/*
 * Asks for the storage permission once and keeps the state of three information windows and the
 * last answers. The routine checks and requests in one go and ends a frame later without reading
 * the answer. The click handlers only hide their own window, and the response handlers only record
 * a flag, so none of them moves the flow on by itself.
 */
#include "game/publisher/AndroidPermissions.h"

#include "platform/core/TypeBuilder.h"
#include "platform/device/Permissions.h"

PLATFORM_REGISTER(Vorta::AndroidPermissions, "Vorta.AndroidPermissions") {
    using P = Vorta::AndroidPermissions;
    type.Field("initialWindow", &P::initialWindow)
        .Field("tryAgainWindow", &P::tryAgainWindow)
        .Field("finalWindow", &P::finalWindow)
        .Method("ShowBreadCrumbWindow", &P::ShowBreadCrumbWindow)
        .Method("OnClickedInitialGotIt", &P::OnClickedInitialGotIt)
        .Method("OnClickedTryAgain", &P::OnClickedTryAgain);
}

namespace Vorta {

// Windows left active in the scene are hidden here; one that is not assigned is skipped by
// SetShown.
void AndroidPermissions::Awake() {
    SetShown(initialWindow, false);
    SetShown(tryAgainWindow, false);
    SetShown(finalWindow, false);
}

platform::Routine AndroidPermissions::StartAndroidPermissionsRoutine(bool) {
    // Checked first, so a user who has already agreed is not asked again.
    if (!platform::Permissions::HasUserAuthorizedPermission(STORAGE_PERMISSION))
        platform::Permissions::RequestUserPermission(STORAGE_PERMISSION);
    // Gives control back for one frame after the request. The permission may still be undecided
    // when the routine ends.
    co_await platform::NextFrame{};
}

void AndroidPermissions::ShowBreadCrumbWindow() {
    SetShown(finalWindow, true);
}

void AndroidPermissions::OnClickedInitialGotIt() {
    SetShown(initialWindow, false);
}

void AndroidPermissions::OnClickedTryAgain() {
    SetShown(tryAgainWindow, false);
}

// Does the same as HandlePermissionsResponse: check and request share one pair of flags, so the
// later answer overwrites the earlier.
void AndroidPermissions::HandlePermissionsCheckResponse(bool granted) {
    waitingForResponse = false;
    permissionGranted = granted;
}

void AndroidPermissions::HandlePermissionsResponse(bool granted) {
    waitingForResponse = false;
    permissionGranted = granted;
}

void AndroidPermissions::HandleShouldShowPermissionReasoningResponse(bool shouldShow) {
    waitingForResponse = false;
    shouldShowReasoning = shouldShow;
}

void AndroidPermissions::SetShown(const platform::Ref<platform::GameObject>& window, bool shown) {
    if (platform::GameObject* object = window.Get()) object->SetActive(shown);
}

}  // namespace Vorta
