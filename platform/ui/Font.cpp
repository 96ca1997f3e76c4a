/*
 * Registers Font without fields and installs its loader, which checks only that the path can be
 * located and returns a default-constructed Font, or null if not.
 */
#include "platform/ui/Font.h"

#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(platform::Font, "Font") {}

namespace platform {
namespace {

std::unique_ptr<Object> LoadFont(const std::string& path) {
    return Resources::Locate(path) ? std::make_unique<Font>() : nullptr;
}

[[maybe_unused]] const bool loaderRegistered = Resources::RegisterLoader(TypeOf<Font>(), LoadFont);

}  // namespace

Font::Font(std::string name) {
    SetName(std::move(name));
}

}  // namespace platform
