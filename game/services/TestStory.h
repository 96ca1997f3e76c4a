#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace Vorta {

// In the editor only (and a debug build): key S shows the story StoryId.
class TestStory : public platform::Behaviour {
    PLATFORM_TYPE(TestStory, platform::Behaviour)

  public:
    bool IsEnabled = true;
    std::string StoryId;

    void Update() override;
};

}  // namespace Vorta
