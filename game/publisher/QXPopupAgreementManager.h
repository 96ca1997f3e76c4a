#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// The agreement scene's Accept button. On creation it covers the agreement while the legal
// check runs; with debugData set every start asks for the agreement again. Without a legal
// object in the scene it does nothing (logged by the lookup).
class QXPopupAgreementManager : public platform::Behaviour {
    PLATFORM_TYPE(QXPopupAgreementManager, platform::Behaviour)

  public:
    bool debugData = false;

    void Awake() override;
    void AcceptClicked();
};

}  // namespace Vorta
