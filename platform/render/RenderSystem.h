#pragma once

#include "platform/loop/EngineSystem.h"
#include "platform/render/RenderSettings.h"

namespace platform {

// One engine's render state: the scene settings, and the particle systems and trails it
// advances after LateUpdate each frame.
class RenderSystem : public EngineSystem {
  public:
    // The current engine's; null when no engine runs.
    static RenderSystem* Current();

    void OnRender() override;

    RenderSettingsState& settings() { return settings_; }

  private:
    RenderSettingsState settings_;
};

}  // namespace platform
