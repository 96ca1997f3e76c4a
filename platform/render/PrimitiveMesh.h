#pragma once

namespace platform {

// The shapes a renderer draws without a model file, each centred on its object and sized as the
// engine's own primitives: a cube 1 on each side, a sphere 1 across, a capsule and a cylinder
// 1 across and 2 high along y, a plane 10×10 in x-z facing up, a quad 1×1 in x-y facing -z.
// The object's scale stretches them. None draws nothing.
enum class PrimitiveMesh : int { None = 0, Cube, Sphere, Capsule, Cylinder, Plane, Quad };

}  // namespace platform
