#include "game/track/SpecialActions.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActions, "Vorta.SpecialActions") {
    using Vorta::SpecialActions;
    type.Field("ActionId", &SpecialActions::ActionId);
    type.Field("AffectedLevelId", &SpecialActions::AffectedLevelId);
    type.Field("IsActive", &SpecialActions::IsActive);
}
