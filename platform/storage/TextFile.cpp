/*
 * Reads whole files and replaces them through a temporary. WriteAtomically runs WriteTemporary,
 * the rename and SyncFolder in that order and stops at the first error; a failure up to the rename
 * leaves the target untouched and tries to remove the temporary. RemoveTemporaries clears what a
 * crash left, matching the same suffix and template length that WriteTemporary builds names from.
 */
#include "platform/storage/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Use right after the failing call, before another one can overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// write() may take only part of the text, so the loop drops what went out and continues; a signal
// that arrives before any byte is written (EINTR) just means another try.
std::error_code WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// A temporary is "<file>.tmp-" and six characters mkostemp picks.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::string_view kTemplate = "XXXXXX";

void RemoveQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

// An empty file gives an empty string, not nullopt.
std::optional<std::string> TextFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    try {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::ios_base::failure&) {
        // The buffer throws on a read error, such as reading a folder.
        return std::nullopt;
    }
}

std::error_code TextFile::WriteAtomically(const std::filesystem::path& file,
                                          std::string_view text) {
    std::filesystem::path temp;
    if (auto error = WriteTemporary(file, text, temp)) return error;
    std::error_code error;
    std::filesystem::rename(temp, file, error);
    if (error) {
        RemoveQuietly(temp);
        return error;
    }
    // The new content is already in place here, so an error now means it may not survive a power
    // loss, not that the old content remains.
    return SyncFolder(file.parent_path());
}

// Must not run during a write of the same file, whose live temporary would match too. For
// "prefs.json" a match is the 15-character prefix "prefs.json.tmp-" plus exactly 6 more, 21 in
// all, so "prefs.json.tmp-old" stays. Folders are excluded because remove() would delete an empty
// one.
int TextFile::RemoveTemporaries(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string prefix = file.filename().string() + std::string(kTemporarySuffix);
    int removed = 0;
    std::error_code error;
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code entryError;
        bool temporary = name.size() == prefix.size() + kTemplate.size() &&
                         name.compare(0, prefix.size(), prefix) == 0 &&
                         !it->is_directory(entryError);
        if (temporary && fs::remove(it->path(), entryError)) ++removed;
    }
    return removed;
}

std::error_code TextFile::WriteTemporary(const std::filesystem::path& file, std::string_view text,
                                         std::filesystem::path& temp) {
    // A unique name, so the temporary can never clobber another file in the folder.
    std::string name = file.string() + std::string(kTemporarySuffix) + std::string(kTemplate);
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return LastError();
    temp = name;
    std::error_code error = WriteFully(fd, text);
    // The data must reach the disk before the rename, or a power loss could leave the target's
    // name on an empty file.
    if (!error && ::fsync(fd) != 0) error = LastError();
    // Closes even after an error, but reports the earlier one, which is the cause.
    if (::close(fd) != 0 && !error) error = LastError();
    if (error) RemoveQuietly(temp);
    return error;
}

std::error_code TextFile::SyncFolder(const std::filesystem::path& folder) {
    // The rename is only durable once the folder's entry for it is on disk.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code error;
    if (::fsync(fd) != 0) error = LastError();
    ::close(fd);
    return error;
}

}  // namespace platform
