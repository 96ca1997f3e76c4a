#pragma once

#include <vector>

#include "game/progression/MapPlayerIndicatorAvatarDirection.h"
#include "game/progression/MapPlayerIndicatorAvatarDirectionData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Vorta {

// The player's figure on the map, turned to one of its poses. A pose without a picture, or an
// avatar without an image, leaves the picture as it is.
class MapPlayerIndicatorAvatar : public platform::Behaviour {
    PLATFORM_TYPE(MapPlayerIndicatorAvatar, platform::Behaviour)

  public:
    platform::Ref<platform::Image> AvatarImage;
    std::vector<MapPlayerIndicatorAvatarDirectionData> Directions;

    bool IsInitialized = false;
    MapPlayerIndicatorAvatarDirection CurrentDirection = MapPlayerIndicatorAvatarDirection::Left;

    // Once, or again when forced: faces left.
    virtual void Init(bool forceInit);
    void LookAtDirection(MapPlayerIndicatorAvatarDirection direction);
    void LookAtDefaultDirection();
    void UpdateAvatarToMatchDirection();
    // The first entry for the pose; none when there is none.
    const MapPlayerIndicatorAvatarDirectionData* GetDirectionData(
        MapPlayerIndicatorAvatarDirection direction) const;
};

}  // namespace Vorta
