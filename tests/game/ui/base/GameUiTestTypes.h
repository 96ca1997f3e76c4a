/*
 * Provides a window controller whose counters tell tests how often its hooks ran. The initialising
 * and event hooks count without calling the base.
 */
#pragma once

#include <string>
#include <vector>

#include "game/ui/base/UIWindowController.h"

namespace Vorta::testing {

// A window controller that counts what its bases call.
class CountingController : public UIWindowController {
    PLATFORM_TYPE(CountingController, UIWindowController)

    void InitControllers(bool) override { ++initControllers; }
    void BindEvents() override { ++binds; }
    void UnBindEvents() override { ++unbinds; }
    // Counts and then hands over to the base, so the window really opens and the callback still
    // runs.
    void Open(bool instantAction, WindowCallback openedCallback) override {
        ++opens;
        UIWindowController::Open(instantAction, std::move(openedCallback));
    }

    int initControllers = 0;
    int binds = 0;
    int unbinds = 0;
    int opens = 0;
};

}  // namespace Vorta::testing
