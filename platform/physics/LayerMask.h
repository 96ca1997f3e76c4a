#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace platform {

// A set of the 32 layers, one bit each. Layer names belong to the running engine: the engine's
// own ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) and those the game
// gives to the free layers when it starts.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    LayerMask() = default;
    LayerMask(int mask) : value(mask) {}
    operator int() const { return value; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names one of the layers the engine leaves free; the engine's own names stay.
    static void SetLayerName(int layer, std::string name);
};

// Authored as the mask's number or as a list of layer names.
template <>
struct FieldTraits<LayerMask> {
    static void Read(const nlohmann::json& value, LayerMask& field, FieldContext& context);
    static void Copy(const LayerMask& s, LayerMask& t, FieldContext& c) {
        detail::CopyPlain(s, t, c);
    }
};

}  // namespace platform
