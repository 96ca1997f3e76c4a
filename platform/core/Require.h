#pragma once

#include <type_traits>

#include "platform/core/MissingLookup.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// What a lookup found (a singleton, a manager, a mode), for code that cannot go on without it:
// `platform::Require(game->PopUpManager())->Show(...)`. None throws MissingLookup, named after
// T's registered type; the engine's catch around every callback (lifecycle, physics and UI
// messages, routines, invokes, animation events) logs it and ends only that callback. Where
// doing nothing is the natural answer to none, check instead. Never from a destructor or
// noexcept code: there, check and skip.
template <class T>
T* Require(T* found) {
    static_assert(std::is_base_of_v<Object, T>, "named by its registered type");
    if (!found) throw MissingLookup(TypeOf<T>().Name());
    return found;
}

}  // namespace platform
