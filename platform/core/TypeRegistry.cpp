/*
 * Owns the type descriptions and finds them by C++ type or by registered name. Each is allocated
 * separately and kept as long as the registry, so references to it stay good as more types are
 * declared.
 */
#include "platform/core/TypeRegistry.h"

#include "platform/log/Log.h"

namespace platform {

TypeRegistry& TypeRegistry::Get() {
    // Built on first call, since static initialisers in other source files may need it early.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Declare(std::type_index id, const TypeInfo* base) {
    auto& slot = byId_[id];
    if (!slot) slot = std::make_unique<TypeInfo>(id, base);
    return *slot;
}

bool TypeRegistry::Name(TypeInfo& type, const std::string& qualifiedName) {
    // An existing entry is left as it was; naming the same type twice alike succeeds.
    auto [it, inserted] = byName_.emplace(qualifiedName, &type);
    if (!inserted && it->second != &type) {
        Log::Error("[TypeRegistry] type name registered twice: " + qualifiedName);
        return false;
    }
    type.SetName(qualifiedName);
    return true;
}

const TypeInfo* TypeRegistry::FindByName(const std::string& qualifiedName) const {
    auto it = byName_.find(qualifiedName);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace platform
