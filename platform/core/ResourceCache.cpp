/*
 * Keeps loaded assets under a pair of type and path, and finishes queued loads at the start of a
 * later frame. An entry either owns its asset or only refers to one the world owns, and Unload
 * ends the two kinds differently. OnFrameBegin passes due requests to Resources::LoadAsset, which
 * comes back here through Find, Store or Keep, and remembers finished requests weakly so that
 * Unload can spare what their holders still use.
 */
#include "platform/core/ResourceCache.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResourceRequest.h"
#include "platform/core/Resources.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(ResourceCache, 0);

Object* ResourceCache::Find(const TypeInfo& type, const std::string& path) const {
    // An entry whose object was destroyed elsewhere also gives null, because its Ref then reads
    // empty.
    auto it = assets_.find({&type, path});
    return it == assets_.end() ? nullptr : it->second.asset.Get();
}

Object* ResourceCache::Store(const TypeInfo& type, const std::string& path,
                             std::unique_ptr<Object> asset) {
    Object* stored = asset.get();
    assets_[{&type, path}] = Entry{std::move(asset), Ref<Object>(stored)};
    return stored;
}

void ResourceCache::Keep(const TypeInfo& type, const std::string& path, Object* asset) {
    assets_[{&type, path}] = Entry{nullptr, Ref<Object>(asset)};
}

std::optional<std::string> ResourceCache::PathOf(const Object* asset) const {
    for (const auto& [key, entry] : assets_)
        if (entry.asset.Get() == asset) return key.second;
    return std::nullopt;
}

bool ResourceCache::HeldByARequest(const Object& asset) {
    for (const auto& weak : finished_) {
        const auto request = weak.lock();
        Object* held = request ? request->asset() : nullptr;
        if (!held) continue;
        // A component asked for is loaded with its template, which is what the cache holds.
        if (auto* component = dynamic_cast<Component*>(held)) held = component->gameObject();
        if (held == &asset) return true;
    }
    return false;
}

int ResourceCache::Unload(const std::function<bool(const Object&)>& inUse) {
    std::erase_if(finished_, [](const auto& request) { return request.expired(); });
    // Refs, not raw pointers: destroying one template may take another in the list with it, and
    // the loop below skips those that read empty.
    std::vector<Ref<Object>> kept;
    int count = int(std::erase_if(assets_, [&](const auto& entry) {
        const Entry& e = entry.second;
        if (e.asset && (inUse(*e.asset) || HeldByARequest(*e.asset))) return false;
        if (e.asset && !e.owned) kept.push_back(e.asset);
        return true;
    }));
    // Destroyed after the walk: a template's destruction must not run inside the map's erase.
    for (const auto& asset : kept)
        if (asset) Object::DestroyImmediate(asset.Get());
    return count;
}

bool ResourceCache::MarkAmbiguous(const std::string& path) {
    return ambiguous_.insert(path).second;
}

void ResourceCache::Enqueue(std::shared_ptr<ResourceRequest> request) {
    requests_.push_back(std::move(request));
}

void ResourceCache::OnFrameBegin() {
    std::vector<std::shared_ptr<ResourceRequest>> due;
    std::erase_if(requests_, [&](const auto& request) {
        // A request made in frame 10 stays queued while the count is 10 and is due at 11. Loading
        // waits until this walk ends, so a load that enqueues another request cannot change the
        // vector under it.
        if (request->frame() >= Time::frameCount()) return false;
        due.push_back(request);
        return true;
    });
    for (const auto& request : due) {
        request->Finish(Resources::LoadAsset(request->type(), request->path()));
        if (request->asset()) finished_.push_back(request);
    }
}

}  // namespace platform
