/*
 * Registers the animator state listener, taking its field bindings from the inherited
 * DescribeListenerFields.
 */
#include "game/progression/StoryCellAnimationListener.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StoryCellAnimationListener, "Vorta.StoryCellAnimationListener") {
    Vorta::StoryCellAnimationListener::DescribeListenerFields(type);
}
