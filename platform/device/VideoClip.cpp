/*
 * Registers a loader that builds a VideoClip from a JSON text asset; a missing or malformed
 * description logs an error and gives null.
 */
#include "platform/device/VideoClip.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(platform::VideoClip, "VideoClip") {}

namespace platform {
namespace {

std::unique_ptr<Object> LoadClip(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("[VideoClip] no clip description at " + path);
        return nullptr;
    }
    // The last argument turns exceptions off: broken JSON becomes a discarded value, which the
    // length check below rejects.
    auto description = nlohmann::json::parse(*text, nullptr, false);
    auto length = description.find("length");  // end() for anything but an object
    // The type is tested before the value is read, as get would throw on text. A length of 0
    // passes; -1 does not.
    if (length == description.end() || !length->is_number() || length->get<double>() < 0.0) {
        Log::Error("[VideoClip] " + path + " does not give a length in seconds");
        return nullptr;
    }
    auto clip = std::make_unique<VideoClip>();
    clip->SetLength(length->get<double>());
    return clip;
}

[[maybe_unused]] const bool registered = Resources::RegisterLoader(TypeOf<VideoClip>(), LoadClip);

}  // namespace
}  // namespace platform
