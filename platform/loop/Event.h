#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A multicast notification with typed arguments. Listeners run in subscription order; the
// list may change while it is being raised (a listener removed meanwhile is not called,
// one added meanwhile waits for the next raise). A raise with no listener does nothing.
template <class... Args>
class Event {
public:
    using Token = int;

    Token Subscribe(std::function<void(Args...)> listener) {
        return Add(std::move(listener), nullptr, {});
    }
    // A member-function listener; the same pair unsubscribes it again.
    template <class T, class R, class... P>
    Token Subscribe(T* target, R (T::*method)(P...)) {
        return Add([target, method](Args... args) { (target->*method)(args...); }, target,
                   KeyOf(method));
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
            if ((*it)->alive && (*it)->target == target && (*it)->key == key) {
                Remove(*it);
                break;
            }
        }
        Tidy();
    }
    void Clear() {
        for (auto& l : listeners_) l->alive = false;
        Tidy();
    }

    bool HasListeners() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->alive; });
    }

    void Raise(Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        ++raising_;
        for (auto& l : snapshot)
            if (l->alive) l->call(args...);
        --raising_;
        Tidy();
    }

private:
    struct Listener {
        Token token;
        std::function<void(Args...)> call;
        const void* target;
        std::vector<unsigned char> key;
        bool alive = true;
    };

    template <class M>
    static std::vector<unsigned char> KeyOf(M method) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    Token Add(std::function<void(Args...)> call, const void* target, std::vector<unsigned char> key) {
        Token token = nextToken_++;
        listeners_.push_back(std::make_shared<Listener>(Listener{token, std::move(call), target, std::move(key)}));
        return token;
    }
    void Remove(const std::shared_ptr<Listener>& l) { l->alive = false; }
    void Tidy() {
        if (raising_ == 0)
            std::erase_if(listeners_, [](const auto& l) { return !l->alive; });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    Token nextToken_ = 1;
    int raising_ = 0;
};

}  // namespace platform
