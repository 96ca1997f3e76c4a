/*
 * Describes the light's colour and intensity as fields and registers the type under its name.
 */
#include "platform/render/Light.h"

#include "platform/core/TypeBuilder.h"

namespace platform {

void DescribeFields(TypeBuilder<Light>& type) {
    type.Field("color", &Light::color_);
    type.Field("intensity", &Light::intensity_);
}

PLATFORM_REGISTER(Light, "Light") {
    DescribeFields(type);
}

}  // namespace platform
