#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/device/PermissionPlugin.h"

namespace Vorta {

// The bridge to the publisher's permission plug-in. The class-wide calls make the one
// granter object on first use (kept across scene loads, named so that the plug-in's replies,
// text messages to ANDROID_PERMISSION_GRANTER, reach it); each reply turns into a bool for the
// callback set on the granter, none set: the reply does nothing. Only "PERMISSION_GRANTED",
// and "true" for the rationale, read as true.
class AndroidPermissionGranter : public platform::Behaviour {
    PLATFORM_TYPE(AndroidPermissionGranter, platform::Behaviour)

  public:
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "WRITE_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_GRANTED = platform::PermissionPlugin::kGranted;
    static constexpr const char* PERMISSION_DENIED = platform::PermissionPlugin::kDenied;
    static constexpr const char* ANDROID_PERMISSION_GRANTER =
        platform::PermissionPlugin::kReplyObject;

    // Passed to the plug-in as its number.
    enum class AndroidPermission : int { WRITE_EXTERNAL_STORAGE = 0 };

    static inline platform::Ref<AndroidPermissionGranter> instance;
    static inline bool initialized = false;
    // The plug-in's class once opened; empty when it could not be.
    static inline std::string androidPermissionGranterClass;

    std::function<void(bool)> PermissionRequestCallback;
    std::function<void(bool)> PermissionCheckCallback;
    std::function<void(bool)> ShouldShowPermissionRationalCallback;

    void Awake() override;
    void OnDestroy() override;

    static void Init();
    static void CheckPermission(int permission);
    static void GrantPermission(int permission);
    static void ShouldShowRequestPermission(int permission, std::string permissionRational);

    void permissionRequestCallbackInternal(std::string message);
    void permissionCheckCallbackInternal(std::string message);
    void shouldShowRequestPermissionCallbackInternal(std::string message);

  private:
    static void initialize();
    // Also after the granter object went (a new engine, a destroyed object): replies need it.
    static void EnsureInitialized();
    static void Answer(const std::function<void(bool)>& callback, bool value);
};

}  // namespace Vorta
