/*
 * Registers the skinned renderer's type, with no fields of its own.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/TypeBuilder.h"

namespace platform {

PLATFORM_REGISTER(SkinnedMeshRenderer, "SkinnedMeshRenderer") {}

}  // namespace platform
