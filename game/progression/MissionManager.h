#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "game/progression/MissionController.h"
#include "game/progression/MissionControllerFactory.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The run's level missions: one tracker per win condition of the level, relayed to the HUD.
class MissionManager : public platform::Behaviour {
    PLATFORM_TYPE(MissionManager, platform::Behaviour)

    static platform::Event<> OnAllMissionsCompleted;
    static platform::Event<MissionController*> OnMissionCompleted;
    static platform::Event<MissionController*> OnMissionUpdated;

    platform::Ref<Vorta::MissionControllerFactory> MissionControllerFactory;
    // In the order of the level's win conditions.
    std::vector<platform::Ref<MissionController>> MissionControllers;
    std::vector<std::shared_ptr<PlexaRunnerEngine::WinConditionData>> LevelWinConditions;
    bool IsInitialized = false;

    // Once, or again when forced: no trackers, no conditions.
    virtual void Init(bool forceInit);
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents();
    virtual void UnBindEvents();
    // A level the catalogue lacks, or one without conditions, keeps the current conditions.
    virtual void LoadMissions(const std::string& levelId);
    // True with no trackers.
    virtual bool AreAllMissionsCompleted();
    // The first tracker of the same kind and quantity.
    virtual MissionController* GetMissionControllerByType(
        const PlexaRunnerEngine::WinConditionData* missionData);
    // A level with fewer than three conditions counts each missing one as completed.
    virtual int GetCurrentMissionsCompleted();
    virtual void InstantiateMissionControllers();
    virtual void ClearMissionControllers();
    virtual void HandleOnMissionCompleted(MissionController* controller);
    virtual void HandleOnMissionUpdated(MissionController* controller);
    virtual void CheckMissions();
};

}  // namespace Vorta
