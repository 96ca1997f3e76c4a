#pragma once

#include "game/progression/MapPlayerIndicatorAvatarDirection.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

// The avatar's picture for one pose.
struct MapPlayerIndicatorAvatarDirectionData {
    MapPlayerIndicatorAvatarDirection Direction = MapPlayerIndicatorAvatarDirection::Right;
    platform::Ref<platform::Sprite> Sprite;
};

}  // namespace Vorta
