#pragma once

#include <concepts>
#include <cstdint>

namespace platform {

class Component;

// The messages the frame loop sends to every enabled component, each walked from its own list:
// a component joins the list of each per-frame message its type overrides, so that the loop
// never visits the many components (track pieces...) that would do nothing there. `Any` lists
// every enabled component that takes messages at all, for the rare ones (pause, focus, quit).
enum class LoopMessage : uint8_t { FixedUpdate, Update, LateUpdate, OnGUI, Any };
inline constexpr int kLoopMessageCount = 5;
// Bit i set: the type overrides LoopMessage i.
using LoopMessageSet = uint8_t;
inline constexpr LoopMessageSet kEveryLoopMessage = (1u << kLoopMessageCount) - 1u;

constexpr LoopMessageSet LoopMessageBit(LoopMessage message) {
    return LoopMessageSet(1u << unsigned(message));
}

namespace detail {
// True when T's nearest declaration of the message is the no-op of Component itself; a name that
// is hidden, overloaded or out of reach reads as overridden.
template <class T>
concept KeepsFixedUpdate = requires {
    { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsOnGUI = requires {
    { &T::OnGUI } -> std::same_as<void (Component::*)()>;
};
}  // namespace detail

// The messages T (a complete component type) takes from the frame loop.
template <class T>
constexpr LoopMessageSet LoopMessagesOf() {
    LoopMessageSet set = LoopMessageBit(LoopMessage::Any);
    if constexpr (!detail::KeepsFixedUpdate<T>) set |= LoopMessageBit(LoopMessage::FixedUpdate);
    if constexpr (!detail::KeepsUpdate<T>) set |= LoopMessageBit(LoopMessage::Update);
    if constexpr (!detail::KeepsLateUpdate<T>) set |= LoopMessageBit(LoopMessage::LateUpdate);
    if constexpr (!detail::KeepsOnGUI<T>) set |= LoopMessageBit(LoopMessage::OnGUI);
    return set;
}

}  // namespace platform
