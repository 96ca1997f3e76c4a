#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// Packaged assets by path under the resource root ("GameData/levelsdata" names
// resources/GameData/levelsdata.json). Paths never leave the root. A missing asset is empty.
class Resources {
public:
    // A text asset: the one file at `path` with any extension.
    static std::optional<std::string> LoadText(const std::string& path);
    // Asset paths (without extension) of the files directly in `folder`, sorted.
    static std::vector<std::string> ListFolder(const std::string& folder);
    // The file a path names, if it exists inside the root.
    static std::optional<std::filesystem::path> Locate(const std::string& path);
    static std::filesystem::path Root();

    // Typed assets (clips, sprites, controllers, data assets) are built by the loader of
    // their type and cached per engine: every Load of one path returns the same object.
    using Loader = std::function<std::unique_ptr<Object>(const std::string& path)>;
    static bool RegisterLoader(const TypeInfo& type, Loader loader);

    template <class T>
    static T* Load(const std::string& path) {
        return static_cast<T*>(LoadAsset(TypeOf<T>(), path));
    }
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (const auto& path : ListFolder(folder))
            if (auto* asset = Load<T>(path)) out.push_back(asset);
        return out;
    }
    static Object* LoadAsset(const TypeInfo& type, const std::string& path);
};

}  // namespace platform
