/*
 * Runs a timed banner scene as a chain of routines: ShowScene fades in and starts WaitForBanner,
 * which fades out and leaves. Every way out goes through LoadNextScene, where leaving_ makes sure
 * the scene change is asked for once. The banner itself belongs to the shared ads client; this
 * object only shows and hides it.
 */
#include "game/publisher/BannerOnLoad.h"

#include "game/publisher/DFP.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/Reachability.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"

PLATFORM_REGISTER(Vorta::BannerOnLoad, "Vorta.BannerOnLoad") {
    using B = Vorta::BannerOnLoad;
    type.Field("NextScene", &B::NextScene)
        .Field("backgroundImage", &B::backgroundImage)
        .Method("StartWaiting", &B::StartWaiting);
}

namespace Vorta {

void BannerOnLoad::Awake() {
    const std::shared_ptr<DFP> client = DFP::Instance();
    // The order matters: ShowBanner is not a mere test but shows a loaded banner, and it is not
    // called at all without network.
    if (platform::Reachability::internetReachability() ==
            platform::NetworkReachability::NotReachable ||
        !client->ShowBanner())
        LoadNextScene();
}

void BannerOnLoad::Start() {
    // Awake may already have asked for the next scene; the fade must not begin then.
    if (!leaving_) StartRoutine(ShowScene());
}

void BannerOnLoad::OnDisable() {
    const std::shared_ptr<DFP> client = DFP::Instance();
    client->HideBanner();
}

platform::Routine BannerOnLoad::ShowScene() {
    SetBackground(0.f);
    co_await platform::WaitForSeconds{BLACK_TIME};
    co_await Fade(0.f, 1.f);
    const std::shared_ptr<DFP> client = DFP::Instance();
    // Asked again because a second has passed since Awake, and a new banner request in that time
    // resets the loaded state.
    if (client->ShowBanner())
        StartWaiting();
    else
        LoadNextScene();
}

void BannerOnLoad::StartWaiting() {
    StartRoutine(WaitForBanner());
}

platform::Routine BannerOnLoad::WaitForBanner() {
    co_await platform::WaitForSeconds{BANNER_TIME};
    co_await Fade(1.f, 0.f);
    LoadNextScene();
}

// Each frame the mix at twice the seconds elapsed, then the end colour itself.
platform::Routine BannerOnLoad::Fade(float from, float to) {
    // With frames of 0.2 s the loop draws mixes 0, 0.4 and 0.8, then stops at 0.6 s. The line
    // after the loop is what brings the colour to exactly the end value.
    for (float elapsed = 0.f; elapsed < FADE_TIME; elapsed += platform::Time::deltaTime()) {
        SetBackground(platform::Mathf::Lerp(from, to, elapsed / FADE_TIME));
        co_await platform::NextFrame{};
    }
    SetBackground(to);
}

void BannerOnLoad::SetBackground(float brightness) {
    if (platform::Image* background = backgroundImage.Get())
        background->SetColor({brightness, brightness, brightness, 1.f});
}

void BannerOnLoad::LoadNextScene() {
    if (leaving_) return;
    // Set before anything else, so a second call, for example from another WaitForBanner, returns
    // at once.
    leaving_ = true;
    StopAllRoutines();
    platform::SceneManager::LoadScene(NextScene);
}

}  // namespace Vorta
