#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Whole-file text I/O for the storage services.
class TextFile {
  public:
    // The file's bytes, or nothing when it cannot be opened or read.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // Replaces the file so that a crash or power loss at any moment leaves either the old
    // content or the new one on disk, never a torn mix: a temporary beside the target is
    // written and fsynced, renamed over the target, then the folder is fsynced.
    static std::error_code WriteAtomically(const std::filesystem::path& file,
                                           std::string_view text);
    // Deletes the temporaries that interrupted writes of `file` left beside it; how many went.
    static int RemoveTemporaries(const std::filesystem::path& file);

  private:
    static std::error_code WriteTemporary(const std::filesystem::path& file, std::string_view text,
                                          std::filesystem::path& temp);
    static std::error_code SyncFolder(const std::filesystem::path& folder);
};

}  // namespace platform
