/*
 * Covers the agreement on waking and records the player's acceptance on a click. QXPopup's check
 * later removes the cover or leaves the scene. Accepting stores the flag and the dates, then loads
 * the scene named by the QXPopup object.
 */
#include "game/publisher/QXPopupAgreementManager.h"

#include "game/publisher/QXPopup.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::QXPopupAgreementManager, "Vorta.QXPopupAgreementManager") {
    type.Field("debugData", &Vorta::QXPopupAgreementManager::debugData)
        .Method("AcceptClicked", &Vorta::QXPopupAgreementManager::AcceptClicked);
}

namespace Vorta {

void QXPopupAgreementManager::Awake() {
    if (debugData) platform::Prefs::SetInt(QXPopup::AGREEMENT_ACCEPTED_PREF, 0);
    if (QXPopup* popup = QXPopup::Instance()) popup->ShowLoadingScreen(true);
}

void QXPopupAgreementManager::AcceptClicked() {
    // Written before the lookup, so the flag is stored even without a legal object; the dates and
    // the scene change need one.
    platform::Prefs::SetInt(QXPopup::AGREEMENT_ACCEPTED_PREF, 1);
    QXPopup* popup = QXPopup::Instance();
    if (!popup) return;
    popup->CacheDates();
    platform::SceneManager::LoadScene(popup->nextSceneName);
}

}  // namespace Vorta
