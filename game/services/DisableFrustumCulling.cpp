/*
 * Replaces the bounds of the object's mesh each time the component is enabled. OnEnable works out
 * a world-space centre from the main camera's view and the object's own position and length, then
 * stores it in the object's local space.
 */
#include "game/services/DisableFrustumCulling.h"

#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Vectors.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

PLATFORM_REGISTER(Vorta::DisableFrustumCulling, "Vorta.DisableFrustumCulling") {}

namespace Vorta {

namespace {

// Past the far end of the object, so the box stays ahead of the camera.
constexpr float kAhead = 50.f;

}  // namespace

void DisableFrustumCulling::OnEnable() {
    platform::Camera* camera = platform::Camera::main();
    platform::Renderer* renderer = GetComponent<platform::Renderer>();
    if (!camera || !renderer || !renderer->meshBounds()) return;
    const platform::Transform* view = camera->transform();
    // Halfway between the clip planes, measured from the camera: near 1 and far 101 give 50 + 1 =
    // 51.
    const float depth =
        (camera->farClipPlane() - camera->nearClipPlane()) * 0.5f + camera->nearClipPlane();
    const platform::Vector3 midView =
        view->position() + platform::Normalized(view->forward()) * depth;
    const auto* config = GetComponentInParent<PlexaRunnerEngine::ModuleObjectConfig>();
    const float length = config ? static_cast<float>(config->MinLength) : 0.f;
    const platform::Vector3 own = transform()->position();
    // An object at z = 100 with a MinLength of 20 gets its box at z = 170.
    const platform::Vector3 centre{midView.x, own.y, own.z + length + kAhead};
    // Mesh bounds are local to the object, so the world-space centre has to be converted first.
    renderer->SetMeshBounds({transform()->InverseTransformPoint(centre), platform::Vector3(0.5f)});
}

}  // namespace Vorta
