#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/PrimitiveMesh.h"

namespace platform {

template <class T>
class TypeBuilder;

// What draws an object: its material slots. Shared materials are the assets, seen by every
// renderer that uses them; reading material() or materials() gives this renderer its own
// copy of each shared one, made once, which the shared slot then holds, as the engine does.
class Renderer : public Behaviour {
    PLATFORM_TYPE(Renderer, Behaviour)

    bool ReceivesUpdates() const override { return false; }
    // Headless nothing is culled: visible while enabled on an active object.
    bool isVisible() const;

    // The shape drawn with the first material's colour; a trail draws its own.
    PrimitiveMesh mesh() const { return mesh_; }
    void SetMesh(PrimitiveMesh mesh) {
        mesh_ = mesh;
        meshBounds_.reset();
    }
    // The mesh's box in its own space, which the camera's view test uses: the primitive's
    // until set; none without a mesh. Changing the mesh restores the primitive's.
    std::optional<Bounds> meshBounds() const;
    void SetMeshBounds(Bounds bounds) { meshBounds_ = bounds; }

    // The first slot; null without slots.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);

    // This renderer's copy of the first slot's material; null without one.
    Material* material();
    std::vector<Material*> materials();
    // Assigning never copies; the copy is made at the next read.
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

  protected:
    Renderer() = default;

  private:
    friend void DescribeFields(TypeBuilder<Renderer>& type);
    Material* Instance(size_t slot);

    PrimitiveMesh mesh_ = PrimitiveMesh::None;
    std::optional<Bounds> meshBounds_;
    std::vector<Ref<Material>> sharedMaterials_;
    // The copies this renderer made; they live as long as it does.
    std::vector<std::unique_ptr<Material>> instances_;
};

}  // namespace platform
