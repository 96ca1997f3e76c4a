#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/loop/EngineSystem.h"

namespace platform {

class Component;
class GameObject;

// One injected event: a phase of a finger's touch, or a key going down or up.
struct InputEvent {
    enum class Kind { Touch, KeyDown, KeyUp };
    Kind kind = Kind::Touch;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.f};
    std::string key;
};

// Given one camera of a ScreenRaycaster and a screen position (pixels from the bottom-left),
// the nearest scene object the ray through that point hits, or null.
using RayProvider = std::function<GameObject*(Component& camera, Vector2 screenPosition)>;

// The touch panel and keyboard of one engine. Injected events wait, ordered by their time
// (unscaled game seconds) and then by injection, and are delivered at the start of the first
// frame that reaches it; each is visible for exactly the frame it is delivered in. A finger or
// key takes one event a frame: its next due event waits for the next frame, so a press and a
// release queued together last one frame each, while the other fingers' and keys' due events
// are delivered all the same.
class InputSystem : public EngineSystem {
  public:
    // The current engine's input; null when no engine runs.
    static InputSystem* Current();
    ~InputSystem() override;

    void OnFrameBegin() override;

    void Schedule(double time, InputEvent event);
    // The lowest finger id (0 or more) neither down nor waiting in the queue.
    int FreeFingerId();

    // In the order the fingers went down.
    const std::vector<Touch>& touches() const { return touches_; }
    bool IsKeyHeld(const std::string& key) const { return held_.count(key) > 0; }
    bool WentDown(const std::string& key) const { return down_.count(key) > 0; }
    bool WentUp(const std::string& key) const { return up_.count(key) > 0; }
    // Where the first touch was last seen.
    Vector2 mousePosition() const { return mousePosition_; }

    // A recogniser that takes a touch for itself (a drag) keeps it from becoming a tap.
    void ClaimTouch(int fingerId) { claimed_.insert(fingerId); }
    bool IsTouchClaimed(int fingerId) const { return claimed_.count(fingerId) > 0; }

    // Installed by the camera and physics layers; see ScreenRaycaster.
    const RayProvider& rayProvider() const { return rayProvider_; }
    void SetRayProvider(RayProvider provider) { rayProvider_ = std::move(provider); }

  private:
    // What takes one event a frame: a finger id or a key name.
    using Channel = std::variant<int, std::string>;
    // Time, then injection order.
    using Order = std::pair<double, std::uint64_t>;
    struct Release {
        double time;
        Vector2 position;
        int tapCount;
    };

    static Channel ChannelOf(const InputEvent& event);
    void AgeTouches();
    void DeliverDueEvents(double now);
    // After a channel gave an event: its next one becomes due from the next frame, and a
    // channel with none left goes.
    void Requeue(const Channel& channel);
    void ApplyTouch(const InputEvent& event, double now);
    void ApplyKey(const InputEvent& event);
    int TapCountAt(Vector2 position, double now) const;
    Touch* FindTouch(int fingerId);
    bool IsFingerBusy(int fingerId) const;
    void FingerMayBeFree(int fingerId);

    // Each channel's events in order, and each channel's first one: a frame costs what it
    // delivers, however many events wait behind a busy finger or key.
    std::map<Channel, std::map<Order, InputEvent>> channels_;
    std::set<std::pair<Order, Channel>> heads_;
    std::uint64_t injected_ = 0;
    std::vector<Touch> touches_;
    // Where each finger's touch stands in touches_.
    std::map<int, size_t> touchIndex_;
    // Every finger id below it is down or waiting: FreeFingerId searches from here.
    int freeFingerFrom_ = 0;
    std::set<std::string> held_, down_, up_;
    std::set<int> claimed_;
    std::optional<Release> lastRelease_;
    Vector2 mousePosition_{0.f};
    RayProvider rayProvider_;
};

}  // namespace platform
