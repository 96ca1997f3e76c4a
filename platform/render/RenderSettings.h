#pragma once

#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"

namespace platform {

enum class FogMode : int { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's fog, ambient light and sky as one engine holds them (RenderSystem); every
// engine starts from these defaults.
struct RenderSettingsState {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.f};
    Ref<Material> skybox;
};

// Scene-wide render state the game sets and tests read. Without a running engine it reads
// the defaults and ignores changes.
class RenderSettings {
  public:
    RenderSettings() = delete;

    static bool fog();
    static void SetFog(bool enabled);
    static Color fogColor();
    static void SetFogColor(Color color);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color ambientLight();
    static void SetAmbientLight(Color color);
    static Material* skybox();
    static void SetSkybox(Material* material);
};

}  // namespace platform
