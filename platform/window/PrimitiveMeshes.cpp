#include "platform/window/PrimitiveMeshes.h"

#include <cmath>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/math/MathTypes.h"

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSlices = 24;
constexpr int kStacks = 12;

struct Vertex {
    Vector3 position;
    Vector3 normal;
};

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<GLuint> indices;

    GLuint Add(Vector3 position, Vector3 normal) {
        vertices.push_back({position, normal});
        return GLuint(vertices.size() - 1);
    }
    // Orders the corners so the face looks outward (its vertices' normals' side) when seen
    // counter-clockwise: in a left-handed space that is a cross product pointing inward.
    void Triangle(GLuint a, GLuint b, GLuint c) {
        const Vector3 pa = vertices[a].position, pb = vertices[b].position,
                      pc = vertices[c].position;
        const Vector3 outward = vertices[a].normal + vertices[b].normal + vertices[c].normal;
        const Vector3 across = glm::cross(pb - pa, pc - pa);
        // A pole, or the two equator rows of a sphere, give slivers of no area.
        if (glm::dot(across, across) < 1e-12f) return;
        if (glm::dot(across, outward) > 0.f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // A flat four-cornered face, corners in order around it.
    void Face(Vector3 normal, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        const GLuint ia = Add(a, normal), ib = Add(b, normal), ic = Add(c, normal),
                     id = Add(d, normal);
        Triangle(ia, ib, ic);
        Triangle(ia, ic, id);
    }
    // Rows of `columns + 1` vertices (the seam repeated), each row joined to the next.
    void JoinRows(GLuint first, int rows, int columns) {
        for (int row = 0; row + 1 < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const GLuint a = first + GLuint(row * (columns + 1) + column);
                const GLuint b = a + 1, c = a + GLuint(columns + 1), d = c + 1;
                Triangle(a, b, c);
                Triangle(b, d, c);
            }
    }
};

Vector3 Around(float angle) {
    return {std::cos(angle), 0.f, std::sin(angle)};
}

Geometry Cube() {
    Geometry g;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            Vector3 n(0.f), u(0.f), v(0.f);
            n[axis] = side * 2.f;
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const Vector3 centre = n * 0.5f;
            g.Face(n, centre - u - v, centre + u - v, centre + u + v, centre - u + v);
        }
    return g;
}

// A sphere of `radius` split at the equator, the halves `stretch` apart along y: a sphere
// for 0, a capsule's ends and side for more.
Geometry Rounded(float radius, float stretch) {
    Geometry g;
    const GLuint first = GLuint(g.vertices.size());
    const int rows = kStacks + 2;
    for (int row = 0; row < rows; ++row) {
        // Two rows at the equator, one per half, so the side between them is straight.
        const int stack = row <= kStacks / 2 ? row : row - 1;
        const float latitude = kPi * 0.5f - kPi * float(stack) / float(kStacks);
        const float shift = row <= kStacks / 2 ? stretch * 0.5f : -stretch * 0.5f;
        for (int column = 0; column <= kSlices; ++column) {
            const Vector3 ring = Around(2.f * kPi * float(column) / float(kSlices));
            const Vector3 normal =
                ring * std::cos(latitude) + Vector3(0.f, std::sin(latitude), 0.f);
            g.Add(normal * radius + Vector3(0.f, shift, 0.f), normal);
        }
    }
    g.JoinRows(first, rows, kSlices);
    return g;
}

Geometry Cylinder() {
    Geometry g;
    const GLuint side = GLuint(g.vertices.size());
    for (float y : {1.f, -1.f})
        for (int column = 0; column <= kSlices; ++column) {
            const Vector3 ring = Around(2.f * kPi * float(column) / float(kSlices));
            g.Add(ring * 0.5f + Vector3(0.f, y, 0.f), ring);
        }
    g.JoinRows(side, 2, kSlices);
    for (float y : {1.f, -1.f}) {
        const Vector3 normal(0.f, y, 0.f);
        const GLuint centre = g.Add(normal, normal);
        for (int column = 0; column < kSlices; ++column) {
            const GLuint a =
                g.Add(Around(2.f * kPi * float(column) / float(kSlices)) * 0.5f + normal, normal);
            const GLuint b = g.Add(
                Around(2.f * kPi * float(column + 1) / float(kSlices)) * 0.5f + normal, normal);
            g.Triangle(centre, a, b);
        }
    }
    return g;
}

Geometry Shape(PrimitiveMesh mesh) {
    Geometry g;
    switch (mesh) {
        case PrimitiveMesh::Cube:
            return Cube();
        case PrimitiveMesh::Sphere:
            return Rounded(0.5f, 0.f);
        case PrimitiveMesh::Capsule:
            return Rounded(0.5f, 1.f);
        case PrimitiveMesh::Cylinder:
            return Cylinder();
        case PrimitiveMesh::Plane:
            g.Face({0.f, 1.f, 0.f}, {-5.f, 0.f, -5.f}, {5.f, 0.f, -5.f}, {5.f, 0.f, 5.f},
                   {-5.f, 0.f, 5.f});
            return g;
        case PrimitiveMesh::Quad:
            g.Face({0.f, 0.f, -1.f}, {-0.5f, -0.5f, 0.f}, {0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f},
                   {-0.5f, 0.5f, 0.f});
            return g;
        case PrimitiveMesh::None:
            break;
    }
    return g;
}

}  // namespace

PrimitiveMeshes::PrimitiveMeshes() {
    for (size_t shape = 1; shape < kShapes; ++shape) {
        const Geometry g = Shape(PrimitiveMesh(shape));
        Mesh& mesh = meshes_[shape];
        glGenVertexArrays(1, &mesh.vertexArray);
        glGenBuffers(1, &mesh.vertices);
        glGenBuffers(1, &mesh.indices);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.vertices.size() * sizeof(Vertex)),
                     g.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(g.indices.size() * sizeof(GLuint)),
                     g.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        mesh.indexCount = GLsizei(g.indices.size());
    }
    glBindVertexArray(0);
}

PrimitiveMeshes::~PrimitiveMeshes() {
    for (Mesh& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
}

void PrimitiveMeshes::Draw(PrimitiveMesh mesh) const {
    const Mesh& shape = meshes_[size_t(mesh)];
    if (shape.indexCount == 0) return;
#if defined(__SANITIZE_ADDRESS__)
    // The software driver builds a pipeline at a first draw and keeps it for the process's
    // life, in a library unloaded before the leak check can name it.
    __lsan::ScopedDisabler driver;
#endif
    glBindVertexArray(shape.vertexArray);
    glDrawElements(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace platform
