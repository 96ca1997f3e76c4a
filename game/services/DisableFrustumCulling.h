#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Keeps a long track object drawn: when enabled, its mesh's box shrinks to a unit box placed
// where the main camera always sees it (at mid-depth of the view in x, past the object's far
// end in z). Without a track-object configuration above it the object's length counts as 0;
// without a main camera or a mesh nothing changes.
class DisableFrustumCulling : public platform::Behaviour {
    PLATFORM_TYPE(DisableFrustumCulling, platform::Behaviour)

  public:
    void OnEnable() override;
};

}  // namespace Vorta
