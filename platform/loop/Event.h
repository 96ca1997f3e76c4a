#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// A multicast notification with typed arguments. Listeners run in subscription order; the
// list may change while it is being raised (a listener removed meanwhile is not called,
// one added meanwhile waits for the next raise). A raise with no listener does nothing.
// A listener whose target (or owner) is an engine object holds a weak handle to it: once that
// object is destroyed the listener is skipped and dropped, so no listener outlives its object.
// A listener that throws ends the raise; the event stays consistent for the next one.
template <class... Args>
class Event {
  public:
    using Token = int;

    Token Subscribe(std::function<void(Args...)> listener) {
        return Add(std::move(listener), nullptr, nullptr, {});
    }
    // A callable tied to `owner`: dropped once the owner is destroyed.
    Token Subscribe(const Object* owner, std::function<void(Args...)> listener) {
        return Add(std::move(listener), owner, HandleOf(owner), {});
    }
    // A member-function listener; the same pair unsubscribes it again.
    template <class T, class R, class... P>
    Token Subscribe(T* target, R (T::*method)(P...)) {
        return Add([target, method](Args... args) { (target->*method)(args...); }, target,
                   HandleOf(target), KeyOf(method));
    }
    void Unsubscribe(Token token) {
        for (auto& l : listeners_)
            if (l->token == token) Remove(l);
        Tidy();
    }
    // Removes the most recent subscription of this pair, as delegate removal does.
    template <class T, class R, class... P>
    void Unsubscribe(T* target, R (T::*method)(P...)) {
        auto key = KeyOf(method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if ((*it)->Live() && (*it)->target == target && (*it)->key == key) {
                Remove(*it);
                break;
            }
        }
        Tidy();
    }
    void Clear() {
        for (auto& l : listeners_) Remove(l);
        Tidy();
    }

    bool HasListeners() const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [](const auto& l) { return l->Live(); });
    }

    void Raise(Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        RaiseScope scope(*this);
        for (auto& l : snapshot)
            if (l->Live()) l->call(args...);
    }

  private:
    struct Listener {
        Token token;
        std::function<void(Args...)> call;
        const void* target;
        // Set for engine objects; reads empty once the object is gone.
        std::shared_ptr<ObjectHandle> owner;
        std::vector<unsigned char> key;
        bool alive = true;

        bool Live() const { return alive && (!owner || owner->object); }
    };

    // Keeps the raise depth right even when a listener throws.
    struct RaiseScope {
        explicit RaiseScope(Event& event) : event(event) { ++event.raising_; }
        ~RaiseScope() {
            --event.raising_;
            event.Tidy();
        }
        Event& event;
    };

    template <class T>
    static std::shared_ptr<ObjectHandle> HandleOf(T* target) {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>)
            return target ? target->Handle() : nullptr;
        else
            return nullptr;
    }
    template <class M>
    static std::vector<unsigned char> KeyOf(M method) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    Token Add(std::function<void(Args...)> call, const void* target,
              std::shared_ptr<ObjectHandle> owner, std::vector<unsigned char> key) {
        Token token = nextToken_++;
        Tidy();
        listeners_.push_back(std::make_shared<Listener>(
            Listener{token, std::move(call), target, std::move(owner), std::move(key)}));
        return token;
    }
    void Remove(const std::shared_ptr<Listener>& l) { l->alive = false; }
    void Tidy() {
        if (raising_ == 0) std::erase_if(listeners_, [](const auto& l) { return !l->Live(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    Token nextToken_ = 1;
    int raising_ = 0;
};

}  // namespace platform
