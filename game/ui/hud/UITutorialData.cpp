/*
 * Registers the fields of a tutorial registry row under their names; a field added to the struct
 * needs its own line here to be registered.
 */
#include "game/ui/hud/UITutorialData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialData, "Vorta.UITutorialData") {
    using Vorta::UITutorialData;
    type.Field("TutorialId", &UITutorialData::TutorialId);
    type.Field("Index", &UITutorialData::Index);
    type.Field("TextId", &UITutorialData::TextId);
    type.Field("MinLevelToShow", &UITutorialData::MinLevelToShow);
    type.Field("MaxLevelToShow", &UITutorialData::MaxLevelToShow);
    type.Field("TutorialPath", &UITutorialData::TutorialPath);
}
