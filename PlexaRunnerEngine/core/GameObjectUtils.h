#pragma once

#include <vector>

#include "platform/core/GameObject.h"

namespace PlexaRunnerEngine {

// Component look-ups along an object's hierarchy: the object itself first, then (when asked)
// its descendants, inactive ones included, then its active ancestors.
class GameObjectUtils {
  public:
    GameObjectUtils() = delete;

    template <class T>
    static T* GetComponentInHierarchy(const platform::GameObject* from, bool findInChildren,
                                      bool findInParent) {
        if (!from) return nullptr;
        T* found = from->GetComponent<T>();
        if (!found && findInChildren) found = from->GetComponentInChildren<T>(true);
        if (!found && findInParent) found = from->GetComponentInParent<T>();
        return found;
    }

    template <class T>
    static std::vector<T*> GetComponentsInHierarchy(const platform::GameObject* from,
                                                    bool findInChildren, bool findInParent) {
        if (!from) return {};
        std::vector<T*> found = from->GetComponents<T>();
        if (found.empty() && findInChildren) found = from->GetComponentsInChildren<T>(true);
        if (found.empty() && findInParent) found = from->GetComponentsInParent<T>();
        return found;
    }
};

}  // namespace PlexaRunnerEngine
