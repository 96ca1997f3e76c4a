#pragma once

namespace Vorta {

class UIHardCoinsController;
class UIWindowController;

// The store asked for from an upgrade window: over a run the store pop-up opens over the windows;
// in the menu the hard-coin counter asks for the menu's Store page and the window closes with the
// queue cleared. A missing counter only closes the window.
class UpgradeStoreRequest {
  public:
    UpgradeStoreRequest() = delete;

    static void Open(UIWindowController& window, UIHardCoinsController* hardCoins);
};

}  // namespace Vorta
