/*
 * Makes the label known to the type system. The anchor names are registered when a constant is
 * initialised, and the fields are described by member pointer, which goes around the setters.
 */
#include "platform/ui/Text.h"

#include "platform/ui/UiFields.h"

namespace platform {
namespace {

// These names and numbers repeat the TextAnchor enum in the header, so a change to one must be
// made in both.
[[maybe_unused]] const bool anchorRegistered =
    RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                            {"UpperCenter", 1},
                                            {"UpperRight", 2},
                                            {"MiddleLeft", 3},
                                            {"MiddleCenter", 4},
                                            {"MiddleRight", 5},
                                            {"LowerLeft", 6},
                                            {"LowerCenter", 7},
                                            {"LowerRight", 8}});

}  // namespace

template <>
void UiFields::Describe(TypeBuilder<Text>& type) {
    type.Field("text", &Text::text_);
    type.Field("font", &Text::font_);
    type.Field("fontSize", &Text::fontSize_);
    type.Field("alignment", &Text::alignment_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::Text, "Text") {
    platform::UiFields::Describe(type);
}
