/*
 * Registers the window listener by name and takes its field descriptions from the shared listener
 * helper.
 */
#include "game/ui/base/UIWindowControllerAnimationListener.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIWindowControllerAnimationListener,
                  "Vorta.UIWindowControllerAnimationListener") {
    Vorta::UIWindowControllerAnimationListener::DescribeListenerFields(type);
}
