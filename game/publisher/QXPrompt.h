#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Vorta {

// The ad-prompt scene: a notice on black, shown for at least a second and a half plus
// waitTime seconds, or until the skip button is pressed; then the scene named nextScene
// loads, exactly once whichever comes first.
class QXPrompt : public platform::Behaviour {
    PLATFORM_TYPE(QXPrompt, platform::Behaviour)

  public:
    // Seconds of frame time each of the two counted stretches adds up to.
    static constexpr float COUNTED_TIME = 0.5f;

    platform::Ref<platform::Button> _skipButton;
    platform::Ref<platform::Image> backgroundImage;
    float waitTime = 0.f;
    std::string nextScene;

    bool _loadingNextScene = false;

    void Start() override;
    void Skip();
    void LoadNextScene();
    platform::Routine WaitSecsForPrompt(float waitForXSecs);

  private:
    platform::Routine ShowPrompt();
    // Waits frames until their frame times add up to COUNTED_TIME.
    static platform::Routine CountFrameTime();
    void Blacken();
};

}  // namespace Vorta
