/*
 * Writes the countdown text for the current event. Start fixes which of the event's two times is
 * the target, and Init then either writes a day count once or starts RunTimer, which rewrites the
 * label until the target is reached. OnEnable calls Init again to resume from the present time. At
 * most one timer should run, so Init stops the old one first.
 */
#include "game/ui/menus/UIHUDEventsCounterController.h"

#include <cstdint>
#include <cstdlib>

#include "game/progression/EventsManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Clock.h"
#include "platform/text/TextFormat.h"

PLATFORM_REGISTER(Vorta::UIHUDEventsCounterController, "Vorta.UIHUDEventsCounterController") {
    using Vorta::UIHUDEventsCounterController;
    type.Field("Counter", &UIHUDEventsCounterController::Counter);
    type.Field("isEventActive", &UIHUDEventsCounterController::isEventActive);
}

namespace Vorta {

using platform::TimeSpan;

namespace {

// Compared with whole days: 2 days 5 hours reads as "2 days", while 1 day 23 hours runs as a timer
// starting from 47 hours.
constexpr int kDaysForTimer = 2;

}  // namespace

void UIHUDEventsCounterController::Start() {
    EventsManager* events = EventsManager::Instance();
    isEventActive = events && events->HasActiveEvent();
    started_ = true;
    Init();
}

void UIHUDEventsCounterController::OnEnable() {
    // An enable that comes before Start is passed over, because isEventActive has not been decided
    // yet.
    if (started_) Init();
}

void UIHUDEventsCounterController::Init() {
    platform::Text* counter = Counter.Get();
    EventsManager* events = EventsManager::Instance();
    if (!counter || !events || !events->CurrentEvent) return;
    // Must precede both branches: a timer left running would overwrite the day count or compete
    // with the new timer.
    StopAllRoutines();
    const platform::DateTime target =
        isEventActive ? events->CurrentEvent->EndTime : events->CurrentEvent->InitTime;
    const TimeSpan span = target - platform::Clock::Now();
    if (span.Days() >= kDaysForTimer) {
        counter->SetText(platform::TextFormat::Format(isEventActive ? COUNTER_FORMAT_ACTIVE_EVENT
                                                                    : COUNTER_FORMAT_COMING_SOON,
                                                      span.Days()) +
                         " days");
        return;
    }
    StartRoutine(RunTimer(target));
}

// A target already passed (by days or by seconds) reads as reached.
platform::Routine UIHUDEventsCounterController::RunTimer(platform::DateTime target) {
    for (;;) {
        // Measured from the clock in each round, so late wake-ups do not add up to an error.
        const TimeSpan span = target - platform::Clock::Now();
        const bool reached = span <= TimeSpan();
        if (platform::Text* counter = Counter.Get())
            counter->SetText((reached ? std::string() : GetTimerText(span)) + Suffix());
        // Tested after the text is written, so the label is left with the suffix alone.
        if (reached) co_return;
        co_await platform::WaitForSeconds{kRefreshSeconds};
    }
}

std::string UIHUDEventsCounterController::GetTimerText(TimeSpan length) {
    // Fractions of a second are dropped, so less than one second gives an empty text. The sign is
    // dropped too.
    const std::int64_t seconds = std::llabs(length.Ticks() / TimeSpan::TicksPerSecond);
    // Hours are not wrapped into days: 100000 seconds give 27 hours, 46 minutes and 40 seconds.
    const int hours = static_cast<int>(seconds / 3600);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int rest = static_cast<int>(seconds % 60);
    if (hours > 0) return platform::TextFormat::Format(TIMER_FORMAT, hours, minutes, rest);
    if (minutes > 0) return platform::TextFormat::Format(MINUTES_FORMAT, minutes, rest);
    // Below a minute the minutes stay as zeros, so 9 seconds read "00:09".
    if (rest > 0) return platform::TextFormat::Format(MINUTES_FORMAT, 0, rest);
    return {};
}

std::string UIHUDEventsCounterController::Suffix() const {
    return isEventActive ? " left" : " to start";
}

}  // namespace Vorta
