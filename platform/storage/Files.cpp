/*
 * Does file work for paths relative to one data folder. SetRoot stores that folder along with its
 * symlink-free form, and the calls that take a path pass it through Resolve, which has Confine
 * check it against that form and logs a refusal. The file system is then given the resolved path,
 * not the caller's. Bodies run inside Guarded, so an exception becomes a log line and the fallback
 * value.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/Guarded.h"
#include "platform/storage/TextFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct FilesState {
    fs::path root;       // as set
    fs::path canonical;  // the root with symlinks resolved; empty when it is unusable
};

FilesState& State() {
    static FilesState state;
    return state;
}

// Compares whole path components, not characters: "/data2/a" is not within "/data", because
// "data2" differs from "data". A path equal to the root counts as within it.
bool LiesWithin(const fs::path& path, const fs::path& root) {
    auto [rootPart, pathPart] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootPart == root.end();
}

bool HasParentStep(const fs::path& path) {
    return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// "a/b/" names the same entry as "a/b"; drop the trailing separator so comparisons hold.
fs::path WithoutTrailingSeparator(fs::path path) {
    // A path such as "/" has no file name either, but it has nothing to drop.
    return path.has_filename() || !path.has_parent_path() ? path : path.parent_path();
}

void Refuse(std::string_view path, std::string_view why) {
    Log::Warning("[Files] refused \"" + std::string(path) + "\": " + std::string(why));
}

}  // namespace

void Files::SetRoot(const fs::path& root) {
    Guarded("[Files] SetRoot", [&] {
        auto& state = State();
        // Clears the old canonical path first, so if the new folder cannot be used, later calls
        // are refused instead of reaching the previous folder.
        state = FilesState{root, {}};
        std::error_code error;
        fs::create_directories(root, error);
        // canonical() needs an existing path, so the folder is created before this.
        if (!error) state.canonical = fs::canonical(root, error);
        if (error) {
            state.canonical.clear();
            Log::Error("[Files] cannot use " + root.string() +
                       " as the data folder: " + error.message());
        }
    });
}

fs::path Files::Root() {
    return Guarded(
        "[Files] Root", [] { return State().root; }, fs::path());
}

std::optional<fs::path> Files::Confine(const fs::path& root, std::string_view path, Target target,
                                       std::string& why) {
    // The text is checked before it is joined to the root: root / "/etc" would discard the root
    // altogether.
    fs::path relative(path);
    // The OS would cut a path at a NUL, so what it opens would not be what was checked.
    if (relative.has_root_path() || HasParentStep(relative) || path.find('\0') != path.npos) {
        why = "not a path inside the data folder";
        return std::nullopt;
    }
    // Resolving symlinks in whatever part exists catches a link that points out.
    std::error_code error;
    // weakly_canonical also accepts a path whose last parts do not exist yet, which a new file
    // needs. An empty path gives "/data/" for the root "/data"; without its trailing separator it
    // equals the root again.
    fs::path resolved = WithoutTrailingSeparator(fs::weakly_canonical(root / relative, error));
    // The comparison holds only if root is itself free of symlinks, as both sides must be in
    // resolved form.
    if (error || !LiesWithin(resolved, root)) {
        why = "leads outside the data folder";
        return std::nullopt;
    }
    // An empty path or "." names the root. That is fine for a folder, so ListFiles("") works, but
    // there is no file to read or write.
    if (target == Target::File && resolved == root) {
        why = "the data folder itself is not a file";
        return std::nullopt;
    }
    return resolved;
}

std::optional<fs::path> Files::Resolve(std::string_view path, Target target) {
    const fs::path& root = State().canonical;
    // Stands as the reason when the root is empty, since Confine is then not called.
    std::string why = "no data folder is set";
    auto resolved = root.empty() ? std::nullopt : Confine(root, path, target, why);
    if (!resolved) Refuse(path, why);
    return resolved;
}

std::optional<std::string> Files::ReadAllText(std::string_view path) {
    return Guarded(
        "[Files] ReadAllText",
        [&]() -> std::optional<std::string> {
            auto file = Resolve(path, Target::File);
            std::error_code error;
            // A missing file gives nothing without a log line; only refused paths are logged by
            // Resolve.
            if (!file || !fs::is_regular_file(*file, error)) return std::nullopt;
            return TextFile::Read(*file);
        },
        std::nullopt);
}

bool Files::WriteAllText(std::string_view path, std::string_view text) {
    return Guarded(
        "[Files] WriteAllText",
        [&] {
            auto file = Resolve(path, Target::File);
            if (!file) return false;
            auto error = TextFile::WriteAtomically(*file, text);
            if (error)
                Log::Error("[Files] could not write " + file->string() + ": " + error.message());
            return !error;
        },
        false);
}

bool Files::Exists(std::string_view path) {
    return Guarded(
        "[Files] Exists",
        [&] {
            auto file = Resolve(path, Target::File);
            std::error_code error;
            return file && fs::is_regular_file(*file, error);
        },
        false);
}

bool Files::Delete(std::string_view path) {
    return Guarded(
        "[Files] Delete",
        [&] {
            auto file = Resolve(path, Target::File);
            std::error_code error;
            // fs::remove would also delete an empty folder, so folders are turned away first.
            if (!file || fs::is_directory(*file, error)) return false;
            bool removed = fs::remove(*file, error);
            if (error)
                Log::Error("[Files] could not delete " + file->string() + ": " + error.message());
            return removed;
        },
        false);
}

bool Files::CreateDirectory(std::string_view path) {
    return Guarded(
        "[Files] CreateDirectory",
        [&] {
            auto folder = Resolve(path, Target::Folder);
            if (!folder) return false;
            std::error_code error;
            fs::create_directories(*folder, error);
            if (error)
                Log::Error("[Files] could not create " + folder->string() + ": " + error.message());
            // create_directories returns false for a folder that already exists, so the result
            // comes from looking at the folder itself.
            return fs::is_directory(*folder, error);
        },
        false);
}

bool Files::DirectoryExists(std::string_view path) {
    return Guarded(
        "[Files] DirectoryExists",
        [&] {
            auto folder = Resolve(path, Target::Folder);
            std::error_code error;
            return folder && fs::is_directory(*folder, error);
        },
        false);
}

std::vector<std::string> Files::ListFiles(std::string_view folder) {
    return Guarded(
        "[Files] ListFiles",
        [&] {
            std::vector<std::string> names;
            auto resolved = Resolve(folder, Target::Folder);
            if (!resolved) return names;
            std::error_code error;
            // The error_code forms are used because the plain constructor and ++ throw. A failure
            // ends the loop and keeps the names found so far.
            for (fs::directory_iterator it(*resolved, error), end; !error && it != end;
                 it.increment(error)) {
                // Kept apart from the loop's error, so one entry that cannot be examined is
                // skipped without ending the listing.
                std::error_code entryError;
                if (it->is_regular_file(entryError))
                    names.push_back(it->path().filename().string());
            }
            // Directory order is unspecified, so sorting makes the result repeatable.
            std::sort(names.begin(), names.end());
            return names;
        },
        std::vector<std::string>());
}

}  // namespace platform
