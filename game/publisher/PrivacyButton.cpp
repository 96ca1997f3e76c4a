/*
 * Binds a button's click to the privacy policy, looking up the popup and its presenter at each
 * click and not once at start, so the legal object may appear later than the button.
 */
#include "game/publisher/PrivacyButton.h"

#include "game/publisher/QXPopup.h"
#include "game/publisher/WebViewModalPresenter.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

PLATFORM_REGISTER(Vorta::PrivacyButton, "Vorta.PrivacyButton") {
    type.Method("OpenPrivacyPolicy", &Vorta::PrivacyButton::OpenPrivacyPolicy);
}

namespace Vorta {

void PrivacyButton::Start() {
    if (auto* button = GetComponent<platform::Button>())
        button->onClick().AddListener(this, &PrivacyButton::OpenPrivacyPolicy);
}

void PrivacyButton::OpenPrivacyPolicy() {
    QXPopup* popup = QXPopup::Instance();
    auto* presenter = popup ? popup->GetComponent<WebViewModalPresenter>() : nullptr;
    // Covers both a missing popup and a popup object that carries no presenter.
    if (!presenter) {
        platform::Log::Error("[PrivacyButton] no legal object to open the privacy policy with");
        return;
    }
    presenter->PrivacyClicked();
}

}  // namespace Vorta
