#pragma once

#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyDetectorsData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class EnemyController;
class PlayerController;

// Wakes its enemy by distance: each armed entry whose distance ahead of the hero is reached
// changes the enemy to the entry's state.
class EnemyDetectors : public platform::Behaviour {
    PLATFORM_TYPE(EnemyDetectors, platform::Behaviour)

  public:
    platform::Ref<EnemyController> Enemy;
    platform::Ref<PlayerController> Player;
    // Tested in this order every frame.
    std::vector<EnemyDetectorsData> DetectorsData;

    virtual void Init();
    void OnEnable() override { Init(); }
    void OnDisable() override {}
    // The enemy stands ahead of the hero, by at most the entry's distance.
    virtual bool IsOnRange(const EnemyDetectorsData& data);
    virtual PlayerController* GetPlayerController();
    virtual void CheckPlayerPosition();
    virtual void RestoreDetectorsData();
    virtual void AddNewDetector(const EnemyDetectorsData& detectorData);
    virtual void CallEnemyAction(int state);
    virtual void ActivateAllStatesDetectors();
    void Update() override { CheckPlayerPosition(); }

  protected:
    void ArmAll();
};

}  // namespace PlexaRunnerEngine
