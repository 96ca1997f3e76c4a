/*
 * Copies a tree of scene objects in passes. CopyTree builds the objects and components and files
 * each original with its copy, CopyFields carries over the field values, Place sets the pose and
 * parent, and the world then finishes the assembly. copies_ serves Remap, while components_ lists
 * the pairs whose fields are to be copied. copies_ has to be complete and sorted before the first
 * field is copied, since Remap does a binary search in it.
 */
#include "platform/core/ObjectCopier.h"

#include <algorithm>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {
namespace {

// The objects of a tree and their components: what copying it files.
size_t PartsOf(const GameObject& root) {
    size_t parts = 0;
    // Inactive objects count, as they are copied too. An object with three components adds 4,
    // matching the entries it will take in copies_.
    root.VisitHierarchy(true, [&](const GameObject& go) {
        parts += 1 + go.components().size();
        return true;
    });
    return parts;
}

}  // namespace

GameObject* ObjectCopier::Copy(GameObject* original, const Placement& placement) {
    if (!original || !Engine::TryCurrent()) {
        Log::Error("[ObjectCopier] cannot instantiate a null object");
        return nullptr;
    }
    World& world = World::Current();
    // The scene is settled before anything is created: the parent's if there is one, otherwise the
    // active scene.
    ObjectCopier copier(placement.parent ? placement.parent->gameObject()->scene()
                                         : world.activeScene());
    const size_t parts = PartsOf(*original);
    copier.copies_.reserve(parts);
    copier.components_.reserve(parts);
    // Named at once: renaming would file the copy in the name index twice.
    Ref<GameObject> copy(copier.CopyTree(original, nullptr, original->name() + "(Clone)"));
    copier.CopyFields();
    Place(original, copy.Get(), placement);
    // Waking the copy may run code that destroys it, so it is held through a Ref and the result
    // can be null.
    world.FinishAssembly(copy.Get());
    return copy.Get();
}

GameObject* ObjectCopier::CopyTree(GameObject* original, Transform* parentCopy, std::string name) {
    GameObject* copy = World::Current().CreateGameObject(std::move(name), scene_, true);
    if (parentCopy) copy->transform()->SetParent(parentCopy, false);
    copies_.emplace_back(original, copy);
    copy->SetTag(original->tag());
    copy->SetLayer(original->layer());
    CopyComponents(original, copy);
    copy->SetActive(original->activeSelf());
    // Children come after their parent's copy exists, and keep their own names; only the root gets
    // "(Clone)".
    for (Transform* child : original->transform()->children())
        CopyTree(child->gameObject(), copy->transform(), child->gameObject()->name());
    return copy;
}

void ObjectCopier::CopyComponents(GameObject* original, GameObject* copy) {
    Transform* sourceTransform = original->transform();
    const TypeInfo& transformType = sourceTransform->GetType();
    // Settled before the transform is filed, because adding a transform of another type replaces
    // the one the copy was created with. A pointer to the earlier one must not reach copies_.
    if (&copy->transform()->GetType() != &transformType) copy->AddComponent(transformType);
    copy->transform()->CopyPoseFrom(*sourceTransform);
    copies_.emplace_back(sourceTransform, copy->transform());
    // Fields are copied between objects of one type only.
    if (&copy->transform()->GetType() == &transformType)
        components_.emplace_back(sourceTransform, copy->transform());

    const auto& components = original->components();
    // Starts at 1 because index 0 is the transform, handled above.
    for (size_t i = 1; i < components.size(); ++i) {
        Component* source = components[i].get();
        const TypeInfo& type = source->GetType();
        Component* target = type.CanCreate() ? copy->AddComponent(type) : nullptr;
        // Filed even when the target is null, so that a reference to a component that was not
        // copied becomes null instead of pointing back into the original tree.
        copies_.emplace_back(source, target);
        if (!target) {
            Log::Warning("[ObjectCopier] " + original->name() + ": component " +
                         (type.Name().empty() ? std::string("(unregistered)") : type.Name()) +
                         " cannot be created, so it is not copied");
            continue;
        }
        components_.emplace_back(source, target);
        if (type.IsA(Behaviour::StaticType()))
            static_cast<Behaviour*>(target)->SetEnabled(static_cast<Behaviour*>(source)->enabled());
    }
}

// After the whole tree exists, so references to later objects find their copies.
void ObjectCopier::CopyFields() {
    // std::less orders unrelated pointers consistently, which a plain < does not promise. Remap
    // must search with the same order.
    std::sort(copies_.begin(), copies_.end(), [](const auto& a, const auto& b) {
        return std::less<const Object*>()(a.first, b.first);
    });
    // One field visitor for every component, small enough to be held without an allocation.
    struct Bases {
        const char* source = nullptr;
        char* target = nullptr;
    } bases;
    // The distance of `instance` from the start of the target is applied to the source: with the
    // target at 1000 and the source at 5000, 1016 is read from 5016. This holds only because both
    // have the same type.
    const auto copy = [this, &bases](const FieldInfo& field, void* instance) {
        field.copy(bases.source + (static_cast<char*>(instance) - bases.target), instance, *this);
    };
    const std::function<void(const FieldInfo&, void*)> copyField = copy;
    for (auto [source, target] : components_) {
        // Lets ReportError name the component being filled.
        current_ = target;
        // Both pointers go through Object first, so that the offsets are measured from the same
        // base subobject.
        bases.target = reinterpret_cast<char*>(static_cast<Object*>(target));
        bases.source = reinterpret_cast<const char*>(static_cast<const Object*>(source));
        target->GetType().ForEachField(*target, copyField);
    }
}

void ObjectCopier::Place(GameObject* original, GameObject* copy, const Placement& placement) {
    Transform* transform = copy->transform();
    // The copied pose alone would lose what the original's ancestors add. With a parent at x = 10
    // and a local x of 2, unrotated and unscaled, the original stands at 12, and a root copy would
    // land at 2.
    if (!placement.parent || placement.worldSpace)
        transform->SetPositionAndRotation(original->transform()->position(),
                                          original->transform()->rotation());
    if (placement.parent) transform->SetParent(placement.parent, placement.worldSpace);
    // Applied last, so an explicit pose overrides the original's and is not shifted by attaching
    // to the parent.
    if (placement.pose)
        transform->SetPositionAndRotation(placement.pose->first, placement.pose->second);
}

void ObjectCopier::ResolveReference(const nlohmann::json&, const TypeInfo&,
                                    std::function<void(Object*)>) {
    // Copying takes values from live objects, not from JSON, so a call here is only reported and
    // the callback is not run.
    ReportError("authored references are not read while copying");
}

Object* ObjectCopier::Remap(Object* original) {
    const auto it = std::lower_bound(copies_.begin(), copies_.end(), original,
                                     [](const auto& entry, const Object* key) {
                                         return std::less<const Object*>()(entry.first, key);
                                     });
    // lower_bound gives the first entry not below the key, so equality still has to be checked.
    // Null and objects outside the copied tree come back unchanged.
    return it == copies_.end() || it->first != original ? original : it->second;
}

void ObjectCopier::ReportError(const std::string& message) {
    const std::string where =
        current_ ? current_->gameObject()->name() + ", " + current_->GetType().Name() : "";
    Log::Warning("[ObjectCopier] " + where + ": " + message);
}

}  // namespace platform
