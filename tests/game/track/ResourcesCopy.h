#pragma once

#include <filesystem>
#include <initializer_list>

#include "platform/testing/TempDataFolder.h"

namespace Vorta::testing {

// The packaged resources copied into a temporary folder, with the test's own folders laid over
// them (their files win), for a test that edits or adds data without touching the package.
class ResourcesCopy {
  public:
    explicit ResourcesCopy(std::initializer_list<std::filesystem::path> overlays = {});

    const std::filesystem::path& Path() const { return folder_.Path(); }

  private:
    platform::TempDataFolder folder_;
};

}  // namespace Vorta::testing
