/*
 * Gives game code static access to the fog, ambient light and sky held by the running engine's
 * RenderSystem. Getters and setters alike go through State(), which looks the engine up on each
 * call, so a change of engine takes effect at once.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/EnumInfo.h"
#include "platform/render/RenderSystem.h"

namespace platform {
namespace {

// The numbers repeat FogMode's values by hand, so a mode added to the enum must be added here too.
[[maybe_unused]] const bool fogModeRegistered = RegisterEnum<FogMode>(
    "FogMode", {{"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3}});

RenderSettingsState& State() {
    if (RenderSystem* system = RenderSystem::Current()) return system->settings();
    static RenderSettingsState detached;
    // Reset on each call, so a write made without an engine is gone by the next read: SetFog(true)
    // followed by fog() still gives false.
    detached = RenderSettingsState{};
    return detached;
}

}  // namespace

bool RenderSettings::fog() {
    return State().fog;
}
void RenderSettings::SetFog(bool enabled) {
    State().fog = enabled;
}
Color RenderSettings::fogColor() {
    return State().fogColor;
}
void RenderSettings::SetFogColor(Color color) {
    State().fogColor = color;
}
FogMode RenderSettings::fogMode() {
    return State().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    State().fogMode = mode;
}
float RenderSettings::fogDensity() {
    return State().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    State().fogDensity = density;
}
float RenderSettings::fogStartDistance() {
    return State().fogStartDistance;
}
void RenderSettings::SetFogStartDistance(float distance) {
    State().fogStartDistance = distance;
}
float RenderSettings::fogEndDistance() {
    return State().fogEndDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    State().fogEndDistance = distance;
}
Color RenderSettings::ambientLight() {
    return State().ambientLight;
}
void RenderSettings::SetAmbientLight(Color color) {
    State().ambientLight = color;
}
Material* RenderSettings::skybox() {
    return State().skybox.Get();
}
void RenderSettings::SetSkybox(Material* material) {
    State().skybox = material;
}

}  // namespace platform
