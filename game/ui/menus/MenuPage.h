#pragma once

#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

// How a page of the main menu's pager turns in and out: its animator's "In" or "Out" and its
// body shown or hidden. A missing animator or body is skipped.
class MenuPage {
  public:
    MenuPage() = delete;

    static constexpr const char* TRIGGER_IN = "In";
    static constexpr const char* TRIGGER_OUT = "Out";

    // Clears both triggers first, so a pending "Out" cannot follow the "In".
    static void TurnIn(platform::Animator* animator, platform::RectTransform* body);
    static void TurnOut(platform::Animator* animator, platform::RectTransform* body);
};

}  // namespace Vorta
