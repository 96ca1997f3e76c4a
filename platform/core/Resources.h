#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/loop/AsyncOperation.h"

namespace platform {

class GameObject;
class ResourceRequest;

// An operation that has already finished when it is handed out.
struct FinishedOperation : AsyncOperation {
    bool IsDone() const override { return true; }
};

// Packaged assets by path under the resource root ("GameData/levelsdata" names
// resources/GameData/levelsdata.json). Paths never leave the root. A missing asset is empty.
class Resources {
  public:
    // Which file a path names when several share its name: the first of these extensions
    // that one has, else the first by name; either way the choice is logged once per engine.
    using Extensions = std::span<const std::string_view>;
    static constexpr std::string_view kTextExtensions[] = {".json", ".txt"};

    // A text asset: the file at `path` with any extension.
    static std::optional<std::string> LoadText(const std::string& path,
                                               Extensions preferred = kTextExtensions);
    // Asset paths (without extension) of the files directly in `folder`, sorted.
    static std::vector<std::string> ListFolder(const std::string& folder);
    // The file a path names, if it exists inside the root.
    static std::optional<std::filesystem::path> Locate(const std::string& path,
                                                       Extensions preferred = kTextExtensions);
    static std::filesystem::path Root();

    // Typed assets (clips, sprites, controllers, data assets) are built by the loader of
    // their type (or of its nearest base that has one) and cached per engine: every Load of one
    // path returns the same object. Load<GameObject> gives a template, Load<C> the component C
    // on a template's root.
    using Loader = std::function<std::unique_ptr<Object>(const std::string& path)>;
    static bool RegisterLoader(const TypeInfo& type, Loader loader);

    // The shared template at `path`: loaded once per engine and kept asleep in the world.
    // Changes made to it are seen by every later copy.
    static GameObject* LoadTemplate(const std::string& path);
    // Loads on a later frame; routines co_await the request.
    static std::shared_ptr<ResourceRequest> LoadAsync(const TypeInfo& type,
                                                      const std::string& path);
    template <class T = GameObject>
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
        return LoadAsync(TypeOf<T>(), path);
    }
    // Drops the cached templates and assets that no live scene object references, directly or
    // through other assets.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // Drops one loaded asset, referenced or not; its next Load reads it again.
    static void UnloadAsset(const Object* asset);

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
