/*
 * Holds the phone's state for an engine and delivers its answers one frame late. Requests are
 * recorded at once, while their callbacks wait in a queue that OnFrameBegin empties in order. The
 * static accessors find the instance through the current engine and cope with there being none.
 */
#include "platform/device/DeviceSystem.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(DeviceSystem, 20);

DeviceSystem* DeviceSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<DeviceSystem>() : nullptr;
}

DeviceSystem* DeviceSystem::Require(const char* caller) {
    DeviceSystem* device = Current();
    if (!device) Log::Error(std::string("[") + caller + "] no engine runs; the request is ignored");
    return device;
}

const DeviceProfile& DeviceSystem::Profile() {
    // Static, so the returned reference stays valid after the call when no engine runs.
    static const DeviceProfile fallback;
    DeviceSystem* device = Current();
    return device ? device->profile() : fallback;
}

void DeviceSystem::OnFrameBegin() {
    // Answers queued by these answers wait for the next frame.
    auto due = std::exchange(answers_, {});
    // The loop walks a local list, so an answer that calls Later cannot invalidate the iteration.
    for (auto& answer : due) {
        // Each answer has its own try, so one that throws is logged and the rest still run.
        try {
            answer();
        } catch (const std::exception& e) {
            Log::Error(std::string("[DeviceSystem] a listener of a phone answer threw: ") +
                       e.what());
        } catch (...) {
            Log::Error("[DeviceSystem] a listener of a phone answer threw");
        }
    }
}

void DeviceSystem::SetProfile(DeviceProfile profile) {
    profile_ = std::move(profile);
    // Rebuilt from the new profile alone, which drops whatever GrantPermission had added.
    granted_ = {profile_.grantedPermissions.begin(), profile_.grantedPermissions.end()};
}

void DeviceSystem::Later(std::function<void()> answer) {
    answers_.push_back(std::move(answer));
}

void DeviceSystem::RequestAd(AdRequestRecord request, std::function<void(bool filled)> answer) {
    adRequests_.push_back(std::move(request));
    // The fill result is captured now, so a SetProfile call before the next frame does not change
    // the answer to this request.
    Later([answer = std::move(answer), filled = profile_.adFill] { answer(filled); });
}

bool DeviceSystem::IsPermissionGranted(const std::string& permission) const {
    return granted_.count(permission) > 0;
}

void DeviceSystem::RecordPermissionRequest(const std::string& permission) {
    permissionRequests_.push_back(permission);
}
void DeviceSystem::RecordStartedActivity(LaunchIntent intent) {
    startedActivities_.push_back(std::move(intent));
}
void DeviceSystem::RecordOpenedUrl(const std::string& url) {
    openedUrls_.push_back(url);
}
void DeviceSystem::RecordPluginCall(PluginCall call) {
    pluginCalls_.push_back(std::move(call));
}
void DeviceSystem::RecordAnalyticsCall(AnalyticsCall call) {
    analyticsCalls_.push_back(std::move(call));
}

}  // namespace platform
