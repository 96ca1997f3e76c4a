#pragma once

#include <string>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Vorta {

// The full-screen window shown while the loading manager switches scenes; it outlives the
// scenes it covers.
class UILoadingScreenController : public UIWindowController {
    PLATFORM_TYPE(UILoadingScreenController, UIWindowController)

    // The "Out" animation is given this long before the screen goes.
    static constexpr float HIDE_DELAY = 1.f;

    std::string LOADING_TEXT_PATH = "UI/Loading Texts/LoadingText";
    std::string LOADING_TEXT_DEFAULT_PATH = "UI/Loading Texts/LoadingText";
    platform::Ref<platform::Image> LoadingTextImage;

    void Init(bool forceLoad) override;
    void InitControllers(bool) override {}
    // Switches the animator off as well.
    void Hide() override;
    virtual void StartLoading();
    virtual void Stop();
    // Only logs: nothing on the screen shows the progress.
    virtual void UpdateLoadingState(float progress);
};

}  // namespace Vorta
