#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Object.h"
#include "platform/loop/EngineSystem.h"

namespace platform {

class TypeInfo;

// The loaded typed assets of one engine, by type and path.
class ResourceCache : public EngineSystem {
public:
    Object* Find(const TypeInfo& type, const std::string& path) const;
    Object* Store(const TypeInfo& type, const std::string& path, std::unique_ptr<Object> asset);
    // Drops the assets `inUse` says nothing references any more; returns how many went.
    int Unload(const std::function<bool(const Object&)>& inUse);

private:
    std::map<std::pair<const TypeInfo*, std::string>, std::unique_ptr<Object>> assets_;
};

}  // namespace platform
