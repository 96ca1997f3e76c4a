#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/loop/EngineSystem.h"

namespace platform {

class ResourceRequest;
class TypeInfo;

// The loaded typed assets of one engine, by type and path, and the asynchronous loads waiting
// for a later frame. The asset of a finished load stays in use while its request is held, so a
// sweep between the load and the holder's next look at it does not take it away.
class ResourceCache : public EngineSystem {
  public:
    Object* Find(const TypeInfo& type, const std::string& path) const;
    Object* Store(const TypeInfo& type, const std::string& path, std::unique_ptr<Object> asset);
    // An asset the world owns (a template): the cache only refers to it, and destroys it when
    // it is unloaded.
    void Keep(const TypeInfo& type, const std::string& path, Object* asset);
    // The path `asset` was loaded from, if it is one of them.
    std::optional<std::string> PathOf(const Object* asset) const;
    // Drops the assets `inUse` says nothing references any more and no held request has
    // loaded; returns how many went.
    int Unload(const std::function<bool(const Object&)>& inUse);

    // True the first time a path is found to name several files, so it is reported once.
    bool MarkAmbiguous(const std::string& path);

    void Enqueue(std::shared_ptr<ResourceRequest> request);
    // Loads what was asked for in an earlier frame.
    void OnFrameBegin() override;

  private:
    struct Entry {
        std::unique_ptr<Object> owned;
        Ref<Object> asset;
    };
    std::map<std::pair<const TypeInfo*, std::string>, Entry> assets_;
    // Whether a finished request that somebody still holds loaded `asset`.
    bool HeldByARequest(const Object& asset);

    std::vector<std::shared_ptr<ResourceRequest>> requests_;
    // Finished loads; each sweep forgets those nobody holds any more.
    std::vector<std::weak_ptr<ResourceRequest>> finished_;
    std::set<std::string> ambiguous_;
};

}  // namespace platform
