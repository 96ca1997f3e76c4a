/*
 * Copies the component's fog values into the engine's global render settings, on enabling and
 * again on start.
 */
#include "PlexaRunnerEngine/core/CameraFog.h"

#include "platform/core/TypeBuilder.h"
#include "platform/render/RenderSettings.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CameraFog, "PlexaRunnerEngine.CameraFog") {
    using PlexaRunnerEngine::CameraFog;
    type.Field("FogEnabled", &CameraFog::FogEnabled);
    type.Field("FogDensity", &CameraFog::FogDensity);
    type.Field("FogColor", &CameraFog::FogColor);
}

namespace PlexaRunnerEngine {

void CameraFog::ApplyFog() const {
    using platform::RenderSettings;
    // With fog off, the mode, density and colour keep the values they had; only the switch below
    // is written.
    if (FogEnabled) {
        RenderSettings::SetFogMode(platform::FogMode::Exponential);
        RenderSettings::SetFogDensity(FogDensity);
        RenderSettings::SetFogColor(FogColor);
    }
    RenderSettings::SetFog(FogEnabled);
}

}  // namespace PlexaRunnerEngine
