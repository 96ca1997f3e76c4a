/*
 * Registers the type, which adds no fields of its own.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/TypeBuilder.h"

namespace platform {

PLATFORM_REGISTER(MeshRenderer, "MeshRenderer") {}

}  // namespace platform
