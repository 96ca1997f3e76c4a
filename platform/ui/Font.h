#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// A typeface, known by name. Resources::Load<Font>("Fonts/Title") gives one when a file of
// that name (any extension: the font file itself) lies at the path; headless, nothing reads it.
class Font : public Object {
    PLATFORM_TYPE(Font, Object)

    Font() = default;
    explicit Font(std::string name);
};

}  // namespace platform
