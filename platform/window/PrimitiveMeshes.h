#pragma once

#include <epoxy/gl.h>

#include <array>

#include "platform/render/PrimitiveMesh.h"

namespace platform {

// The engine's primitive shapes as GL meshes (position at attribute 0, normal at 1), each in a
// vertex array with its own buffers, built once. Triangles wind counter-clockwise seen from
// outside, in the engine's left-handed space.
class PrimitiveMeshes {
  public:
    PrimitiveMeshes();
    ~PrimitiveMeshes();
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;

    // Binds the shape's vertex array and draws it; None draws nothing.
    void Draw(PrimitiveMesh mesh) const;

  private:
    struct Mesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    static constexpr size_t kShapes = size_t(PrimitiveMesh::Quad) + 1;

    std::array<Mesh, kShapes> meshes_{};
};

}  // namespace platform
