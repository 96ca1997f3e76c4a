/*
 * Collects the graphics of one canvas that lie under a screen point. Raycast first checks that the
 * canvas can take touches, then lets IsBlockedBySceneAt veto the whole canvas, and only then walks
 * the root canvas's tree. Results are appended, so hits already in the vector stay there.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {

[[maybe_unused]] const bool blockingRegistered = RegisterEnum<GraphicRaycaster::BlockingObjects>(
    "GraphicRaycaster.BlockingObjects", {{"None", 0}, {"TwoD", 1}, {"ThreeD", 2}, {"All", 3}});

}  // namespace

template <>
void UiFields::Describe(TypeBuilder<GraphicRaycaster>& type) {
    type.Field("blockingObjects", &GraphicRaycaster::blockingObjects_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::GraphicRaycaster, "GraphicRaycaster") {
    platform::UiFields::Describe(type);
}

namespace platform {

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    const Canvas* own = canvas();
    // The canvas must sit on this same object, since canvas() does not search the parents; without
    // one, nothing is reported.
    if (!isActiveAndEnabled() || !own || !own->isActiveAndEnabled() || !own->IsRendered()) return;
    if (IsBlockedBySceneAt(screenPoint, *own)) return;
    const Canvas* root = own->rootCanvas();
    const float distance = root->rendersAsOverlay() ? 0.f : root->planeDistance();
    // Depth counts every graphic of the root canvas's tree in draw order (parents before
    // children, siblings in order), so nested canvases sort with their root.
    int depth = 0;
    root->gameObject()->VisitHierarchy(false, [&](const GameObject& object) {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            // Numbered before the filter, so graphics that are missed or belong to another canvas
            // still use up a depth. With A on the root, B on a nested canvas and C after it, B is
            // reported with depth 1 by the nested canvas's raycaster.
            const int drawn = depth++;
            if (graphic->canvas() != own || !graphic->Raycast(screenPoint)) continue;
            results.push_back(
                RaycastResult{Ref<GameObject>(graphic->gameObject()),
                              Ref<GraphicRaycaster>(const_cast<GraphicRaycaster*>(this)),
                              screenPoint, drawn, root->sortingOrder(), distance});
        }
        return true;
    });
}

bool GraphicRaycaster::IsBlockedBySceneAt(Vector2 screenPoint, const Canvas& canvas) const {
    const Canvas* root = canvas.rootCanvas();
    const Camera* camera = root->rendersAsOverlay() ? nullptr : root->worldCamera();
    const bool threeD =
        blockingObjects_ == BlockingObjects::ThreeD || blockingObjects_ == BlockingObjects::All;
    // Overlays have no camera here, so they are never blocked, whatever blockingObjects_ says.
    if (!threeD || !camera) return false;
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint, 0.f));
    return Physics::Raycast(ray.origin, ray.direction, root->planeDistance(), Physics::AllLayers);
}

}  // namespace platform
