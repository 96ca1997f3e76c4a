#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/loop/EngineSystem.h"

namespace platform {

// The resource files of one engine as last read, so that a load neither lists the asset's
// folder, nor resolves its links, nor parses its template again while they stand unchanged on
// disk. A folder or file is read again once it changed (another one behind the path, another
// size, modification or status time). What is read within two seconds of its last change is
// used once and then read again: a second change inside one tick of the file system's clock
// would leave the times as they were.
class ResourceFiles : public EngineSystem {
  public:
    // The regular files directly in `folder`, sorted; null when it is no folder.
    const std::vector<std::filesystem::path>* Files(const std::filesystem::path& folder);
    // Those of them whose name without extension is `stem`, sorted; null when there are none.
    const std::vector<std::filesystem::path>* Named(const std::filesystem::path& folder,
                                                    const std::string& stem);
    // Whether `file` lies inside `root` once links are resolved; remembered with the listing of
    // its folder.
    bool Inside(const std::filesystem::path& root, const std::filesystem::path& file);
    // The JSON document in `file`; null when it cannot be read or is no JSON document of
    // bounded depth (the caller reads it itself to report why).
    std::shared_ptr<const nlohmann::json> Document(const std::filesystem::path& file);
    // The same for the asset at `path`, with the current engine's files.
    static std::shared_ptr<const nlohmann::json> DocumentAt(const std::string& path);
    // The document of `file` is read again at its next use.
    void ForgetDocument(const std::filesystem::path& file);

  private:
    // What tells one state of a file or folder on disk from another.
    struct Signature {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool settled = false;
        bool Matches(const struct stat& status) const;
        static Signature Of(const struct stat& status);
    };
    struct Listing {
        Signature signature;
        std::vector<std::filesystem::path> files;
        std::map<std::string, std::vector<std::filesystem::path>> byStem;
        std::map<std::string, bool> inside;
    };
    Listing* Listed(const std::filesystem::path& folder);
    struct Parsed {
        Signature signature;
        std::shared_ptr<const nlohmann::json> document;
    };
    const std::filesystem::path& CanonicalRoot(const std::filesystem::path& root);

    std::map<std::string, Listing> listings_;
    std::map<std::string, Parsed> documents_;
    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;
};

}  // namespace platform
