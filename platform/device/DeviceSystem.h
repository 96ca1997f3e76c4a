#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/device/AdRequest.h"
#include "platform/device/Apps.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/MarketingAnalytics.h"
#include "platform/device/PermissionPlugin.h"
#include "platform/loop/EngineSystem.h"

namespace platform {

// The headless phone of one engine: the profile its services answer from, what the game
// asked of them, and the answers still on their way. The phone answers on a later frame, as
// a real one does: answers queued during a frame run at the start of the next, in order.
class DeviceSystem : public EngineSystem {
  public:
    // The current engine's phone; null when no engine runs.
    static DeviceSystem* Current();
    // The same, with a line in the log naming `caller` when no engine runs.
    static DeviceSystem* Require(const char* caller);
    // The current engine's profile; the default one when no engine runs.
    static const DeviceProfile& Profile();

    void OnFrameBegin() override;

    const DeviceProfile& profile() const { return profile_; }
    // Also forgets permissions granted meanwhile: the profile says what is granted.
    void SetProfile(DeviceProfile profile);

    void Later(std::function<void()> answer);
    // Records the request and answers it on the next frame, filled or not as the profile says.
    void RequestAd(AdRequestRecord request, std::function<void(bool filled)> answer);

    bool IsPermissionGranted(const std::string& permission) const;
    void GrantPermission(const std::string& permission) { granted_.insert(permission); }

    void RecordPermissionRequest(const std::string& permission);
    void RecordStartedActivity(LaunchIntent intent);
    void RecordOpenedUrl(const std::string& url);
    void RecordPluginCall(PluginCall call);
    void RecordAnalyticsCall(AnalyticsCall call);

    const std::vector<std::string>& permissionRequests() const { return permissionRequests_; }
    const std::vector<AdRequestRecord>& adRequests() const { return adRequests_; }
    const std::vector<LaunchIntent>& startedActivities() const { return startedActivities_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<PluginCall>& pluginCalls() const { return pluginCalls_; }
    const std::vector<AnalyticsCall>& analyticsCalls() const { return analyticsCalls_; }

  private:
    DeviceProfile profile_;
    std::set<std::string> granted_;
    std::vector<std::function<void()>> answers_;
    std::vector<std::string> permissionRequests_;
    std::vector<AdRequestRecord> adRequests_;
    std::vector<LaunchIntent> startedActivities_;
    std::vector<std::string> openedUrls_;
    std::vector<PluginCall> pluginCalls_;
    std::vector<AnalyticsCall> analyticsCalls_;
};

}  // namespace platform
