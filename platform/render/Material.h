#pragma once

#include <map>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/MathTypes.h"

namespace platform {

// A shader, named, with its property values: floats, colours and vectors (one kind, as the
// engine keeps them: a colour reads back as a vector and the reverse) and textures. Loaded
// from JSON under resources/Materials/; renderers hand out per-renderer copies.
//
//   {"shader": "Mobile/Diffuse", "color": [1, 1, 1, 1], "floats": {"_Glossiness": 0.5},
//    "colors": {"_AmbientTint": [1, 0.9, 0.8, 1]}, "vectors": {"_Offset": [0, 1, 0, 0]},
//    "textures": {"_MainTex": "Textures/hero"}}
//
// "color" sets "_Color"; textures name Texture2D assets by path.
class Material : public Object {
    PLATFORM_TYPE(Material, Object)

    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}
    // Same name, shader and property values.
    explicit Material(const Material& source);

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    // True for a property the material's data declared or that was set since.
    bool HasProperty(const std::string& name) const;
    // A property the material lacks reads as zero (a colour as clear, a texture as null).
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value);
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value);
    Object* GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Object* texture);

    // The "_Color" property.
    Color color() const { return GetColor(kColor); }
    void SetColor(Color value) { SetColor(kColor, value); }

  private:
    static constexpr const char* kColor = "_Color";

    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Ref<Object>> textures_;
};

}  // namespace platform
