/*
 * Chooses a performance priority from the average of recent frame rates. Init prepares the sample
 * list and sorts the configured ranges; each CheckPerformance call then adds one sample and, once
 * a full window is held, looks up the range containing the average. A different priority is stored
 * and announced through OnChangePriority, which is static and so shared by all checkers. Init must
 * run first, because it also makes the window size positive.
 */
#include "PlexaRunnerEngine/track/PerformanceChecker.h"

#include <algorithm>
#include <numeric>

#include "platform/core/EnumInfo.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PerformanceChecker, "PlexaRunnerEngine.PerformanceChecker") {
    using PlexaRunnerEngine::PerformanceChecker;
    type.Field("MinSamplesToCheckPriority", &PerformanceChecker::MinSamplesToCheckPriority);
    type.Field("DefaultPriority", &PerformanceChecker::DefaultPriority);
    type.Field("ContinuousCheck", &PerformanceChecker::ContinuousCheck);
    type.Field("FPSCounter", &PerformanceChecker::FPSCounter);
    type.Field("Priorities", &PerformanceChecker::Priorities);
    type.Field("IsLogEnabled", &PerformanceChecker::IsLogEnabled);
}

namespace PlexaRunnerEngine {

platform::Event<PerformancePriority> PerformanceChecker::OnChangePriority;

void PerformanceChecker::Init() {
    Log("[PerformanceChecker] Init.");
    if (MinSamplesToCheckPriority <= 0)
        MinSamplesToCheckPriority = DEFAULT_MIN_SAMPLES_TO_CHECK_PRIORITY;
    Samples.emplace();
    // Set directly, so listeners are not told of the starting priority.
    CurrentPriority = DefaultPriority;
    std::stable_sort(Priorities.begin(), Priorities.end(),
                     [](const auto& a, const auto& b) { return a.CompareTo(&b) < 0; });
}

bool PerformanceChecker::CheckPerformance() {
    Log("[PerformanceChecker] Checking Performance");
    TakeSample();
    // A negative count would wrap to a huge size in this cast; Init replaces counts of zero or
    // below.
    const size_t window = size_t(MinSamplesToCheckPriority);
    if (Samples->size() < window) return false;
    const float average = AnalyseSamples();
    PerformancePriority chosen = CurrentPriority;
    for (const PerformancePriorityConfig& config : Priorities) {
        // Both ends are inclusive and the first hit wins, so with ranges 0 to 30 and 30 to 60 an
        // average of 30 goes to whichever sorts first. An average in no range keeps the current
        // priority.
        if (config.FPSRange.x <= average && average <= config.FPSRange.y) {
            chosen = config.Priority;
            break;
        }
    }
    const bool changed = chosen != CurrentPriority;
    if (changed) ChangePriority(chosen);
    // A single check starts over with a full new window. Continuous checking averages again on
    // every call and trims only now and then: with a window of 10, reaching 20 samples drops the
    // oldest 10.
    if (!ContinuousCheck)
        Samples->clear();
    else if (Samples->size() >= 2 * window)
        Samples->erase(Samples->begin(), Samples->end() - std::ptrdiff_t(window));
    return changed;
}

void PerformanceChecker::TakeSample() {
    const float fps = GetCurrentFPS();
    if (!Samples) Samples.emplace();
    if (fps >= 0.f) Samples->push_back(fps);
}

float PerformanceChecker::AnalyseSamples() {
    const size_t window = size_t(std::max(MinSamplesToCheckPriority, 1));
    if (!Samples || Samples->size() < window)
        return Priorities.empty() ? 0.f : Priorities.front().FPSRange.y;
    // Only the newest samples count: with a window of 3, samples 60, 30, 30, 45 average 35.
    const float sum = std::accumulate(Samples->end() - std::ptrdiff_t(window), Samples->end(), 0.f);
    return sum / float(window);
}

float PerformanceChecker::GetCurrentFPS() {
    return FPSCounter ? FPSCounter->FPS : 0.f;
}

void PerformanceChecker::Log(const std::string& message) {
    if (!message.empty()) platform::Log::Info(message);
}

void PerformanceChecker::ChangePriority(PerformancePriority priority) {
    Log("[PerformanceChecker] Changing Priority to " + platform::EnumName(priority));
    // Stored before the event is raised, so a listener that reads CurrentPriority sees the new
    // value.
    CurrentPriority = priority;
    RaiseOnChangePriority(priority);
}

void PerformanceChecker::RaiseOnChangePriority(PerformancePriority priority) {
    if (OnChangePriority.HasListeners()) OnChangePriority.Raise(priority);
}

}  // namespace PlexaRunnerEngine
