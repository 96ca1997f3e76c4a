#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/track/SpecialActions.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The gameplay scene's list of the levels' start and finish actions.
class SpecialActionsManager : public PlexaRunnerEngine::Singleton<SpecialActionsManager> {
    PLATFORM_TYPE(SpecialActionsManager, PlexaRunnerEngine::Singleton<SpecialActionsManager>)

  public:
    std::vector<platform::Ref<SpecialActions>> SpecialInitActions;
    std::vector<platform::Ref<SpecialActions>> SpecialFinishActions;

    // The last listed action of that level, or none.
    virtual SpecialActions* GetSpecialInitActionByLevel(const std::string& levelId);
    virtual SpecialActions* GetSpecialFinishActionByLevel(const std::string& levelId);

  private:
    static SpecialActions* LastOfLevel(const std::vector<platform::Ref<SpecialActions>>& actions,
                                       const std::string& levelId);
};

}  // namespace Vorta
