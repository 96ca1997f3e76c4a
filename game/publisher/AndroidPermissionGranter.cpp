/*
 * Opens the publisher's permission plug-in on first use and turns its text replies into bools for
 * whoever set a callback. Requests enter through the static calls, which run EnsureInitialized
 * before touching the plug-in; replies enter through the three registered instance methods and
 * leave through Answer. Both ways share the static instance and initialized flag, which can
 * disagree: the flag outlives the object. Set a callback on the instance before asking, because a
 * reply that finds none is dropped and not kept for later.
 */
#include "game/publisher/AndroidPermissionGranter.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/PermissionPlugin.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(Vorta::AndroidPermissionGranter, "Vorta.AndroidPermissionGranter") {
    using G = Vorta::AndroidPermissionGranter;
    // The quoted strings are the registered names, so they have to stay as they are even if a C++
    // method is renamed.
    type.Method("permissionRequestCallbackInternal", &G::permissionRequestCallbackInternal)
        .Method("permissionCheckCallbackInternal", &G::permissionCheckCallbackInternal)
        .Method("shouldShowRequestPermissionCallbackInternal",
                &G::shouldShowRequestPermissionCallbackInternal);
}

namespace Vorta {

void AndroidPermissionGranter::Awake() {
    // The latest granter to wake becomes the instance, including one that initialize() did not
    // create.
    instance = this;
    platform::Object::DontDestroyOnLoad(gameObject());
    if (gameObject()->name() != ANDROID_PERMISSION_GRANTER)
        gameObject()->SetName(ANDROID_PERMISSION_GRANTER);
}

void AndroidPermissionGranter::OnDestroy() {
    // Only the current instance clears the reference: if a second granter B has woken after A,
    // destroying A must leave B in place.
    if (instance == this) instance.Reset();
}

void AndroidPermissionGranter::initialize() {
    // Skipped when a granter already woke by itself; then only the class lookup below is done.
    if (!instance) {
        platform::GameObject* holder = platform::GameObject::Create();
        instance = holder->AddComponent<AndroidPermissionGranter>();
        holder->SetName(ANDROID_PERMISSION_GRANTER);
    }
    // Cleared first, so that a repeated run that fails does not keep the name found by an earlier
    // one.
    androidPermissionGranterClass.clear();
    const std::string pluginClass = platform::PermissionPlugin::kClassName;
    if (platform::PermissionPlugin::HasClass(pluginClass))
        androidPermissionGranterClass = pluginClass;
    else
        platform::Log::Error("[AndroidPermissionGranter] no class " + pluginClass);
    // Set even when the class was not found, so the error is logged once per initialisation
    // instead of on each call.
    initialized = true;
}

void AndroidPermissionGranter::EnsureInitialized() {
    // Both tests are needed. After the object is destroyed, initialized is still true but instance
    // is empty; a granter that woke by itself sets instance while initialized is still false.
    if (!initialized || !instance) initialize();
}

void AndroidPermissionGranter::Init() {
    EnsureInitialized();
}

void AndroidPermissionGranter::CheckPermission(int permission) {
    EnsureInitialized();
    platform::PermissionPlugin::checkPermission(permission);
}

void AndroidPermissionGranter::GrantPermission(int permission) {
    EnsureInitialized();
    platform::PermissionPlugin::grantPermission(permission);
}

// The plug-in is not told which permission: it asks about the one it manages.
void AndroidPermissionGranter::ShouldShowRequestPermission(int, std::string permissionRational) {
    EnsureInitialized();
    platform::PermissionPlugin::showPermissionRational(permissionRational);
}

void AndroidPermissionGranter::permissionRequestCallbackInternal(std::string message) {
    // The comparison is exact: the denied text, an empty message or a different spelling all come
    // out as false.
    Answer(PermissionRequestCallback, message == PERMISSION_GRANTED);
}

void AndroidPermissionGranter::permissionCheckCallbackInternal(std::string message) {
    Answer(PermissionCheckCallback, message == PERMISSION_GRANTED);
}

void AndroidPermissionGranter::shouldShowRequestPermissionCallbackInternal(std::string message) {
    Answer(ShouldShowPermissionRationalCallback, message == "true");
}

void AndroidPermissionGranter::Answer(const std::function<void(bool)>& callback, bool value) {
    if (callback) callback(value);
}

}  // namespace Vorta
