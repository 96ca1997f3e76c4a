#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace platform {

// A UI text bound to a key of the localisation tables. Once started it follows every language
// switch by calling OnChangeLanguage; the listener dies with the component. What the text
// shows for a key is the subclass's choice.
class LocalizedTextComponent : public Behaviour {
    PLATFORM_TYPE(LocalizedTextComponent, Behaviour)

  public:
    std::string localizedKey;
    bool ShowTextInUpperCase = false;
    Ref<Text> textObject;

    void Start() override;
    virtual void OnChangeLanguage() {}
};

}  // namespace platform
