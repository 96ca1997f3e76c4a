#pragma once

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/TypeRegistry.h"

namespace Vorta {

// Finds the one scene instance of a type: the first active one, else the first loaded one in
// any state (inactive objects included), else none. Several loaded instances are reported
// (the typed form at error level) and the first is returned.
class FindHelper {
  public:
    FindHelper() = delete;

    static platform::Component* FindInstance(const platform::TypeInfo& type);
    template <class T>
    static T* FindInstance() {
        return static_cast<T*>(Find(platform::TypeOf<T>(), true));
    }

  private:
    static platform::Component* Find(const platform::TypeInfo& type, bool reportAsError);
};

}  // namespace Vorta
