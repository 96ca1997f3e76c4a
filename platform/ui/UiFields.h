#pragma once

#include "platform/core/TypeBuilder.h"

namespace platform {

// Registers the editor fields of a UI type. UI types keep their authored values private
// behind the engine's properties (setters clamp, lay out or notify), so each befriends this
// and its source file defines Describe for it.
struct UiFields {
    template <class T>
    static void Describe(TypeBuilder<T>& type);
};

}  // namespace platform
