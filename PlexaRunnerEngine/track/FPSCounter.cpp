/*
 * Smooths the frame time on every update and derives the rate from it in the GUI pass, where the
 * label is drawn too. The rate is refreshed even while the label is hidden.
 */
#include "PlexaRunnerEngine/track/FPSCounter.h"

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Gui.h"
#include "platform/loop/Time.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Screen.h"

PLATFORM_REGISTER(PlexaRunnerEngine::FPSCounter, "PlexaRunnerEngine.FPSCounter") {
    type.Field("ShowCounter", &PlexaRunnerEngine::FPSCounter::ShowCounter);
}

namespace PlexaRunnerEngine {

void FPSCounter::Update() {
    // Moves a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s. Unscaled time keeps the rate independent of the game's time scale.
    deltaTime += (platform::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSCounter::OnGUI() {
    // Before the first measured frame there is no rate to speak of.
    FPS = deltaTime > 0.f ? 1.f / deltaTime : 0.f;
    if (!ShowCounter) return;
    const float height = float(platform::Screen::height()) * 0.02f;
    platform::Gui::Label(platform::Rect{0.f, 0.f, float(platform::Screen::width()), height},
                         platform::TextFormat::Format("{0:0.0} ms ({1:0.} fps) - Orientation {2}",
                                                      deltaTime * 1000.f, FPS, ""));
}

}  // namespace PlexaRunnerEngine
