#pragma once

#include <climits>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/LODConfig.h"
#include "PlexaRunnerEngine/track/PerformancePriority.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

// A scene object with distance bands, each showing one child. It registers with the LOD
// manager while enabled and switches itself off when its priority is below the current one.
class LODElement : public platform::Behaviour {
    PLATFORM_TYPE(LODElement, platform::Behaviour)

    static platform::Event<LODElement*> OnLODElementEnabled;
    static platform::Event<LODElement*> OnLODElementDisabled;

    std::string Id;
    PerformancePriority Priority = PerformancePriority::Low;
    std::vector<platform::Ref<LODConfig>> LODConfigs;
    // The band shown; -1 for none.
    int CurrentLODIndex = INT_MIN;

    virtual void Init();
    void Awake() override { BindEvents(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Destroy(); }
    virtual void Destroy() { UnBindEvents(); }
    // By distance to the camera, nearest first; 1 for no other element.
    virtual int CompareTo(const LODElement* other) const;
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    virtual void HandleOnChangePriority(PerformancePriority priority) { ApplyPriority(priority); }
    virtual PerformancePriority GetPriority() const { return Priority; }
    // Active while its own priority is at least `current`.
    virtual void ApplyPriority(PerformancePriority current);
    // Shows the band for the current distance; true when the band changed.
    virtual bool ApplyCorrectLOD();
    virtual void ApplyLOD(int index);
    virtual void ApplyCurrentLOD();
    virtual void UpdateLODIndex(int index) { CurrentLODIndex = index; }
    // The first band whose `MaxDistance` lies beyond the distance; -1 beyond every band.
    virtual int GetCorrectLODIndex() const;
    virtual float GetDistanceToCamera() const;
};

}  // namespace PlexaRunnerEngine
