/*
 * Creates a uniquely named folder with mkdtemp and deletes it recursively on destruction.
 */
#include "platform/testing/TempDataFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace platform {

TempDataFolder::TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorta-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::filesystem::filesystem_error("cannot create a temporary data folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    // mkdtemp has replaced the X's in the pattern with the characters it chose.
    path_ = pattern;
}

TempDataFolder::~TempDataFolder() {
    // An exception leaving a destructor would end the process, so a failed removal just leaves the
    // folder behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
