#include "platform/ui/SpriteAtlas.h"

#include "platform/core/ResourceFiles.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(platform::SpriteAtlas, "SpriteAtlas") {}

namespace platform {
namespace {

std::vector<std::unique_ptr<Sprite>> ReadDescription(const std::string& path,
                                                     const nlohmann::json& description) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    if (!description.is_object() || !description.contains("sprites") ||
        !description["sprites"].is_array()) {
        Log::Error("[SpriteAtlas] " + path + ": expected {\"sprites\": [...]}");
        return sprites;
    }
    std::string texture;
    if (description.contains("texture") && description["texture"].is_string())
        texture = description["texture"].get<std::string>();
    for (const auto& entry : description["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            Log::Error("[SpriteAtlas] " + path + ": every sprite needs a \"name\"");
            continue;
        }
        if (auto sprite = Sprite::Parse(entry["name"].get<std::string>(), entry, texture, path))
            sprites.push_back(std::move(sprite));
    }
    return sprites;
}

// Files that are not JSON (the textures themselves, say) may share the folder.
std::vector<std::unique_ptr<Sprite>> ReadFolder(const std::string& folder) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (const auto& file : Resources::ListFolder(folder)) {
        const auto description =
            nlohmann::json::parse(Resources::LoadText(file).value_or(""), nullptr, false);
        if (!description.is_object()) continue;
        if (auto sprite =
                Sprite::Parse(file.substr(file.find_last_of('/') + 1), description, "", file))
            sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::unique_ptr<Object> LoadAtlas(const std::string& path) {
    auto sprites = SpriteAtlas::ReadSprites(path);
    if (sprites.empty()) return nullptr;
    return std::make_unique<SpriteAtlas>(std::move(sprites));
}

[[maybe_unused]] const bool loaderRegistered =
    Resources::RegisterLoader(TypeOf<SpriteAtlas>(), LoadAtlas);

}  // namespace

SpriteAtlas::SpriteAtlas(std::vector<std::unique_ptr<Sprite>> sprites)
    : sprites_(std::move(sprites)) {}

Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
    for (const auto& sprite : sprites_)
        if (sprite->name() == name) return sprite.get();
    return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> out;
    for (const auto& sprite : sprites_) out.push_back(sprite.get());
    return out;
}

std::vector<std::unique_ptr<Sprite>> SpriteAtlas::ReadSprites(const std::string& path) {
    // Each sprite of an atlas is loaded on its own: the atlas's file is parsed once while it
    // stands unchanged.
    if (!Resources::Locate(path)) return ReadFolder(path);
    const auto document = ResourceFiles::DocumentAt(path);
    return ReadDescription(path, document ? *document : nlohmann::json());
}

}  // namespace platform
