#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// The pre-splash's storage-permission request: asked only when not granted, never waited
// for (a refusal changes nothing). The three information windows start hidden; the routine
// does not show them.
class AndroidPermissions : public platform::Behaviour {
    PLATFORM_TYPE(AndroidPermissions, platform::Behaviour)

  public:
    static constexpr const char* STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";

    platform::Ref<platform::GameObject> initialWindow;
    platform::Ref<platform::GameObject> tryAgainWindow;
    platform::Ref<platform::GameObject> finalWindow;

    bool waitingForResponse = false;
    bool permissionGranted = false;
    bool shouldShowReasoning = true;

    void Awake() override;

    // One frame long; the flag does not change it.
    platform::Routine StartAndroidPermissionsRoutine(bool isEditor);
    void ShowBreadCrumbWindow();
    void OnClickedInitialGotIt();
    void OnClickedTryAgain();
    void HandlePermissionsCheckResponse(bool granted);
    void HandlePermissionsResponse(bool granted);
    void HandleShouldShowPermissionReasoningResponse(bool shouldShow);

  private:
    static void SetShown(const platform::Ref<platform::GameObject>& window, bool shown);
};

}  // namespace Vorta
