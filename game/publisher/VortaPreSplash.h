#pragma once

#include <string>

#include "game/publisher/AndroidPermissions.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/device/VideoPlayer.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// The pre-splash: with a permission component in the scene it starts the game manager and
// the language, waits a second and asks for the storage permission; then (at once without
// one) it plays the two logo videos full screen, each cut short by a touch, and loads the
// ad prompt. A logo clip missing from the resources ends at once, logged by the player.
class VortaPreSplash : public platform::Behaviour {
    PLATFORM_TYPE(VortaPreSplash, platform::Behaviour)

  public:
    static constexpr const char* FIRST_VIDEO = "ZEVivozOvid_768i1024.vu4";
    static constexpr const char* SECOND_VIDEO = "videotest.mp4";
    // Where the logo clips are described, by file name without its extension.
    static constexpr const char* VIDEO_FOLDER = "Videos/";

    platform::Ref<AndroidPermissions> AndroidPermissionsController;

    void Start() override;

  private:
    platform::Routine PreSplash();
    platform::Routine PlayVideo(std::string file);

    platform::Ref<platform::VideoPlayer> player_;
};

}  // namespace Vorta
