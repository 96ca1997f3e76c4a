#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/loop/EngineSystem.h"

namespace platform {

// Plain objects that live as long as the application: each is made on first use and kept by
// the current engine until it ends, so every engine (a run, a test) starts without them.
// Objects of one type share one instance. With no engine running nothing is kept: each call
// makes a fresh object.
class ApplicationObjects : public EngineSystem {
  public:
    template <class T>
    static std::shared_ptr<T> Get() {
        ApplicationObjects* objects = Current();
        if (!objects) return std::make_shared<T>();
        for (const auto& [type, object] : objects->objects_)
            if (type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(object);
        auto created = std::make_shared<T>();
        objects->objects_.emplace_back(std::type_index(typeid(T)), created);
        return created;
    }

  private:
    static ApplicationObjects* Current();

    // In creation order.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> objects_;
};

}  // namespace platform
