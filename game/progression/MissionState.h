#pragma once

namespace Vorta {

// A tracker's progress toward its condition's quantity.
class MissionState {
  public:
    int ObjectiveCount = 0;
    int CurrentObjectiveCount = 0;

    virtual ~MissionState() = default;
    virtual bool IsCompleted() const { return GetObjectiveCountLeft() == 0; }
    // Never below 0.
    virtual int GetObjectiveCountLeft() const {
        return CurrentObjectiveCount >= ObjectiveCount ? 0 : ObjectiveCount - CurrentObjectiveCount;
    }
};

}  // namespace Vorta
