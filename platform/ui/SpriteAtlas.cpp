/*
 * Reads sets of sprites stored either as one description file or as a folder of single
 * descriptions. Resources::Locate picks the form: a file found at the path is read as a
 * description, otherwise the path is listed as a folder. Entries that fail to parse are left out,
 * so one bad entry does not lose the rest. ReadSprite serves a single sprite without building an
 * atlas, while the atlas loader takes the whole set and hands its ownership to the new object.
 */
#include "platform/ui/SpriteAtlas.h"

#include "platform/core/ResourceFiles.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(platform::SpriteAtlas, "SpriteAtlas") {}

namespace platform {
namespace {

// Every sprite of the description, or with `only` the first of that name; unnamed entries are
// reported either way.
std::vector<std::unique_ptr<Sprite>> ReadDescription(const std::string& path,
                                                     const nlohmann::json& description,
                                                     const std::string* only = nullptr) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    if (!description.is_object() || !description.contains("sprites") ||
        !description["sprites"].is_array()) {
        Log::Error("[SpriteAtlas] " + path + ": expected {\"sprites\": [...]}");
        return sprites;
    }
    // The shared texture, passed to Sprite::Parse as the default for entries that name none.
    std::string texture;
    if (description.contains("texture") && description["texture"].is_string())
        texture = description["texture"].get<std::string>();
    for (const auto& entry : description["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            Log::Error("[SpriteAtlas] " + path + ": every sprite needs a \"name\"");
            continue;
        }
        const auto& name = entry["name"].get_ref<const std::string&>();
        // A match that failed to parse leaves the list empty, so a later entry of the same name
        // still gets its chance. Once one is held, the loop goes on only to report unnamed
        // entries.
        if (only && (*only != name || !sprites.empty())) continue;
        if (auto sprite = Sprite::Parse(name, entry, texture, path))
            sprites.push_back(std::move(sprite));
    }
    return sprites;
}

// The parsed description at `path`, or null JSON for one that does not parse.
std::shared_ptr<const nlohmann::json> DescriptionAt(const std::string& path) {
    // Null JSON is not an object, so ReadDescription reports it and returns no sprites, and
    // callers can dereference the result without a check.
    auto document = ResourceFiles::DocumentAt(path);
    return document ? document : std::make_shared<const nlohmann::json>();
}

// Files that are not JSON (the textures themselves, say) may share the folder.
std::vector<std::unique_ptr<Sprite>> ReadFolder(const std::string& folder) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (const auto& file : Resources::ListFolder(folder)) {
        const auto description =
            nlohmann::json::parse(Resources::LoadText(file).value_or(""), nullptr, false);
        // This also drops files that could not be loaded or parsed, without a log entry.
        if (!description.is_object()) continue;
        if (auto sprite =
                Sprite::Parse(file.substr(file.find_last_of('/') + 1), description, "", file))
            sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::unique_ptr<Object> LoadAtlas(const std::string& path) {
    auto sprites = SpriteAtlas::ReadSprites(path);
    // A path that yields no usable sprite counts as a failed load, not as an empty atlas.
    if (sprites.empty()) return nullptr;
    return std::make_unique<SpriteAtlas>(std::move(sprites));
}

[[maybe_unused]] const bool loaderRegistered =
    Resources::RegisterLoader(TypeOf<SpriteAtlas>(), LoadAtlas);

}  // namespace

SpriteAtlas::SpriteAtlas(std::vector<std::unique_ptr<Sprite>> sprites)
    : sprites_(std::move(sprites)) {}

// With duplicate names the first one wins. The atlas keeps ownership, so the pointer is good only
// while the atlas lives.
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
    return ReadDescription(path, *DescriptionAt(path));
}

std::unique_ptr<Sprite> SpriteAtlas::ReadSprite(const std::string& path, const std::string& name) {
    std::vector<std::unique_ptr<Sprite>> sprites;
    if (Resources::Locate(path)) {
        sprites = ReadDescription(path, *DescriptionAt(path), &name);
    } else {
        sprites = ReadFolder(path);
        // The folder form has no filter while reading: each file is parsed first and the other
        // names are dropped here.
        std::erase_if(sprites, [&](const auto& sprite) { return sprite->name() != name; });
    }
    return sprites.empty() ? nullptr : std::move(sprites.front());
}

}  // namespace platform
