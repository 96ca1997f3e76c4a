#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Text files and folders inside the persistent data folder. Paths are relative to the
// root; one that would lead outside it (absolute, "..", a symlink pointing out) is refused
// with a log line and the call returns false or nothing. Nothing here throws.
class Files {
  public:
    // Sets the persistent data folder, creating it if needed.
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    static std::optional<std::string> ReadAllText(std::string_view path);
    // Atomic: the file holds either its old text or the new one, never part of it. The
    // folder must exist.
    static bool WriteAllText(std::string_view path, std::string_view text);
    // True for a regular file.
    static bool Exists(std::string_view path);
    // Deletes a file (not a folder); false when there was none or it could not be deleted.
    static bool Delete(std::string_view path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectory(std::string_view path);
    static bool DirectoryExists(std::string_view path);
    // Names of the regular files directly in a folder ("" is the root), sorted.
    static std::vector<std::string> ListFiles(std::string_view folder);

    enum class Target { File, Folder };
    // The confinement every file of the data folder gets: `path` inside `root` (a folder with
    // its symlinks resolved), with the symlinks of whatever part exists resolved; nothing,
    // with `why` set, for a path that would lead outside or a file that names the root.
    static std::optional<std::filesystem::path> Confine(const std::filesystem::path& root,
                                                        std::string_view path, Target target,
                                                        std::string& why);

  private:
    static std::optional<std::filesystem::path> Resolve(std::string_view path, Target target);
};

}  // namespace platform
