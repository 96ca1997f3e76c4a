#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/MethodArg.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace platform {

// A listener authored in a template: the method of that name on `target` (a component or
// an object), called through its registered methods. Without a fixed argument, a
// one-argument method gets the event's own value.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    MethodArg argument;

    // Logs, and does nothing else, when the target has no such method; an emptied target
    // (destroyed) is passed over.
    void Invoke(const MethodArg& eventValue) const;
};

// Authored as {"target": {"ref": id}, "method": "Name", "argument": 3}; the argument (a
// bool, an int, a float or a text) is optional.
template <>
struct FieldTraits<PersistentCall> {
    static void Read(const nlohmann::json& value, PersistentCall& call, FieldContext& context);
    static void Copy(const PersistentCall& source, PersistentCall& target, FieldContext& context);
    static void VisitReferences(const PersistentCall& call, FieldContext& context) {
        detail::VisitFieldReferences(call.target, context);
    }
};

// The event of a UI control (a click, a changed value): the persistent listeners authored in
// its template run first, in their order, then the listeners added in code. Removing all
// listeners removes those added in code only.
template <class... Args>
class UIEvent {
    static_assert(sizeof...(Args) <= 1, "a UI event passes at most one value");

  public:
    using Token = typename Event<Args...>::Token;

    Token AddListener(std::function<void(Args...)> listener) {
        return runtime_.Subscribe(std::move(listener));
    }
    template <class T, class R, class... P>
    Token AddListener(T* target, R (T::*method)(P...)) {
        return runtime_.Subscribe(target, method);
    }
    void RemoveListener(Token token) { runtime_.Unsubscribe(token); }
    template <class T, class R, class... P>
    void RemoveListener(T* target, R (T::*method)(P...)) {
        runtime_.Unsubscribe(target, method);
    }
    void RemoveAllListeners() { runtime_.Clear(); }

    int GetPersistentEventCount() const { return int(persistent_.size()); }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

    void Invoke(Args... args) {
        const MethodArg value = AsMethodArg(args...);
        for (const PersistentCall& call : persistent_) call.Invoke(value);
        runtime_.Raise(args...);
    }

  private:
    template <class, class>
    friend struct FieldTraits;

    static MethodArg AsMethodArg() { return {}; }
    template <class A>
    static MethodArg AsMethodArg(const A& value) {
        if constexpr (std::is_constructible_v<MethodArg, A>)
            return MethodArg(value);
        else
            return {};
    }

    std::vector<PersistentCall> persistent_;
    Event<Args...> runtime_;
};

// A template authors an event as the list of its persistent calls; a copy keeps those
// (their targets remapped into the copy), never the listeners added in code.
template <class... Args>
struct FieldTraits<UIEvent<Args...>> {
    static void Read(const nlohmann::json& value, UIEvent<Args...>& event, FieldContext& context) {
        FieldTraits<std::vector<PersistentCall>>::Read(value, event.persistent_, context);
    }
    static void Copy(const UIEvent<Args...>& source, UIEvent<Args...>& target,
                     FieldContext& context) {
        FieldTraits<std::vector<PersistentCall>>::Copy(source.persistent_, target.persistent_,
                                                       context);
    }
    static void VisitReferences(const UIEvent<Args...>& event, FieldContext& context) {
        detail::VisitFieldReferences(event.persistent_, context);
    }
};

}  // namespace platform
