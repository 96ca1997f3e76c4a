#pragma once

#include <memory>

#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "game/progression/MissionState.h"
#include "platform/core/Behaviour.h"
#include "platform/loop/Event.h"

namespace Vorta {

// Base of the trackers that count one win condition of the level during a run. A tracker
// listens only while it is active and its condition is valid for it.
class MissionController : public platform::Behaviour {
    PLATFORM_TYPE(MissionController, platform::Behaviour)

    static platform::Event<MissionController*> OnMissionUpdated;
    static platform::Event<MissionController*> OnMissionCompleted;

    // The level record's own entry.
    std::shared_ptr<PlexaRunnerEngine::WinConditionData> MissionData;
    // None while the condition is not valid for this tracker.
    std::unique_ptr<Vorta::MissionState> MissionState;
    bool IsInitialized = false;

    // Activates the tracker once the condition is set, so that its listeners bind.
    virtual void Init(std::shared_ptr<PlexaRunnerEngine::WinConditionData> missionData,
                      bool forceInit);
    void OnEnable() override;
    void OnDisable() override;
    virtual void BindEvents() = 0;
    virtual void UnBindEvents() = 0;
    virtual bool IsValidMissionType(int missionType) = 0;
    virtual void UpdateMissionState() = 0;
    virtual void LoadControllerWithMissionData() {}
    virtual void LoadMissionState();
    virtual void InitMissionStateWithMissionData(
        const PlexaRunnerEngine::WinConditionData& missionData);
    virtual bool IsValidMissionData(const PlexaRunnerEngine::WinConditionData* missionData);
    virtual void ActivateObject(bool activate);
    virtual bool IsCompleted();
    virtual void CheckMissionState();
    virtual void RaiseOnMissionCompleted();
    virtual void RaiseOnMissionUpdated();

  protected:
    // To the nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
    static int RoundHalfToEven(float value);
};

}  // namespace Vorta
