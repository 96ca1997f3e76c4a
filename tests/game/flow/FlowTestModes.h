#pragma once

#include <string>

#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaMenuGameMode.h"

namespace Vorta::testing {

// A menu mode that starts only through a mode change and reports its start when told, as the
// real one does at the end of its start-up chain.
class MenuDouble : public Vorta::VortaMenuGameMode {
    PLATFORM_TYPE(MenuDouble, Vorta::VortaMenuGameMode)

    void Awake() override {}
    void StartGameMode() override;

    int starts = 0;
    double startedAt = -1.0;
};

// A run that applies the hand-over and reports its start at once.
class RunDouble : public Vorta::VortaGameplayGameMode {
    PLATFORM_TYPE(RunDouble, Vorta::VortaGameplayGameMode)

    void Awake() override {}
    void StartGameMode() override;

    int starts = 0;
};

}  // namespace Vorta::testing
