/*
 * Registers a portrait row's character id and picture choice as named fields.
 */
#include "game/ui/hud/PortraitData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::PortraitData, "Vorta.PortraitData") {
    type.Field("CharacterId", &Vorta::PortraitData::CharacterId);
    type.Field("AvatarType", &Vorta::PortraitData::AvatarType);
}
