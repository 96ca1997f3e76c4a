/*
 * Turns resource paths into files, text, typed assets and templates for the current engine. Locate
 * maps a path to one file through ResourceFiles, and text loading builds on it. LoadAsset sends
 * game objects and components to LoadTemplate and gives other types to a registered loader; both
 * paths look in ResourceCache first and enter what they build there. The loader table is shared by
 * the whole process, while the cache and file records belong to an engine, so without a current
 * one lookups come back empty.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string_view>

#include "platform/core/AssetReferenceWalker.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResourceCache.h"
#include "platform/core/ResourceFiles.h"
#include "platform/core/ResourceRequest.h"
#include "platform/core/TemplateLoader.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// A static inside the function is built on first use, so loaders can be registered during static
// initialization in whatever order the source files run.
std::map<const TypeInfo*, Resources::Loader>& Loaders() {
    static std::map<const TypeInfo*, Resources::Loader> loaders;
    return loaders;
}

// Resource paths are relative, '/'-separated and never climb out of the root.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    // Checks one segment at a time: "a/../b" is refused at its second segment, while "a..b/c"
    // passes because no whole segment is "..".
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (std::string_view(path).substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// The loader of `type` or of its nearest base that has one, with the type it serves.
std::pair<const TypeInfo*, const Resources::Loader*> LoaderFor(const TypeInfo& type) {
    // The type returned with the loader becomes the cache key, so a request for a derived type and
    // one for the base that serves it share one entry.
    for (const TypeInfo* t = &type; t; t = t->Base()) {
        auto it = Loaders().find(t);
        if (it != Loaders().end()) return {t, &it->second};
    }
    return {nullptr, nullptr};
}

ResourceCache* Cache() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<ResourceCache>() : nullptr;
}

ResourceFiles* OnDisk() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<ResourceFiles>() : nullptr;
}

// The first match with the most preferred extension, else the first by name.
const fs::path& Preferred(const std::vector<fs::path>& sortedMatches,
                          Resources::Extensions preferred) {
    // Preference outranks name order: for levels.bak and levels.txt with .json then .txt
    // preferred, the .json pass finds nothing and the .txt pass picks levels.txt. The fallback
    // needs a non-empty list, which Named ensures by giving null when nothing matches.
    for (std::string_view extension : preferred)
        for (const auto& match : sortedMatches)
            if (match.extension().string() == extension) return match;
    return sortedMatches.front();
}

// A stray copy beside an asset ("levelsdata.bak") must not go unnoticed.
void ReportAmbiguous(const std::string& path, const fs::path& chosen,
                     const std::vector<fs::path>& matches) {
    ResourceCache* cache = Cache();
    if (!cache || !cache->MarkAmbiguous(path)) return;
    std::string others;
    for (const auto& match : matches)
        if (match != chosen) others += (others.empty() ? "" : ", ") + match.filename().string();
    Log::Warning("[Resources] " + path + " names several files: using " +
                 chosen.filename().string() + ", not " + others);
}

}  // namespace

fs::path Resources::Root() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->options().resources : fs::path();
}

std::optional<fs::path> Resources::Locate(const std::string& path, Extensions preferred) {
    fs::path root = Root();
    ResourceFiles* disk = OnDisk();
    if (root.empty() || !disk || !IsSafeRelative(path)) return std::nullopt;
    // The last part is compared with file names without their extension, so "GameData/levelsdata"
    // finds levelsdata.json, but "GameData/levelsdata.json" does not.
    fs::path full = root / path;
    const std::vector<fs::path>* matches =
        disk->Named(full.parent_path(), full.filename().string());
    if (!matches) return std::nullopt;
    const fs::path& chosen = Preferred(*matches, preferred);
    if (matches->size() > 1) ReportAmbiguous(path, chosen, *matches);
    if (!disk->Inside(root, chosen)) return std::nullopt;
    return chosen;
}

std::optional<std::string> Resources::LoadText(const std::string& path, Extensions preferred) {
    auto file = Locate(path, preferred);
    if (!file) return std::nullopt;
    // Opened at the end so that tellg gives the size; a file that does not open gives -1 and reads
    // as missing.
    std::ifstream in(*file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0) return std::nullopt;
    // Read at its size in one go; a file cut short meanwhile gives what is left of it.
    std::string text(size_t(size), '\0');
    in.seekg(0);
    in.read(text.data(), size);
    text.resize(size_t(in.gcount()));
    return text;
}

std::vector<std::string> Resources::ListFolder(const std::string& folder) {
    std::vector<std::string> out;
    fs::path root = Root();
    ResourceFiles* disk = OnDisk();
    if (root.empty() || !disk || (!folder.empty() && !IsSafeRelative(folder))) return out;
    fs::path full = folder.empty() ? root : root / folder;
    const std::vector<fs::path>* files = disk->Files(full);
    // The "x" need not exist. Inside looks up the listing of its parent, which is this folder, and
    // so tells whether the folder itself lies in the root once links are resolved.
    if (!files || !disk->Inside(root, full / "x")) return out;
    for (const auto& file : *files) {
        std::string stem = file.stem().string();
        out.push_back(folder.empty() ? stem : folder + "/" + stem);
    }
    // Sorted again because dropping extensions can change the order: a-b.json sorts before a.json,
    // but "a" before "a-b". It also brings equal names together for unique, so a.json and a.txt
    // give one "a".
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool Resources::RegisterLoader(const TypeInfo& type, Loader loader) {
    // Registering a type again replaces its loader; assets already cached stay as they are.
    Loaders()[&type] = std::move(loader);
    return true;
}

Object* Resources::LoadAsset(const TypeInfo& type, const std::string& path) {
    if (type.IsA<GameObject>()) return LoadTemplate(path);
    // The cache holds the whole template under GameObject, so the component is looked up on its
    // root at each call.
    if (type.IsA<Component>()) {
        GameObject* root = LoadTemplate(path);
        return root ? root->GetComponent(type) : nullptr;
    }
    ResourceCache* cache = Cache();
    if (!cache) return nullptr;
    auto [loaderType, loader] = LoaderFor(type);
    if (!loader) {
        Log::Error("[Resources] no loader for assets of type " + type.Name() + " (" + path + ")");
        return nullptr;
    }
    Object* asset = cache->Find(*loaderType, path);
    if (!asset) {
        std::unique_ptr<Object> loaded = (*loader)(path);
        // A failed load is not cached, so the next request calls the loader again.
        if (!loaded) return nullptr;
        loaded->SetName(fs::path(path).filename().string());
        asset = cache->Store(*loaderType, path, std::move(loaded));
    }
    // A base type's loader may build something that is not a `type`. It stays cached for requests
    // it does fit, but this one gets null; the static_cast in Load<T> relies on this check.
    return asset->GetType().IsA(type) ? asset : nullptr;
}

GameObject* Resources::LoadTemplate(const std::string& path) {
    ResourceCache* cache = Cache();
    if (!cache) return nullptr;
    const TypeInfo& type = TypeOf<GameObject>();
    if (Object* cached = cache->Find(type, path)) return static_cast<GameObject*>(cached);
    // Both ways of building below get this same callback, which enters the root as an asset the
    // cache refers to but does not own.
    auto keep = [&](GameObject* root) { cache->Keep(type, path, root); };
    // A template dropped by a sweep is built again from its parsed file while that stands
    // unchanged; a file that does not parse is read as text, so the loader says what is wrong.
    if (auto document = ResourceFiles::DocumentAt(path))
        return TemplateLoader::BuildTemplate(*document, path, keep);
    auto text = LoadText(path);
    if (!text) return nullptr;
    return TemplateLoader::LoadTemplate(*text, path, keep);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const TypeInfo& type,
                                                      const std::string& path) {
    // The caller and the queue share the request. Once it has loaded, the cache keeps only a weak
    // pointer, so the caller's hold decides how long the asset is spared.
    auto request = std::make_shared<ResourceRequest>(type, path, Time::frameCount());
    if (ResourceCache* cache = Cache()) cache->Enqueue(request);
    return request;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    if (ResourceCache* cache = Cache()) {
        // Collected once before the sweep, so each cached asset costs only a set lookup.
        auto used = AssetReferenceWalker::Collect(World::Current());
        cache->Unload([&](const Object& asset) { return used.contains(&asset); });
    }
    return std::make_shared<FinishedOperation>();
}

// An asset at "A/B" may be read from the file of "A" (a sprite from its atlas's file).
void Resources::UnloadAsset(const Object* asset) {
    ResourceCache* cache = Cache();
    ResourceFiles* disk = OnDisk();
    if (!cache || !disk) return;
    // The path must be found before Unload removes the entry. For "Atlas/hero" the documents of
    // "Atlas/hero" and "Atlas" are both forgotten; for plain "hero" the parent is empty, which
    // Locate refuses.
    if (auto path = cache->PathOf(asset)) {
        for (const std::string& source : {*path, fs::path(*path).parent_path().string()})
            if (auto file = Locate(source)) disk->ForgetDocument(*file);
    }
    // Calling every other asset in use leaves only this one to drop, along with entries whose
    // object is already gone.
    cache->Unload([asset](const Object& loaded) { return &loaded != asset; });
}

}  // namespace platform
