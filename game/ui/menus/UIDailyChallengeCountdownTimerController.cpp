/*
 * Counts down to the next daily challenge and restarts the challenge when the time runs out. Init
 * decides whether a countdown is due, and RefreshTimer then calls ShowTimeLeft at each interval.
 * The end is noticed inside GetTimerText, so formatting the time has a side effect: it calls
 * Reset, which stops the routine and passes the restart to the manager, the window and the pause
 * widget.
 */
#include "game/ui/menus/UIDailyChallengeCountdownTimerController.h"

#include "game/progression/DailyChallengeManager.h"
#include "game/ui/menus/UIDailyChallengeController.h"
#include "game/ui/menus/UIHUDDailyChallengeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Clock.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TimeSpan.h"

PLATFORM_REGISTER(Vorta::UIDailyChallengeCountdownTimerController,
                  "Vorta.UIDailyChallengeCountdownTimerController") {
    using Vorta::UIDailyChallengeCountdownTimerController;
    type.Field("CounterNextChallenge",
               &UIDailyChallengeCountdownTimerController::CounterNextChallenge);
    type.Field("NextChallengeGO", &UIDailyChallengeCountdownTimerController::NextChallengeGO);
    type.Field("CounterCards", &UIDailyChallengeCountdownTimerController::CounterCards);
    type.Field("uiDailyChallenge", &UIDailyChallengeCountdownTimerController::uiDailyChallenge);
    type.Field("uiHUDDailyChallenge",
               &UIDailyChallengeCountdownTimerController::uiHUDDailyChallenge);
}

namespace Vorta {

void UIDailyChallengeCountdownTimerController::Init() {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    if (!daily) return;
    // A showing again must not add a second refresh.
    StopAllRoutines();
    platform::Text* counter = CounterNextChallenge.Get();
    if (!daily->IsCompleted2()) {
        if (counter) counter->gameObject()->SetActive(false);
        return;
    }
    if (auto* next = NextChallengeGO.Get()) next->SetActive(true);
    if (counter) counter->gameObject()->SetActive(true);
    // Fills the text at once, without waiting for the first refresh interval.
    ShowTimeLeft();
    // A countdown already at its end has restarted the challenge.
    if (daily->IsCompleted2()) StartRoutine(RefreshTimer());
}

platform::Routine UIDailyChallengeCountdownTimerController::RefreshTimer() {
    // The loop has no exit of its own; it ends when Reset or a new Init stops the routines.
    for (;;) {
        co_await platform::WaitForSeconds{kRefreshSeconds};
        ShowTimeLeft();
    }
}

// Leading units that are zero are dropped: 90061 seconds read "01:01:01:01", 3725 read "01:02:05"
// and 65 read "01:05". When no unit is above zero, which includes a time already past, the
// challenge is reset.
std::string UIDailyChallengeCountdownTimerController::GetTimerText(double seconds) {
    const platform::TimeSpan left = platform::TimeSpan::FromSeconds(seconds);
    if (left.Days() > 0)
        return platform::TextFormat::Format(DAYS_FORMAT, left.Days(), left.Hours(), left.Minutes(),
                                            left.Seconds());
    if (left.Hours() > 0)
        return platform::TextFormat::Format(TIMER_FORMAT, left.Hours(), left.Minutes(),
                                            left.Seconds());
    if (left.Minutes() > 0)
        return platform::TextFormat::Format(HOURS_FORMAT, left.Minutes(), left.Seconds());
    // The minutes are written as a fixed 0, so nine seconds read "00:09". Despite its name,
    // HOURS_FORMAT holds two fields and serves minutes and seconds.
    if (left.Seconds() > 0) return platform::TextFormat::Format(HOURS_FORMAT, 0, left.Seconds());
    Reset();
    return {};
}

void UIDailyChallengeCountdownTimerController::Reset() {
    StopAllRoutines();
    if (auto* next = NextChallengeGO.Get()) next->SetActive(false);
    if (auto* counter = CounterNextChallenge.Get()) counter->SetText("");
    if (auto* window = uiDailyChallenge.Get()) window->ResetPrizesCard();
    if (auto* cards = CounterCards.Get()) cards->SetActive(true);
    if (DailyChallengeManager* daily = DailyChallengeManager::Instance()) daily->Reset();
    // Comes after the manager's reset, so the widget is set up from the restarted challenge.
    if (auto* pauseWidget = uiHUDDailyChallenge.Get()) pauseWidget->InitControllers(false);
}

double UIDailyChallengeCountdownTimerController::SecondsLeft() {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    return daily ? (daily->NextChallenge - platform::Clock::Now()).TotalSeconds() : 0.0;
}

void UIDailyChallengeCountdownTimerController::ShowTimeLeft() {
    // Worked out even without a counter, since this call is what detects the end of the countdown.
    const std::string text = GetTimerText(SecondsLeft());
    if (auto* counter = CounterNextChallenge.Get()) counter->SetText(text);
}

}  // namespace Vorta
