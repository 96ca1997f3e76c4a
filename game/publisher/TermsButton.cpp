/*
 * Opens the terms of use when its button is pressed. Start connects the click to OpenTermsOfUse,
 * which passes it to the WebViewModalPresenter on the same object as QXPopup.
 */
#include "game/publisher/TermsButton.h"

#include "game/publisher/QXPopup.h"
#include "game/publisher/WebViewModalPresenter.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

PLATFORM_REGISTER(Vorta::TermsButton, "Vorta.TermsButton") {
    type.Method("OpenTermsOfUse", &Vorta::TermsButton::OpenTermsOfUse);
}

namespace Vorta {

void TermsButton::Start() {
    // Without a button on this object nothing is connected, but OpenTermsOfUse can still be called
    // by its registered name.
    if (auto* button = GetComponent<platform::Button>())
        button->onClick().AddListener(this, &TermsButton::OpenTermsOfUse);
}

void TermsButton::OpenTermsOfUse() {
    QXPopup* popup = QXPopup::Instance();
    // A missing popup and a popup without a presenter both end as null, so one check covers the
    // two cases.
    auto* presenter = popup ? popup->GetComponent<WebViewModalPresenter>() : nullptr;
    if (!presenter) {
        platform::Log::Error("[TermsButton] no legal object to open the terms of use with");
        return;
    }
    presenter->TermsOfUseClicked();
}

}  // namespace Vorta
