/*
 * Remembers the avatar's pose and shows the matching picture from Directions. Changes go through
 * LookAtDirection, which stores the pose before the update reads it; Init takes the same way to
 * show the starting pose.
 */
#include "game/progression/MapPlayerIndicatorAvatar.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MapPlayerIndicatorAvatar, "Vorta.MapPlayerIndicatorAvatar") {
    type.Field("AvatarImage", &Vorta::MapPlayerIndicatorAvatar::AvatarImage);
    type.Field("Directions", &Vorta::MapPlayerIndicatorAvatar::Directions);
}

namespace Vorta {

void MapPlayerIndicatorAvatar::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    IsInitialized = true;
    LookAtDefaultDirection();
}

void MapPlayerIndicatorAvatar::LookAtDirection(MapPlayerIndicatorAvatarDirection direction) {
    CurrentDirection = direction;
    UpdateAvatarToMatchDirection();
}

void MapPlayerIndicatorAvatar::LookAtDefaultDirection() {
    LookAtDirection(MapPlayerIndicatorAvatarDirection::Left);
}

// CurrentDirection holds the new pose even when no entry or image can show it, so another call
// after supplying them brings the picture up to date.
void MapPlayerIndicatorAvatar::UpdateAvatarToMatchDirection() {
    const MapPlayerIndicatorAvatarDirectionData* data = GetDirectionData(CurrentDirection);
    if (data && AvatarImage) AvatarImage->SetSprite(data->Sprite.Get());
}

// The result points into Directions and is valid only until that list changes.
const MapPlayerIndicatorAvatarDirectionData* MapPlayerIndicatorAvatar::GetDirectionData(
    MapPlayerIndicatorAvatarDirection direction) const {
    for (const MapPlayerIndicatorAvatarDirectionData& data : Directions)
        if (data.Direction == direction) return &data;
    return nullptr;
}

}  // namespace Vorta
