/*
 * Holds a renderer's shape and material slots and makes private material copies on demand. The
 * shared getters return what the slots hold, while material() and materials() pass through
 * Instance(), which swaps a slot's material for a copy owned by this renderer. From then on the
 * shared getters return that copy too.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/EnumInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Material.h"

namespace platform {
namespace {

[[maybe_unused]] const bool meshRegistered =
    RegisterEnum<PrimitiveMesh>("PrimitiveMesh", {{"None", 0},
                                                  {"Cube", 1},
                                                  {"Sphere", 2},
                                                  {"Capsule", 3},
                                                  {"Cylinder", 4},
                                                  {"Plane", 5},
                                                  {"Quad", 6}});

}  // namespace

void DescribeFields(TypeBuilder<Renderer>& type) {
    type.Field("mesh", &Renderer::mesh_);
    type.Field("materials", &Renderer::sharedMaterials_);
}

PLATFORM_REGISTER(Renderer, "Renderer") {
    DescribeFields(type);
}

bool Renderer::isVisible() const {
    return enabled() && gameObject()->activeInHierarchy();
}

std::optional<Bounds> Renderer::meshBounds() const {
    // A box set by hand wins over the shape, even when the shape is None.
    if (meshBounds_) return meshBounds_;
    switch (mesh_) {
        case PrimitiveMesh::None:
            return std::nullopt;
        case PrimitiveMesh::Cube:
        case PrimitiveMesh::Sphere:
            // The second vector holds half sizes: a cube 1 on each side gives 0.5, and a capsule 2
            // high gives 1 in y.
            return Bounds{Vector3(0.f), Vector3(0.5f)};
        case PrimitiveMesh::Capsule:
        case PrimitiveMesh::Cylinder:
            return Bounds{Vector3(0.f), Vector3(0.5f, 1.f, 0.5f)};
        case PrimitiveMesh::Plane:
            return Bounds{Vector3(0.f), Vector3(5.f, 0.f, 5.f)};
        case PrimitiveMesh::Quad:
            return Bounds{Vector3(0.f), Vector3(0.5f, 0.5f, 0.f)};
    }
    // Reached only when mesh_ holds a number outside the enum.
    return std::nullopt;
}

Material* Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front().Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    // Without slots, front() would be undefined, so the first one is made here; other slots keep
    // their materials.
    if (sharedMaterials_.empty()) sharedMaterials_.emplace_back();
    sharedMaterials_.front() = material;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (const auto& slot : sharedMaterials_) out.push_back(slot.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    // Replaces the whole list, so the slot count follows the argument. Copies made earlier stay in
    // instances_, and pointers to them remain valid.
    sharedMaterials_.assign(materials.begin(), materials.end());
}

Material* Renderer::material() {
    return sharedMaterials_.empty() ? nullptr : Instance(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t slot = 0; slot < sharedMaterials_.size(); ++slot) out.push_back(Instance(slot));
    return out;
}

Material* Renderer::Instance(size_t slot) {
    Material* shared = sharedMaterials_[slot].Get();
    if (!shared) return nullptr;
    // A slot that already holds one of this renderer's copies is returned as it is, so repeated
    // reads give the same pointer. Another renderer's copy counts as shared and is copied again,
    // its name then ending in "(Instance) (Instance)".
    bool own = std::any_of(instances_.begin(), instances_.end(),
                           [&](const auto& instance) { return instance.get() == shared; });
    if (own) return shared;
    auto copy = std::make_unique<Material>(*shared);
    copy->SetName(shared->name() + " (Instance)");
    sharedMaterials_[slot] = copy.get();
    // Moving the unique_ptr leaves the Material at its address, so the slot set above still points
    // to it.
    instances_.push_back(std::move(copy));
    return instances_.back().get();
}

}  // namespace platform
