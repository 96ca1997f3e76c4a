/*
 * Marks the object as persistent in Awake, so that a later scene load does not remove it.
 */
#include "game/services/DontDestroyObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::DontDestroyObject, "Vorta.DontDestroyObject") {}

namespace Vorta {

void DontDestroyObject::Awake() {
    platform::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace Vorta
