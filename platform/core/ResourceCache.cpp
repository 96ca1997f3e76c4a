#include "platform/core/ResourceCache.h"

#include "platform/loop/Engine.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(ResourceCache, 0);

Object* ResourceCache::Find(const TypeInfo& type, const std::string& path) const {
    auto it = assets_.find({&type, path});
    return it == assets_.end() ? nullptr : it->second.get();
}

Object* ResourceCache::Store(const TypeInfo& type, const std::string& path, std::unique_ptr<Object> asset) {
    auto& slot = assets_[{&type, path}];
    slot = std::move(asset);
    return slot.get();
}

int ResourceCache::Unload(const std::function<bool(const Object&)>& inUse) {
    return int(std::erase_if(assets_, [&](const auto& entry) { return !inUse(*entry.second); }));
}

}  // namespace platform
