#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Opens the privacy policy from a button on its object, in any scene: the button's click is bound
// when the component starts. Without a legal object in memory a click logs and does nothing.
class PrivacyButton : public platform::Behaviour {
    PLATFORM_TYPE(PrivacyButton, platform::Behaviour)

  public:
    void Start() override;
    void OpenPrivacyPolicy();
};

}  // namespace Vorta
