/*
 * Binds an image's authored fields and keeps its fill amount within 0..1. The override sprite is
 * not bound, being run-time state.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {

[[maybe_unused]] const bool typeRegistered = RegisterEnum<Image::Type>(
    "Image.Type", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});

}  // namespace

template <>
void UiFields::Describe(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::sprite_);
    type.Field("type", &Image::type_);
    type.Field("fillAmount", &Image::fillAmount_);
    type.Field("preserveAspect", &Image::preserveAspect_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::Image, "Image") {
    platform::UiFields::Describe(type);
}

namespace platform {

float Image::fillAmount() const {
    // Clamped on reading too, because the bound field is written without passing through
    // SetFillAmount: an authored 1.5 reads as 1.
    return Mathf::Clamp01(fillAmount_);
}
void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace platform
