#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
}

namespace Vorta {

class UIDailyChallengeController;
class UIHUDDailyChallengeController;

// The countdown to the next daily challenge, shown once every prize of the current one is
// claimed and refreshed every 0.3 s while its object is active. When the time is reached it
// restarts the challenge: the countdown hides, the card counter returns, and the linked window
// and pause-window widget show the new challenge. Every field is optional.
class UIDailyChallengeCountdownTimerController : public platform::Behaviour {
    PLATFORM_TYPE(UIDailyChallengeCountdownTimerController, platform::Behaviour)

  public:
    static constexpr const char* TIMER_FORMAT = "{0:D2}:{1:D2}:{2:D2}";
    static constexpr const char* DAYS_FORMAT = "{0:D2}:{1:D2}:{2:D2}:{3:D2}";
    static constexpr const char* HOURS_FORMAT = "{0:D2}:{1:D2}";
    static constexpr const char* MINUTES_FORMAT = "{0:D2}";
    static constexpr const char* ITEMS_COUNTER = "{0}/{1}";
    static constexpr double kRefreshSeconds = 0.3;

    platform::Ref<platform::Text> CounterNextChallenge;
    platform::Ref<platform::GameObject> NextChallengeGO;
    platform::Ref<platform::GameObject> CounterCards;
    platform::Ref<UIDailyChallengeController> uiDailyChallenge;
    platform::Ref<UIHUDDailyChallengeController> uiHUDDailyChallenge;

    // Nothing without the daily challenge's manager.
    virtual void Init();
    // The time left in the widest unit it needs; at or below zero seconds, Reset and "".
    virtual std::string GetTimerText(double seconds);
    virtual void Reset();
    platform::Routine RefreshTimer();

  private:
    // Seconds from now to the next challenge; 0 without the manager.
    static double SecondsLeft();
    void ShowTimeLeft();
};

}  // namespace Vorta
