#pragma once

#include "platform/audio/AudioClip.h"

namespace Vorta {

// What every UI controller offers its parents.
class IUIController {
  public:
    virtual ~IUIController() = default;
    virtual void Init(bool forceLoad) = 0;
    virtual void InitControllers(bool forceLoad) = 0;
    virtual void BindEvents() = 0;
    virtual void UnBindEvents() = 0;
    virtual void PlaySoundEffect(platform::AudioClip* clip) = 0;
};

}  // namespace Vorta
