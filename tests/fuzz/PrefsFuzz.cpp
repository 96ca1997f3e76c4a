// Feeds preferences files, edited structurally, to the preferences reader. What reads writes a
// text that reads back to the same text; opened as the data folder's file, the same bytes give
// the values read, or, corrupt, are moved aside whole and the preferences start empty.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "JsonMutator.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/PrefsFormat.h"

namespace {

namespace fs = std::filesystem;
using platform::Prefs;
using platform::PrefsFormat;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// A data folder of the run's own, emptied before every input.
const fs::path& DataFolder() {
    static const fs::path folder = [] {
        platform::Log::SetEchoEnabled(false);
        fs::path path =
            fs::temp_directory_path() / ("vorta-prefs-fuzz-" + std::to_string(getpid()));
        std::atexit([] { fs::remove_all(DataFolder()); });
        return path;
    }();
    return folder;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void CheckOpened(const PrefsFormat::Values& values) {
    for (const auto& [key, value] : values) {
        Check(Prefs::HasKey(key));
        if (const int* n = std::get_if<int>(&value)) Check(Prefs::GetInt(key, ~*n) == *n);
        if (const float* f = std::get_if<float>(&value))
            Check(Same(Prefs::GetFloat(key, 0.f), *f) && Same(Prefs::GetFloat(key, 1.f), *f));
        if (const std::string* s = std::get_if<std::string>(&value))
            Check(Prefs::GetString(key, *s + "?") == *s);
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    return JsonMutator::Mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    auto values = PrefsFormat::Parse(text, problem);
    if (values) {
        std::string written = PrefsFormat::Serialize(*values);
        auto again = PrefsFormat::Parse(written, problem);
        Check(again && PrefsFormat::Serialize(*again) == written);
    }

    const fs::path& folder = DataFolder();
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "prefs.json", std::ios::binary) << text;
    Prefs::Open(folder);
    if (values) {
        CheckOpened(*values);
    } else {
        Check(!fs::exists(folder / "prefs.json"));
        Check(ReadBytes(folder / "prefs.json.corrupt-1") == text);
        Check(!Prefs::IsDirty());
    }
    Prefs::Close();
    return 0;
}
