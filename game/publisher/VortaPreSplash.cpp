/*
 * Runs the opening sequence as one routine, each step waiting for the one before. Start finds the
 * permission component if the scene did not set it, and PreSplash then does the optional set-up,
 * plays both videos through PlayVideo and loads the ad prompt. The video player is created on
 * first use and shared by the two clips.
 */
#include "game/publisher/VortaPreSplash.h"

#include "game/flow/SceneEnum.h"
#include "game/flow/VortaGameManager.h"
#include "game/services/VortaLanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/device/VideoClip.h"

PLATFORM_REGISTER(Vorta::VortaPreSplash, "Vorta.VortaPreSplash") {
    type.Field("AndroidPermissionsController",
               &Vorta::VortaPreSplash::AndroidPermissionsController);
}

namespace Vorta {

void VortaPreSplash::Start() {
    // A reference set in the scene wins; the search may still find nothing, and PreSplash then
    // skips the whole permission step.
    if (!AndroidPermissionsController)
        AndroidPermissionsController =
            platform::World::Current().FindObjectOfType<AndroidPermissions>();
    StartRoutine(PreSplash());
}

platform::Routine VortaPreSplash::PreSplash() {
    if (AndroidPermissions* permissions = AndroidPermissionsController.Get()) {
        VortaGameManager* game = platform::Require(VortaGameManager::Instance());
        // The game manager is initialised before its language manager is fetched and initialised.
        game->Init(true);
        platform::Require(game->LanguageManager())->Init(true);
        co_await platform::WaitForSeconds{1.f};
        // Waiting on the started routine holds back the first video until the permission routine
        // has finished.
        co_await permissions->StartRoutine(permissions->StartAndroidPermissionsRoutine(false));
    }
    co_await PlayVideo(FIRST_VIDEO);
    co_await platform::EndOfFrame{};
    co_await platform::WaitForSeconds{2.f};
    co_await PlayVideo(SECOND_VIDEO);
    co_await platform::EndOfFrame{};
    co_await platform::WaitForSeconds{1.f};
    // Both clips have finished by now, so what they alone used can be released before the next
    // scene loads.
    platform::Resources::UnloadUnusedAssets();
    co_await platform::EndOfFrame{};
    platform::SceneManager::LoadScene(static_cast<int>(SceneEnum::QXAdPrompt));
    co_await platform::NextFrame{};
}

// Full screen on black, fitted with its aspect kept; a touch ends it.
platform::Routine VortaPreSplash::PlayVideo(std::string file) {
    // The second call finds the player added by the first and only changes its clip and file.
    if (!player_) player_ = gameObject()->AddComponent<platform::VideoPlayer>();
    platform::VideoPlayer* player = player_.Get();
    // The extension is cut at the last dot: "videotest.mp4" becomes "Videos/videotest". A name
    // without a dot would be used whole.
    player->clip = platform::Resources::Load<platform::VideoClip>(VIDEO_FOLDER +
                                                                  file.substr(0, file.rfind('.')));
    player->url = file;
    player->skipOnTouch = true;
    // The loop below tests the reference again on each frame, so the wait also ends if the player
    // is destroyed while playing.
    player->Play();
    while (player_ && player_->isPlaying()) co_await platform::NextFrame{};
}

}  // namespace Vorta
