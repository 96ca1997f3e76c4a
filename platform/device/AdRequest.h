#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// What an ad request asks for: the child-directed treatment tag and the targeting extras, in
// the order they were added.
struct AdRequest {
    bool tagForChildDirectedTreatment = false;
    std::vector<std::pair<std::string, std::string>> extras;

    class Builder;
};

class AdRequest::Builder {
  public:
    Builder& TagForChildDirectedTreatment(bool tag) {
        request_.tagForChildDirectedTreatment = tag;
        return *this;
    }
    Builder& AddExtra(std::string key, std::string value) {
        request_.extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AdRequest Build() const { return request_; }

  private:
    AdRequest request_;
};

// The failure message of a request the profile leaves unfilled.
inline constexpr char kAdNoFillMessage[] = "No fill";

enum class AdFormat : int { Banner = 0, Interstitial = 1, CustomNative = 2 };

// One request as the ads stand-in saw it (DeviceSystem::adRequests).
struct AdRequestRecord {
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    AdRequest request;
    // Native requests only.
    std::vector<std::string> templateIds;
};

}  // namespace platform
