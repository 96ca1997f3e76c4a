/*
 * Turns member pointers into type-erased callbacks held in a type's TypeInfo, so that fields can
 * be read, copied and walked, and methods called, by name. The macro defines a static bool whose
 * initialiser names the type, sets its cast and factory where it has them, then runs the braces
 * written after the macro as the describing function. This happens during static initialisation,
 * in no set order between source files, so a describing function must not count on another file's
 * registrations.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/FieldTraits.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// Registers T once: qualified name, factory (for creatable objects), editor fields and
// methods callable by name. Used through PLATFORM_REGISTER in T's source file.
template <class T>
class TypeBuilder {
  public:
    using Describe = void (*)(TypeBuilder<T>&);

    // The result carries no news: it is true on each path, and gives the macro's static bool
    // something to be initialised from.
    static bool Register(const std::string& qualifiedName, Describe describe) {
        TypeInfo& info = TypeOf<T>();
        TypeRegistry::Get().Name(info, qualifiedName);
        // Record types outside the Object hierarchy get a name, fields and methods only;
        // FromObject gives null for them.
        if constexpr (std::is_base_of_v<Object, T>) {
            info.SetFromObject([](Object& object) -> void* { return static_cast<T*>(&object); });
            // An abstract type, or one without a public default constructor, keeps an empty
            // factory, so CanCreate() is false for it.
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                info.SetFactory([] { return std::unique_ptr<Object>(new T()); });
            info.SetLoopMessages(LoopMessagesOf<T>());
        }
        TypeBuilder<T> builder(info);
        describe(builder);
        return true;
    }

    // C is deduced apart from T because a pointer to an inherited member, even written
    // &Derived::field, has the base as its class.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        info_.AddField(FieldInfo{
            std::move(name),
            [member](void* instance, const nlohmann::json& value, FieldContext& context) {
                // The void pointer must already address the T subobject: this cast adjusts
                // nothing.
                FieldTraits<M>::Read(value, static_cast<T*>(instance)->*member, context);
            },
            [member](const void* source, void* target, FieldContext& context) {
                FieldTraits<M>::Copy(static_cast<const T*>(source)->*member,
                                     static_cast<T*>(target)->*member, context);
            },
            [member](const void* instance, FieldContext& context) {
                detail::VisitFieldReferences(static_cast<const T*>(instance)->*member, context);
            }});
        return *this;
    }

    template <class R, class C>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        // The argument and the method's return value are dropped. The cast is unchecked, so the
        // target must really be a T.
        info_.AddMethod(MethodInfo{std::move(name), 0, [method](Object& target, const MethodArg&) {
                                       (static_cast<T&>(target).*method)();
                                   }});
        return *this;
    }

    template <class R, class C, class A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        // Decaying A lets a method taking const std::string& be handed a plain std::string, which
        // lives until the call returns.
        info_.AddMethod(
            MethodInfo{std::move(name), 1, [method](Object& target, const MethodArg& arg) {
                           (static_cast<T&>(target).*method)(MethodArgAs<std::decay_t<A>>(arg));
                       }});
        return *this;
    }

  private:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    TypeInfo& info_;
};

}  // namespace platform

#define PLATFORM_CONCAT_INNER(a, b) a##b
#define PLATFORM_CONCAT(a, b) PLATFORM_CONCAT_INNER(a, b)

// In a source file: PLATFORM_REGISTER(Ns::Type, "Ns.Type") { type.Field("speed", &Ns::Type::speed);
// }
#define PLATFORM_REGISTER(Class, QualifiedName)                                                  \
    static void PLATFORM_CONCAT(platformDescribe_, __LINE__)(::platform::TypeBuilder<Class>&);   \
    [[maybe_unused]] static const bool PLATFORM_CONCAT(platformRegistered_, __LINE__) =          \
        ::platform::TypeBuilder<Class>::Register(QualifiedName,                                  \
                                                 &PLATFORM_CONCAT(platformDescribe_, __LINE__)); \
    static void PLATFORM_CONCAT(platformDescribe_,                                               \
                                __LINE__)([[maybe_unused]] ::platform::TypeBuilder<Class> & type)
