#pragma once

namespace Vorta {

class SpecialActions;

// What the post-run screens share: the preference that tells a later screen it was reached from
// the level complete window's next button, and the level's finish action that may take the
// chain over. Both answer empty outside a run: no stored value, no gameplay level, no action.
class PostRunChain {
  public:
    PostRunChain() = delete;

    // A string preference: kLevelComplete while the chain runs from the next button, else "".
    static constexpr const char* kPreviousPopUpKey = "PREVIOUS_POPUP";
    static constexpr const char* kLevelComplete = "Level_Complete";

    static bool IsFromLevelComplete();
    static void SetFromLevelComplete();
    static void ClearPreviousPopUp();
    // The finish action of the gameplay mode's level when it exists and is active, else none.
    static SpecialActions* ActiveFinishAction();
};

}  // namespace Vorta
