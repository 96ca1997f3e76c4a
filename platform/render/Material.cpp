/*
 * Loads materials from JSON files and keeps their property values in maps by name. LoadMaterial,
 * registered as the loader for the type, reads each section through one MaterialFileContext, which
 * logs a bad value and lets the rest load. Only a file without text or without a JSON object at
 * its top yields no material. Colours and vectors share one map, so setting either replaces the
 * other under the same name.
 */
#include "platform/render/Material.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/FieldTraits.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

Vector4 ToVector(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Color ToColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

// Reads a material file's values; a bad one is logged and skipped.
class MaterialFileContext : public FieldContext {
  public:
    explicit MaterialFileContext(std::string path) : path_(std::move(path)) {}
    void ResolveReference(const nlohmann::json&, const TypeInfo&,
                          std::function<void(Object*)> assign) override {
        // A material file holds no object references, so any asked for becomes null; textures are
        // read as path strings instead.
        assign(nullptr);
    }
    Object* Remap(Object* original) override { return original; }
    void ReportError(const std::string& message) override {
        failed_ = true;
        Log::Error("[Material] " + path_ + ": " + message);
    }

    template <class T>
    std::optional<T> Read(const nlohmann::json& value) {
        // Cleared before each value, or one bad value would make all later ones fail too.
        failed_ = false;
        T parsed{};
        FieldTraits<T>::Read(value, parsed, *this);
        // ReportError is the only sign of failure: a value that was reported is dropped even if
        // part of it was parsed.
        if (failed_) return std::nullopt;
        return parsed;
    }

  private:
    std::string path_;
    bool failed_ = false;
};

// A section maps property names to values of one kind.
template <class T, class Set>
void ReadSection(const nlohmann::json& file, const char* section, MaterialFileContext& context,
                 Set set) {
    auto it = file.find(section);
    if (it == file.end()) return;
    if (!it->is_object()) {
        context.ReportError(std::string("\"") + section + "\" should map names to values");
        return;
    }
    // Each entry stands alone: a bad one leaves its property unset and the loop goes on.
    for (const auto& [name, value] : it->items())
        if (auto parsed = context.Read<T>(value)) set(name, *parsed);
}

Object* LoadTexture(const std::string& path) {
    // Looked up by name at run time, so this code needs no texture header and still works, with
    // null textures, where the type is not registered.
    const TypeInfo* texture = TypeRegistry::Get().FindByName("Texture2D");
    if (!texture) {
        Log::Error("[Material] no Texture2D type to load " + path);
        return nullptr;
    }
    return Resources::LoadAsset(*texture, path);
}

std::unique_ptr<Object> LoadMaterial(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the check below.
    nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
    MaterialFileContext context(path);
    if (!file.is_object()) {
        context.ReportError("not a JSON object");
        return nullptr;
    }
    // The order of reading decides between duplicates: a name under both "colors" and "vectors"
    // keeps the vector, as that section is read later.
    auto material = std::make_unique<Material>();
    if (auto shader = file.find("shader"); shader != file.end())
        material->SetShader(context.Read<std::string>(*shader).value_or(""));
    ReadSection<float>(file, "floats", context,
                       [&](const std::string& n, float v) { material->SetFloat(n, v); });
    ReadSection<Color>(file, "colors", context,
                       [&](const std::string& n, Color v) { material->SetColor(n, v); });
    ReadSection<Vector4>(file, "vectors", context,
                         [&](const std::string& n, Vector4 v) { material->SetVector(n, v); });
    ReadSection<std::string>(file, "textures", context,
                             [&](const std::string& n, const std::string& p) {
                                 // A texture that fails to load is still set, as null, so
                                 // HasProperty stays true for its name.
                                 material->SetTexture(n, LoadTexture(p));
                             });
    // Read last, so it wins over a "_Color" given in a section; a bad value leaves the section's
    // one in place.
    if (auto color = file.find("color"); color != file.end())
        if (auto parsed = context.Read<Color>(*color)) material->SetColor(*parsed);
    return material;
}

}  // namespace

PLATFORM_REGISTER(Material, "Material") {}
// The variable exists only for its initializer, which registers the loader during static
// initialization.
[[maybe_unused]] static const bool materialLoader =
    Resources::RegisterLoader(TypeOf<Material>(), &LoadMaterial);

// The maps are copied, so later changes to one material leave the other alone, but both refer to
// the same texture objects.
Material::Material(const Material& source)
    : shader_(source.shader_),
      floats_(source.floats_),
      vectors_(source.vectors_),
      textures_(source.textures_) {
    SetName(source.name());
}

bool Material::HasProperty(const std::string& name) const {
    return floats_.contains(name) || vectors_.contains(name) || textures_.contains(name);
}

float Material::GetFloat(const std::string& name) const {
    // Uses find rather than operator[], which would add the missing name and make HasProperty true
    // from then on.
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

void Material::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
}

Color Material::GetColor(const std::string& name) const {
    return ToColor(GetVector(name));
}

void Material::SetColor(const std::string& name, Color value) {
    vectors_[name] = ToVector(value);
}

Vector4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4(0.f) : it->second;
}

void Material::SetVector(const std::string& name, Vector4 value) {
    vectors_[name] = value;
}

Object* Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.Get();
}

void Material::SetTexture(const std::string& name, Object* texture) {
    textures_[name] = Ref<Object>(texture);
}

}  // namespace platform
