#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/FPSCounter.h"
#include "PlexaRunnerEngine/track/PerformancePriority.h"
#include "PlexaRunnerEngine/track/PerformancePriorityConfig.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

// Samples the frame rate and maps the average of the last samples to a performance priority
// through the configured frame-rate ranges.
class PerformanceChecker : public platform::Behaviour {
    PLATFORM_TYPE(PerformanceChecker, platform::Behaviour)

    static constexpr int DEFAULT_MIN_SAMPLES_TO_CHECK_PRIORITY = 5;
    static platform::Event<PerformancePriority> OnChangePriority;

    // Samples needed before a decision, and the number averaged.
    int MinSamplesToCheckPriority = DEFAULT_MIN_SAMPLES_TO_CHECK_PRIORITY;
    PerformancePriority DefaultPriority = PerformancePriority::Low;
    // A sliding window of samples, else a fresh set after every decision.
    bool ContinuousCheck = true;
    platform::Ref<PlexaRunnerEngine::FPSCounter> FPSCounter;
    std::vector<PerformancePriorityConfig> Priorities;
    bool IsLogEnabled = true;
    PerformancePriority CurrentPriority = PerformancePriority::Low;
    // Oldest first; none until `Init`.
    std::optional<std::vector<float>> Samples;

    virtual void Init();
    // Takes a sample and decides; true when the priority changed.
    virtual bool CheckPerformance();
    virtual void TakeSample();
    virtual float AnalyseSamples();
    virtual float GetCurrentFPS();
    virtual void Log(const std::string& message);

    void ChangePriority(PerformancePriority priority);
    PerformancePriority GetCurrentPriority() const { return CurrentPriority; }
    void RaiseOnChangePriority(PerformancePriority priority);
};

}  // namespace PlexaRunnerEngine
