/*
 * Registers the window animation listener under its type name, with the fields
 * DescribeListenerFields supplies.
 */
#include "game/ui/base/UIWindowManagerAnimationListener.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIWindowManagerAnimationListener,
                  "Vorta.UIWindowManagerAnimationListener") {
    Vorta::UIWindowManagerAnimationListener::DescribeListenerFields(type);
}
