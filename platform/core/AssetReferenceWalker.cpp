/*
 * Collects every asset reachable from scene objects by walking registered fields. The scene trees
 * are walked first, and each reference found comes back through Remap, which notes new assets and
 * queues them. The queue is then emptied, and walking an asset may add more to it.
 */
#include "platform/core/AssetReferenceWalker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

std::set<const Object*> AssetReferenceWalker::Collect(World& world) {
    AssetReferenceWalker walker;
    // The kept scene is added by hand, beside the list of loaded scenes.
    std::vector<int> scenes{World::kKeptScene};
    for (const SceneRecord* scene : world.LoadedScenes()) scenes.push_back(scene->handle);
    for (int scene : scenes)
        for (GameObject* root : world.RootObjects(scene)) walker.VisitTree(*root);
    while (!walker.toVisit_.empty()) {
        Object* next = walker.toVisit_.back();
        walker.toVisit_.pop_back();
        // A queued game object is a template root, so its whole tree is walked; other assets have
        // only their own fields.
        if (auto* root = dynamic_cast<GameObject*>(next))
            walker.VisitTree(*root);
        else
            walker.VisitFields(*next);
    }
    return std::move(walker.reached_);
}

void AssetReferenceWalker::VisitTree(GameObject& root) {
    root.VisitHierarchy(true, [&](const GameObject& go) {
        for (const auto& component : go.components()) VisitFields(*component);
        return true;
    });
}

// Every registered field hands what it references to Remap, read in place.
void AssetReferenceWalker::VisitFields(Object& object) {
    object.GetType().ForEachField(object, [&](const FieldInfo& field, void* instance) {
        field.visitReferences(instance, *this);
    });
}

Object* AssetReferenceWalker::Remap(Object* original) {
    const TypeInfo& type = original->GetType();
    GameObject* go = nullptr;
    if (type.IsA<GameObject>())
        go = static_cast<GameObject*>(original);
    else if (type.IsA<Component>())
        go = static_cast<Component*>(original)->gameObject();
    // Scene objects are walked anyway; an object inside a template keeps the whole template.
    if (go && !go->IsAsset()) return original;
    Object* asset = go ? go->transform()->root()->gameObject() : original;
    // Only the first sighting is queued, so assets that refer to each other in a circle do not
    // keep the walk going.
    if (reached_.insert(asset).second) toVisit_.push_back(asset);
    // Handing back the same object means the walk asks for no reference to change.
    return original;
}

// The walk reads live references, so there is no JSON value to resolve and assign is not called.
void AssetReferenceWalker::ResolveReference(const nlohmann::json&, const TypeInfo&,
                                            std::function<void(Object*)>) {}

void AssetReferenceWalker::ReportError(const std::string&) {}

}  // namespace platform
