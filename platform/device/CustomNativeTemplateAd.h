#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/device/DeviceProfile.h"
#include "platform/ui/Texture2D.h"

namespace platform {

// A loaded native ad of a custom template: its template id and its assets by name. Images are
// given as resource paths, for the render layer to load as textures.
class CustomNativeTemplateAd {
  public:
    CustomNativeTemplateAd(std::string templateId, NativeAdContent content)
        : templateId_(std::move(templateId)), content_(std::move(content)) {}

    const std::string& GetCustomTemplateId() const { return templateId_; }
    // Empty for an asset the ad does not have.
    std::string GetText(const std::string& assetName) const {
        return Find(content_.texts, assetName);
    }
    std::string GetImage(const std::string& assetName) const {
        return Find(content_.images, assetName);
    }
    // The image asset as the SDK hands it out, a texture, named after its path (headless its
    // pixels are not read); none for an image the ad does not have. The caller keeps it.
    std::shared_ptr<Texture2D> GetImageTexture(const std::string& assetName) const {
        const std::string path = GetImage(assetName);
        if (path.empty()) return nullptr;
        auto texture = std::make_shared<Texture2D>();
        texture->SetName(path);
        return texture;
    }

  private:
    static std::string Find(const std::map<std::string, std::string>& assets,
                            const std::string& name) {
        auto it = assets.find(name);
        return it == assets.end() ? std::string() : it->second;
    }

    std::string templateId_;
    NativeAdContent content_;
};

}  // namespace platform
