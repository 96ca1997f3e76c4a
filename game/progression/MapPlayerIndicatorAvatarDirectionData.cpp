/*
 * Registers by name the pose and the picture that together make one entry of the avatar's
 * Directions list.
 */
#include "game/progression/MapPlayerIndicatorAvatarDirectionData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MapPlayerIndicatorAvatarDirectionData,
                  "Vorta.MapPlayerIndicatorAvatarDirectionData") {
    type.Field("Direction", &Vorta::MapPlayerIndicatorAvatarDirectionData::Direction);
    type.Field("Sprite", &Vorta::MapPlayerIndicatorAvatarDirectionData::Sprite);
}
