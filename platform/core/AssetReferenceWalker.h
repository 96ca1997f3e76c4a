#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/FieldContext.h"

namespace platform {

class GameObject;
class Object;
class TypeInfo;
class World;

// Finds the assets that live scene objects reference through their registered fields, directly
// or through other assets: what UnloadUnusedAssets keeps. A template is named by its root.
class AssetReferenceWalker : public FieldContext {
  public:
    static std::set<const Object*> Collect(World& world);

    void ResolveReference(const nlohmann::json& value, const TypeInfo& expected,
                          std::function<void(Object*)> assign) override;
    // Records the asset `original` stands for, if it is one.
    Object* Remap(Object* original) override;
    void ReportError(const std::string& message) override;

  private:
    void VisitTree(GameObject& root);
    void VisitFields(Object& object);

    std::set<const Object*> reached_;
    std::vector<Object*> toVisit_;
};

}  // namespace platform
