#pragma once

#include <filesystem>
#include <string>

#include "platform/testing/TempDataFolder.h"

namespace Vorta::testing {

// A resource folder of a test's own for the publisher scenes: the publisher host setting as
// given, the ads host setting empty, the packaged legal texts ("packaged terms", "packaged
// privacy") and a build list whose scene 1, "Next", is empty, so that a test sees when the
// start-up moves on.
class PublisherFolder {
  public:
    explicit PublisherFolder(const std::string& host = "");

    // Rewrites the host setting; read by the next engine or request.
    void SetHost(const std::string& host) const;
    void SetAdsHost(const std::string& host) const;
    const std::filesystem::path& Path() const { return folder_.Path(); }

  private:
    platform::TempDataFolder folder_;
};

}  // namespace Vorta::testing
