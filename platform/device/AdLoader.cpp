/*
 * Turns one ad request into one later event: LoadAd queues it on the current engine's
 * DeviceSystem, and Answer raises either the loaded or the failed event.
 */
#include "platform/device/AdLoader.h"

#include "platform/device/DeviceSystem.h"

namespace platform {

std::shared_ptr<AdLoader> AdLoader::Create(std::string adUnitId,
                                           std::vector<std::string> templateIds) {
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<AdLoader>(new AdLoader(std::move(adUnitId), std::move(templateIds)));
}

void AdLoader::LoadAd(const AdRequest& request) {
    auto* device = DeviceSystem::Require("AdLoader");
    if (!device) return;
    device->RequestAd({AdFormat::CustomNative, adUnitId_, request, templateIds_},
                      [self = weak_from_this()](bool filled) {
                          // The queued answer holds only a weak reference, so a loader released
                          // before the next frame raises no event.
                          if (auto loader = self.lock()) loader->Answer(filled);
                      });
}

void AdLoader::Answer(bool filled) {
    // An empty template list fails even when filled, which keeps front() below valid.
    if (!filled || templateIds_.empty()) {
        OnAdFailedToLoad.Raise(kAdNoFillMessage);
        return;
    }
    OnCustomNativeTemplateAdLoaded.Raise(std::make_shared<CustomNativeTemplateAd>(
        templateIds_.front(), DeviceSystem::Profile().nativeAd));
}

}  // namespace platform
