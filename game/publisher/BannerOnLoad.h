#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Image.h"

namespace Vorta {

// The banner scene. Without network or without a loaded banner it loads NextScene as soon as
// it is created. Otherwise: its background black for 0.5 s, faded to white over 0.5 s, the
// banner for 5 s, faded back to black over 0.5 s, then NextScene. The banner is hidden when
// the scene goes.
class BannerOnLoad : public platform::Behaviour {
    PLATFORM_TYPE(BannerOnLoad, platform::Behaviour)

  public:
    static constexpr float BLACK_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float BANNER_TIME = 5.f;

    std::string NextScene;
    platform::Ref<platform::Image> backgroundImage;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    // The banner's five seconds, the fade out and the next scene.
    void StartWaiting();

  private:
    platform::Routine ShowScene();
    platform::Routine WaitForBanner();
    platform::Routine Fade(float from, float to);
    void SetBackground(float brightness);
    void LoadNextScene();

    bool leaving_ = false;
};

}  // namespace Vorta
