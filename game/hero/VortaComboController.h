#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {
class DestructibleObject;
}

namespace Vorta {

// Counts the enemies and objects destroyed or avoided in quick succession: every third in a
// row opens combo time, which lasts until the next one or three seconds without any.
class VortaComboController : public platform::Behaviour {
    PLATFORM_TYPE(VortaComboController, platform::Behaviour)

  public:
    static constexpr float TIME_TO_RESTORE_COMBOS = 3.f;
    static constexpr int COMBO_MOVE_INDEX = 3;

    int ActualComboIndex = 0;
    float ComboTimeCounter = 0.f;
    bool IsComboTime = false;

    // Starts counting afresh when forced.
    virtual void Init(bool forceInit);
    virtual void AddComboMove(PlexaRunnerEngine::DestructibleObject* object);
    virtual void RestoreComboController();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Vorta
