/*
 * Defines the loosely typed argument for methods called by name and converts it to a type A chosen
 * at compile time, giving a default value instead of an error when the stored kind does not fit.
 */
#pragma once

#include <string>
#include <variant>

#include "platform/core/Ref.h"

namespace platform {

// The optional argument of a method called by name (button clicks, animation events,
// messages): none, a bool, an int, a float, a text or an object.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

template <class A>
A MethodArgAs(const MethodArg& arg) {
    using V = std::decay_t<A>;
    // Tested before the integral branch because bool is an integral type too. A float is not
    // converted here and reads as false.
    if constexpr (std::is_same_v<V, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return *b;
        if (auto* i = std::get_if<int>(&arg)) return *i != 0;
        return false;
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<V>(*i);
        // Cuts toward zero: 2.9 becomes 2 and -2.9 becomes -2.
        if (auto* f = std::get_if<float>(&arg)) return static_cast<V>(static_cast<int>(*f));
        if (auto* b = std::get_if<bool>(&arg)) return static_cast<V>(*b ? 1 : 0);
        return V{};
    } else if constexpr (std::is_floating_point_v<V>) {
        if (auto* f = std::get_if<float>(&arg)) return static_cast<V>(*f);
        if (auto* i = std::get_if<int>(&arg)) return static_cast<V>(*i);
        return V{};
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return std::string();
    } else if constexpr (std::is_pointer_v<V>) {
        using Target = std::remove_pointer_t<V>;
        // Null as well when the object has died or is not a Target.
        if (auto* r = std::get_if<Ref<Object>>(&arg)) return dynamic_cast<Target*>(r->Get());
        return nullptr;
    } else {
        // The condition depends on V, so it fails only when this branch is instantiated.
        static_assert(sizeof(V) == 0, "unsupported method argument type");
    }
}

}  // namespace platform
