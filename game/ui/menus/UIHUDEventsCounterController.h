#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/text/DateTime.h"
#include "platform/text/TimeSpan.h"
#include "platform/ui/Text.h"

namespace Vorta {

// The banner's countdown to the current event's end (active) or start (announced), fixed
// English. Two days or more away it names the days; closer, a timer refreshed every 0.3 s.
// Once the target is reached it reads the suffix alone and stops: time since the target is
// never shown as time left. Without a current event or a text it changes nothing.
class UIHUDEventsCounterController : public platform::Behaviour {
    PLATFORM_TYPE(UIHUDEventsCounterController, platform::Behaviour)

  public:
    static constexpr const char* COUNTER_FORMAT_COMING_SOON = "Event starts in {0}";
    static constexpr const char* COUNTER_FORMAT_ACTIVE_EVENT = "Event ends in {0}";
    static constexpr const char* TIMER_FORMAT = "{0:D2}:{1:D2}:{2:D2}";
    static constexpr const char* MINUTES_FORMAT = "{0:D2}:{1:D2}";
    static constexpr double kRefreshSeconds = 0.3;

    platform::Ref<platform::Text> Counter;
    bool isEventActive = false;

    // Decides once whether the countdown runs to the end or to the start.
    void Start() override;
    // The banner's object going off stops the timer; shown again, it picks up the time.
    void OnEnable() override;
    virtual void Init();
    // Hours (past 24 within the two-day window), minutes and seconds; "" for zero.
    static std::string GetTimerText(platform::TimeSpan length);

  private:
    platform::Routine RunTimer(platform::DateTime target);
    std::string Suffix() const;

    bool started_ = false;
};

}  // namespace Vorta
