/*
 * Loads sound clips by path and holds their length and format. LoadClip, registered as the loader
 * for the type, finds the file and sends it either to the WAV header reader or to the JSON
 * description reader. Both build the clip from checked values or end in Malformed, which logs the
 * reason and gives null.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/audio/WavHeader.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

bool IsWav(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-casing makes "Step.WAV" count as a WAV file too. The unsigned char parameter matters,
    // as tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".wav";
}

// A clip is a sound file, or a description of one where no sound is packaged.
constexpr std::string_view kClipExtensions[] = {".wav", ".json"};

std::unique_ptr<Object> Malformed(const std::string& path, const std::string& reason) {
    Log::Error("[AudioClip] " + path + ": " + reason);
    return nullptr;
}

std::unique_ptr<Object> FromWav(const std::string& path, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Malformed(path, "cannot be opened");
    std::string error;
    auto header = WavHeader::Read(in, error);
    if (!header) return Malformed(path, error);
    return std::make_unique<AudioClip>("", header->length(), header->channels, header->frequency);
}

// A description's optional positive count; the default when absent.
std::optional<int> PositiveInt(const nlohmann::json& description, const char* key, int fallback) {
    auto it = description.find(key);
    if (it == description.end()) return fallback;
    // An empty result means present but wrong, which the caller tells apart from absent. 2.0 fails
    // because it is not an integer, and 3000000000 because it would not fit an int.
    if (!it->is_number_integer() || it->get<long long>() <= 0 ||
        it->get<long long>() > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(it->get<long long>());
}

std::unique_ptr<Object> FromDescription(const std::string& path) {
    auto text = Resources::LoadText(path, kClipExtensions);
    // With exceptions turned off, text that does not parse gives a discarded value, which the
    // object check below rejects.
    nlohmann::json description = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!description.is_object()) return Malformed(path, "not a JSON object");
    auto length = description.find("length");
    if (length == description.end() || !length->is_number() || length->get<double>() < 0.0)
        return Malformed(path, "\"length\" should be a number of seconds, 0 or more");
    auto channels = PositiveInt(description, "channels", 1);
    auto frequency = PositiveInt(description, "frequency", 44100);
    if (!channels || !frequency)
        return Malformed(path, "\"channels\" and \"frequency\" should be positive whole numbers");
    return std::make_unique<AudioClip>("", length->get<float>(), *channels, *frequency);
}

std::unique_ptr<Object> LoadClip(const std::string& path) {
    auto file = Resources::Locate(path, kClipExtensions);
    // A path with no file gives null without a log line, unlike a file that is found but
    // malformed.
    if (!file) return nullptr;
    return IsWav(*file) ? FromWav(path, *file) : FromDescription(path);
}

}  // namespace

PLATFORM_REGISTER(AudioClip, "AudioClip") {}
// The variable exists only so that its initialiser registers the loader during static
// initialisation.
[[maybe_unused]] static const bool clipLoader =
    Resources::RegisterLoader(TypeOf<AudioClip>(), &LoadClip);

AudioClip::AudioClip(std::string name, float length, int channels, int frequency)
    : length_(length), channels_(channels), frequency_(frequency) {
    SetName(std::move(name));
}

int AudioClip::samples() const {
    // Computed in double and rounded to the nearest sample: 0.5 seconds at 44100 gives 22050.
    return int(std::lround(double(length_) * frequency_));
}

}  // namespace platform
