#pragma once

#include <filesystem>

namespace platform {

// A fresh, empty folder under the system temp dir, removed with everything in it when the
// object goes: a persistent data folder for one test.
class TempDataFolder {
  public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform
