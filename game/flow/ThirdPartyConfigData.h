#pragma once

#include <string>
#include <string_view>

namespace Vorta {

// The "third_party" switches inside "app_config"; nothing in the game reads them.
class ThirdPartyConfigData {
  public:
    static constexpr std::string_view JSON_NODE_NAME = "third_party";
    static constexpr std::string_view TAG_UPSIGHT_ENABLED = "upsight";
    static constexpr std::string_view TAG_ADOBE_MARKETING_ENABLED = "adobe_marketing";
    static constexpr std::string_view TAG_COMSCORE_ENABLED = "comscore";

    bool upsightEnabled = false;
    bool adobeMEnabled = false;
    bool comscoreEnabled = false;

    bool UpsightEnabled() const { return upsightEnabled; }
    bool AdobeMarketingEnabled() const { return adobeMEnabled; }
    bool ComscoreEnabled() const { return comscoreEnabled; }

    // When the text is an object its keys are read; anything else leaves the record unchanged.
    void ParseJson(const std::string& jsonNode);
    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
};

}  // namespace Vorta
