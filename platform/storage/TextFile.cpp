#include "platform/storage/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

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

void RemoveQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

std::optional<std::string> TextFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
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
    return SyncFolder(file.parent_path());
}

std::error_code TextFile::WriteTemporary(const std::filesystem::path& file, std::string_view text,
                                         std::filesystem::path& temp) {
    // A unique name, so the temporary can never clobber another file in the folder.
    std::string name = file.string() + ".tmp-XXXXXX";
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return LastError();
    temp = name;
    std::error_code error = WriteFully(fd, text);
    if (!error && ::fsync(fd) != 0) error = LastError();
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
