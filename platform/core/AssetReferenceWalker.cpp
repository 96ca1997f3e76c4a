#include "platform/core/AssetReferenceWalker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

std::set<const Object*> AssetReferenceWalker::Collect(World& world) {
    AssetReferenceWalker walker;
    std::vector<int> scenes{World::kKeptScene};
    for (const SceneRecord* scene : world.LoadedScenes()) scenes.push_back(scene->handle);
    for (int scene : scenes)
        for (GameObject* root : world.RootObjects(scene)) walker.VisitTree(*root);
    while (!walker.toVisit_.empty()) {
        Object* next = walker.toVisit_.back();
        walker.toVisit_.pop_back();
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

// Registered fields are only reachable through their copy functions: copying into a scratch
// object of the same type hands every referenced object to Remap.
void AssetReferenceWalker::VisitFields(Object& object) {
    const TypeInfo& type = object.GetType();
    auto& scratch = scratch_[&type];
    if (!scratch && type.CanCreate()) scratch = type.Create();
    if (!scratch) return;
    auto* scratchBase = reinterpret_cast<char*>(scratch.get());
    auto* sourceBase = reinterpret_cast<const char*>(&object);
    type.ForEachField(*scratch, [&](const FieldInfo& field, void* instance) {
        field.copy(sourceBase + (static_cast<char*>(instance) - scratchBase), instance, *this);
    });
}

Object* AssetReferenceWalker::Remap(Object* original) {
    GameObject* go = dynamic_cast<GameObject*>(original);
    if (auto* component = dynamic_cast<Component*>(original)) go = component->gameObject();
    // Scene objects are walked anyway; an object inside a template keeps the whole template.
    if (go && !go->IsAsset()) return original;
    Object* asset = go ? go->transform()->root()->gameObject() : original;
    if (reached_.insert(asset).second) toVisit_.push_back(asset);
    return original;
}

void AssetReferenceWalker::ResolveReference(const nlohmann::json&, const TypeInfo&,
                                            std::function<void(Object*)>) {}

void AssetReferenceWalker::ReportError(const std::string&) {}

}  // namespace platform
