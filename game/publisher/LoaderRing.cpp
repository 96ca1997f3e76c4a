/*
 * Turns the object each frame by the real time elapsed; at the default -270 degrees per second a
 * full turn takes about 1.33 seconds.
 */
#include "game/publisher/LoaderRing.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::LoaderRing, "Vorta.LoaderRing") {
    type.Field("_rotateSpeed", &Vorta::LoaderRing::_rotateSpeed);
}

namespace Vorta {

void LoaderRing::Update() {
    transform()->Rotate({0.f, 0.f, _rotateSpeed * platform::Time::unscaledDeltaTime()});
}

}  // namespace Vorta
