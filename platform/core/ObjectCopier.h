#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FieldContext.h"
#include "platform/math/MathTypes.h"

namespace platform {

class Component;
class GameObject;
class Object;
class Transform;

// What Instantiate does: copies an object and its subtree with the current values of every
// registered field, pointing references that lie inside the copied tree at their copies.
class ObjectCopier : public FieldContext {
  public:
    struct Placement {
        Transform* parent = nullptr;
        bool worldSpace = false;
        // World position and rotation of the copy, when given.
        std::optional<std::pair<Vector3, Quaternion>> pose;
    };

    // The copy, woken once whole; null (and logged) for a null or dying original.
    static GameObject* Copy(GameObject* original, const Placement& placement);

    void ResolveReference(const nlohmann::json& value, const TypeInfo& expected,
                          std::function<void(Object*)> assign) override;
    Object* Remap(Object* original) override;
    void ReportError(const std::string& message) override;

  private:
    explicit ObjectCopier(int scene) : scene_(scene) {}
    GameObject* CopyTree(GameObject* original, Transform* parentCopy, std::string name);
    void CopyComponents(GameObject* original, GameObject* copy);
    void CopyFields();
    static void Place(GameObject* original, GameObject* copy, const Placement& placement);

    int scene_;
    // The copy whose fields are being copied, named in warnings only: most copies have none.
    const Component* current_ = nullptr;
    // Each original of the tree with its copy, sorted by original once the tree is whole.
    std::vector<std::pair<const Object*, Object*>> copies_;
    std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace platform
