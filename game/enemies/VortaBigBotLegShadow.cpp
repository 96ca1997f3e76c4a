/*
 * Places the shadow afresh each frame from the bone's position, the recorded start and the offset.
 */
#include "game/enemies/VortaBigBotLegShadow.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBigBotLegShadow, "Vorta.VortaBigBotLegShadow") {
    using Vorta::VortaBigBotLegShadow;
    type.Field("LegBone", &VortaBigBotLegShadow::LegBone);
    type.Field("Offset", &VortaBigBotLegShadow::Offset);
    type.Field("moveX", &VortaBigBotLegShadow::moveX);
    type.Field("moveY", &VortaBigBotLegShadow::moveY);
    type.Field("moveZ", &VortaBigBotLegShadow::moveZ);
}

namespace Vorta {

void VortaBigBotLegShadow::Start() {
    home_ = transform()->position();
}

void VortaBigBotLegShadow::Update() {
    if (!LegBone) return;
    const platform::Vector3 bone = LegBone->position();
    const platform::Vector3 own = home_;
    // The offset counts on all three axes, followed or not. With a start of (1, 0, 40), a bone at
    // z 50 and an offset of (0, 0, 2), the default flags give (1, 0, 52).
    transform()->SetPosition(
        platform::Vector3{moveX ? bone.x : own.x, moveY ? bone.y : own.y, moveZ ? bone.z : own.z} +
        Offset);
}

}  // namespace Vorta
