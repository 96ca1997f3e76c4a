/*
 * Keeps a shadow on the ground beneath this object. Enabling and disabling the component switch
 * the shadow renderer. While it is shown, each Update casts a ray straight down, picks the highest
 * surface that can be run on and puts the shadow there, at this object's x and z, shifted by
 * Offset.
 */
#include "game/aliens/VortaShadowController.h"

#include <algorithm>
#include <limits>

#include "PlexaRunnerEngine/hero/CollisionAction.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics.h"

PLATFORM_REGISTER(Vorta::VortaShadowController, "Vorta.VortaShadowController") {
    type.Field("ShadowRenderer", &Vorta::VortaShadowController::ShadowRenderer);
    type.Field("Offset", &Vorta::VortaShadowController::Offset);
}

namespace Vorta {

using PlexaRunnerEngine::CollisionAction;

namespace {

// Run as either the default or the top action is enough; an object without a collision config
// doesn't count as ground.
bool CanRunOn(const PlexaRunnerEngine::ModuleObject& object) {
    const PlexaRunnerEngine::CollisionConfig* config = object.CollisionConfig.Get();
    return config && (config->DefaultCollisionAction == CollisionAction::Run ||
                      config->TopCollisionAction == CollisionAction::Run);
}

}  // namespace

void VortaShadowController::Awake() {
    ShowShadow(true);
}

void VortaShadowController::OnEnable() {
    ShowShadow(true);
}

void VortaShadowController::OnDisable() {
    ShowShadow(false);
}

void VortaShadowController::ShowShadow(bool show) {
    if (!ShadowRenderer) return;
    ShadowRenderer->SetEnabled(show);
    isShowed_ = show;
}

void VortaShadowController::Update() {
    if (!isShowed_ || !ShadowRenderer) return;
    TargetY = FindSurfaceHeight();
    const platform::Vector3 here = transform()->position();
    ShadowRenderer->transform()->SetPosition(platform::Vector3(here.x, TargetY, here.z) + Offset);
}

float VortaShadowController::FindSurfaceHeight() const {
    // lowest() and not min(), which for floats is the smallest positive value and would beat any
    // surface below zero.
    float highest = std::numeric_limits<float>::lowest();
    bool found = false;
    // Every hit is needed, as the nearest may be something that can't be run on. Their order
    // doesn't matter, since the maximum is taken.
    const auto hits =
        platform::Physics::RaycastAll(transform()->position(), platform::Vector3(0.f, -1.f, 0.f),
                                      RAY_LENGTH, platform::Physics::AllLayers);
    for (const platform::RaycastHit& hit : hits) {
        platform::GameObject* object = hit.gameObject();
        // The collider that was hit may sit on a child, so the track object is searched for up the
        // parents.
        const auto* track =
            object ? object->GetComponentInParent<PlexaRunnerEngine::ModuleObject>() : nullptr;
        if (!track || !CanRunOn(*track)) continue;
        // An object without a height class of its own counts at its own height.
        const auto* config = track->Config.Get();
        // An object placed at y 2 and hit at y 3 counts as 3, or as 2 when its MinHeight is
        // negative. Without a config the hit point is used.
        const float height =
            config && config->MinHeight < 0 ? track->transform()->position().y : hit.point.y;
        highest = std::max(highest, height);
        found = true;
    }
    // The flag tells "nothing found" apart from a real height, so the lowest() starting value
    // doesn't reach the shadow's position.
    return found ? highest : NO_SURFACE_HEIGHT;
}

}  // namespace Vorta
