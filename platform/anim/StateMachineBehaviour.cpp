/*
 * Creates listeners from their registered type and copies them by pairing the fields of two
 * instances, so each copy starts with the original's values.
 */
#include "platform/anim/StateMachineBehaviour.h"

#include <vector>

#include "platform/anim/ControllerFieldContext.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

PLATFORM_REGISTER(StateMachineBehaviour, "StateMachineBehaviour") {}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const TypeInfo& type) {
    if (!type.IsA<StateMachineBehaviour>() || !type.CanCreate()) return nullptr;
    // The type check above makes this downcast valid; release hands ownership to the new pointer.
    return std::unique_ptr<StateMachineBehaviour>(
        static_cast<StateMachineBehaviour*>(type.Create().release()));
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Copy() const {
    const TypeInfo& type = GetType();
    auto copy = Create(type);
    if (!copy) return nullptr;
    // Both walks visit the same fields in the same order, each with its declaring subobject.
    std::vector<const void*> sources;
    // The const_cast only satisfies the walk, which here does nothing but collect addresses.
    type.ForEachField(const_cast<StateMachineBehaviour&>(*this),
                      [&](const FieldInfo&, void* instance) { sources.push_back(instance); });
    ControllerFieldContext context(type.Name());
    size_t next = 0;
    type.ForEachField(*copy, [&](const FieldInfo& field, void* instance) {
        // Fields pair up by position alone, so the two walks must not differ.
        field.copy(sources[next++], instance, context);
    });
    copy->SetName(name());
    return copy;
}

}  // namespace platform
