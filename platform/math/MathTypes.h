#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// RGBA, components 0..1.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform

namespace platform {

// A screen or UI rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
