#include "platform/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/ResourceCache.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::map<const TypeInfo*, Resources::Loader>& Loaders() {
    static std::map<const TypeInfo*, Resources::Loader> loaders;
    return loaders;
}

// Resource paths are relative, '/'-separated and never climb out of the root.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

bool Inside(const fs::path& root, const fs::path& candidate) {
    std::error_code ec;
    fs::path canonicalRoot = fs::weakly_canonical(root, ec);
    if (ec) return false;
    fs::path resolved = fs::weakly_canonical(candidate, ec);
    if (ec) return false;
    auto rel = resolved.lexically_relative(canonicalRoot);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

fs::path Resources::Root() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->options().resources : fs::path();
}

std::optional<fs::path> Resources::Locate(const std::string& path) {
    fs::path root = Root();
    if (root.empty() || !IsSafeRelative(path)) return std::nullopt;
    fs::path full = root / path;
    fs::path folder = full.parent_path();
    std::string stem = full.filename().string();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    std::vector<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().stem().string() == stem) matches.push_back(entry.path());
    if (matches.empty()) return std::nullopt;
    std::sort(matches.begin(), matches.end());
    if (!Inside(root, matches.front())) return std::nullopt;
    return matches.front();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Resources::ListFolder(const std::string& folder) {
    std::vector<std::string> out;
    fs::path root = Root();
    if (root.empty() || (!folder.empty() && !IsSafeRelative(folder))) return out;
    fs::path full = folder.empty() ? root : root / folder;
    std::error_code ec;
    if (!fs::is_directory(full, ec) || !Inside(root, full / "x")) return out;
    for (const auto& entry : fs::directory_iterator(full, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string stem = entry.path().stem().string();
        out.push_back(folder.empty() ? stem : folder + "/" + stem);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool Resources::RegisterLoader(const TypeInfo& type, Loader loader) {
    Loaders()[&type] = std::move(loader);
    return true;
}

Object* Resources::LoadAsset(const TypeInfo& type, const std::string& path) {
    Engine* engine = Engine::TryCurrent();
    auto* cache = engine ? engine->GetSystem<ResourceCache>() : nullptr;
    if (!cache) return nullptr;
    if (Object* cached = cache->Find(type, path)) return cached;
    auto it = Loaders().find(&type);
    if (it == Loaders().end()) {
        Log::Error("[Resources] no loader for assets of type " + type.Name() + " (" + path + ")");
        return nullptr;
    }
    std::unique_ptr<Object> asset = it->second(path);
    if (!asset) return nullptr;
    asset->SetName(fs::path(path).filename().string());
    return cache->Store(type, path, std::move(asset));
}

}  // namespace platform
