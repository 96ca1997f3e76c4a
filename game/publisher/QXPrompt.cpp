/*
 * Shows a timed notice and then loads the next scene. Start launches a chain of waits that ends in
 * LoadNextScene, and the skip button leads to the same method. The _loadingNextScene flag is
 * shared by both ways out and lets only the first through.
 */
#include "game/publisher/QXPrompt.h"

#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::QXPrompt, "Vorta.QXPrompt") {
    using P = Vorta::QXPrompt;
    type.Field("_skipButton", &P::_skipButton)
        .Field("backgroundImage", &P::backgroundImage)
        .Field("waitTime", &P::waitTime)
        .Field("nextScene", &P::nextScene)
        .Method("Skip", &P::Skip)
        .Method("LoadNextScene", &P::LoadNextScene);
}

namespace Vorta {

void QXPrompt::Start() {
    _loadingNextScene = false;
    if (platform::Button* skip = _skipButton.Get())
        skip->onClick().AddListener(this, &QXPrompt::LoadNextScene);
    Blacken();
    StartRoutine(ShowPrompt());
}

platform::Routine QXPrompt::ShowPrompt() {
    // The fixed waits are this half second, a counted half second and another counted one after
    // waitTime: with waitTime at 3, the notice stays for at least 4.5 seconds.
    co_await platform::WaitForSeconds{COUNTED_TIME};
    co_await CountFrameTime();
    StartRoutine(WaitSecsForPrompt(waitTime));
}

platform::Routine QXPrompt::WaitSecsForPrompt(float waitForXSecs) {
    co_await platform::WaitForSeconds{waitForXSecs};
    co_await CountFrameTime();
    LoadNextScene();
}

platform::Routine QXPrompt::CountFrameTime() {
    // Frame times are added until the sum reaches the limit, so it can overshoot by part of a
    // frame: frames of 0.2 seconds give 0.2, 0.4, 0.6 and end after three.
    for (float counted = 0.f; counted < COUNTED_TIME;) {
        co_await platform::NextFrame{};
        counted += platform::Time::deltaTime();
    }
}

void QXPrompt::Skip() {
    LoadNextScene();
}

void QXPrompt::LoadNextScene() {
    if (_loadingNextScene) return;
    Blacken();
    // Set before the load is requested, so a second press or a wait ending in the meantime returns
    // at the top.
    _loadingNextScene = true;
    // After a skip the timed waits are still pending; they have no more work once the scene is
    // changing.
    StopAllRoutines();
    if (platform::Button* skip = _skipButton.Get()) skip->onClick().RemoveAllListeners();
    platform::SceneManager::LoadScene(nextScene);
}

void QXPrompt::Blacken() {
    if (platform::Image* background = backgroundImage.Get())
        background->SetColor({0.f, 0.f, 0.f, 1.f});
}

}  // namespace Vorta
