#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

namespace Vorta {

// The main menu's events banner: shown while the feed's current event is active (with its
// countdown decoration) or announced (with the coming-soon one), hidden otherwise. It looks
// again at its first start and at every feed load; with the configuration absent or events
// switched off it keeps its scene state. Every object is optional.
class UIHUDEventsController : public platform::Behaviour {
    PLATFORM_TYPE(UIHUDEventsController, platform::Behaviour)

  public:
    platform::Ref<platform::GameObject> ParentEvent;
    platform::Ref<platform::GameObject> ComingSoonEventGO;
    platform::Ref<platform::GameObject> EndEventGO;

    void Start() override;
    virtual void Init();
    // Until the next Init: the menu calls it before it opens a section.
    virtual void Hide();
};

}  // namespace Vorta
