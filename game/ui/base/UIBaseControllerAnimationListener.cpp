/*
 * Registers the listener by name and takes its field descriptions from the shared listener helper.
 */
#include "game/ui/base/UIBaseControllerAnimationListener.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIBaseControllerAnimationListener,
                  "Vorta.UIBaseControllerAnimationListener") {
    Vorta::UIBaseControllerAnimationListener::DescribeListenerFields(type);
}
