/*
 * Checks which box a MeshRenderer reports as its mesh bounds: none without a mesh, the primitive's
 * own once one is chosen, and a box set by hand only until the next SetMesh.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

TEST(Renderer, MeshBoundsAreThePrimitivesUntilSetAndAMeshChangeRestoresThem) {
    TestWorld world;
    auto* renderer = world.Create("Piece")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(renderer->meshBounds()) << "no mesh, no box";
    struct Case {
        PrimitiveMesh mesh;
        Vector3 size;
    };
    const Case cases[] = {{PrimitiveMesh::Cube, {1.f, 1.f, 1.f}},
                          {PrimitiveMesh::Capsule, {1.f, 2.f, 1.f}},
                          {PrimitiveMesh::Plane, {10.f, 0.f, 10.f}},
                          {PrimitiveMesh::Quad, {1.f, 1.f, 0.f}}};
    // One renderer runs through all the cases, so from the second on each also shows that the
    // previous primitive's box is replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mesh));
        renderer->SetMesh(c.mesh);
        const std::optional<Bounds> box = renderer->meshBounds();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->center, Vector3(0.f));
        EXPECT_EQ(box->size(), c.size);
    }
    renderer->SetMeshBounds({{0.f, 0.f, 80.f}, Vector3(0.5f)});
    EXPECT_EQ(renderer->meshBounds()->center, Vector3(0.f, 0.f, 80.f));
    // The mesh was the Quad until here, so this is a real change; the centre goes from z = 80 back
    // to 0.
    renderer->SetMesh(PrimitiveMesh::Cube);
    EXPECT_EQ(renderer->meshBounds()->center, Vector3(0.f));
}

}  // namespace
}  // namespace platform::testing
