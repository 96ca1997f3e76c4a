/*
 * Exposes the component's three fields to the type registry and, on Start, subscribes a lambda
 * that drops the language code and calls the virtual OnChangeLanguage, so a subclass's override
 * runs at each notice.
 */
#include "platform/text/LocalizedTextComponent.h"

#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"

PLATFORM_REGISTER(platform::LocalizedTextComponent, "LocalizedTextComponent") {
    type.Field("localizedKey", &platform::LocalizedTextComponent::localizedKey);
    type.Field("ShowTextInUpperCase", &platform::LocalizedTextComponent::ShowTextInUpperCase);
    type.Field("textObject", &platform::LocalizedTextComponent::textObject);
}

namespace platform {

void LocalizedTextComponent::Start() {
    Localization::LanguageChanged().Subscribe(this,
                                              [this](const std::string&) { OnChangeLanguage(); });
}

}  // namespace platform
