#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/ui/AnimatorCallbackReceiver.h"
#include "game/ui/base/IUIController.h"
#include "game/ui/base/UIControllerData.h"

namespace Vorta {

// The base of every UI controller: initialises once (then on demand), offers its first-time
// tutorial, and holds its event subscriptions only while enabled.
class UIBaseController : public PlexaRunnerEngine::AnimatorCallbackReceiver, public IUIController {
    PLATFORM_TYPE(UIBaseController, PlexaRunnerEngine::AnimatorCallbackReceiver)

    // Also the preference key that remembers the tutorial was shown.
    std::string UITutorialsID;

    bool IsInitialized() const { return isInitialized_; }
    const std::shared_ptr<UIControllerData>& Data() const { return data_; }
    void SetData(std::shared_ptr<UIControllerData> data) { data_ = std::move(data); }

    // The first call, and every forced one, initialises the controllers and checks for the
    // tutorial.
    void Init(bool forceLoad) override;
    void OnEnable() override;
    void OnDisable() override;
    void BindEvents() override {}
    void UnBindEvents() override {}
    void PlaySoundEffect(platform::AudioClip* clip) override;
    // Shows the tutorial of UITutorialsID the first time on this installation.
    virtual bool CheckForTutorials();

  private:
    bool isInitialized_ = false;
    std::shared_ptr<UIControllerData> data_;
};

}  // namespace Vorta
