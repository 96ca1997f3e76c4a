#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/core/TypeInfo.h"

namespace platform {

// Every type the engine knows, by C++ type and by qualified name ("Vorta.VortaGameManager").
class TypeRegistry {
  public:
    static TypeRegistry& Get();

    TypeInfo& Declare(std::type_index id, const TypeInfo* base);
    // Gives a declared type its qualified name; false (and logged) when the name is taken.
    bool Name(TypeInfo& type, const std::string& qualifiedName);
    const TypeInfo* FindByName(const std::string& qualifiedName) const;

  private:
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byId_;
    std::map<std::string, TypeInfo*> byName_;
};

namespace detail {
template <class T, class = void>
struct HasSuper : std::false_type {};
template <class T>
struct HasSuper<T, std::void_t<typename T::Super>> : std::true_type {};
}  // namespace detail

// The description of T; its base is T::Super when T declares one (PLATFORM_TYPE).
template <class T>
TypeInfo& TypeOf() {
    static TypeInfo& info = []() -> TypeInfo& {
        const TypeInfo* base = nullptr;
        if constexpr (detail::HasSuper<T>::value) {
            if constexpr (!std::is_same_v<typename T::Super, T>)
                base = &TypeOf<typename T::Super>();
        }
        return TypeRegistry::Get().Declare(std::type_index(typeid(T)), base);
    }();
    return info;
}

template <class T>
bool TypeInfo::IsA() const {
    return IsA(TypeOf<T>());
}

}  // namespace platform

// Declares, inside a class derived from platform::Object, its base for the type registry.
#define PLATFORM_TYPE(Class, BaseClass)                    \
  public:                                                  \
    using Super = BaseClass;                               \
    static const ::platform::TypeInfo& StaticType() {      \
        return ::platform::TypeOf<Class>();                \
    }                                                      \
    const ::platform::TypeInfo& GetType() const override { \
        return ::platform::TypeOf<Class>();                \
    }
