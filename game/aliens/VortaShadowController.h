#pragma once

#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Renderer.h"

namespace Vorta {

// A character's blob shadow: laid each frame on the highest surface below that the hero can
// run on, and out of sight over a gap.
class VortaShadowController : public platform::Behaviour {
    PLATFORM_TYPE(VortaShadowController, platform::Behaviour)

  public:
    static constexpr float RAY_LENGTH = 20.f;
    static constexpr float NO_SURFACE_HEIGHT = -10000.f;

    // Placed apart from the controller, which keeps following the character.
    platform::Ref<platform::Renderer> ShadowRenderer;
    platform::Vector3 Offset{1.5f, 0.05f, 1.5f};
    float TargetY = std::numeric_limits<float>::lowest();

    bool IsShowed() const { return isShowed_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Without a renderer nothing changes.
    virtual void ShowShadow(bool show);

  private:
    // The highest runnable surface under the controller; NO_SURFACE_HEIGHT when there is none.
    float FindSurfaceHeight() const;

    bool isShowed_ = false;
};

}  // namespace Vorta
