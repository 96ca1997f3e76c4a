#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/FieldContext.h"
#include "platform/core/LoopMessages.h"
#include "platform/core/MethodArg.h"

namespace platform {

class Object;

// An editor field: read from authored JSON, copied by Instantiate. `instance` points at the
// declaring type's subobject.
struct FieldInfo {
    std::string name;
    std::function<void(void* instance, const nlohmann::json& value, FieldContext& context)> read;
    std::function<void(const void* source, void* target, FieldContext& context)> copy;
    // Hands every object the field references to `context.Remap`, in place and changing
    // nothing: what an asset sweep follows.
    std::function<void(const void* instance, FieldContext& context)> visitReferences;
};

// A method callable by name, with at most one argument.
struct MethodInfo {
    std::string name;
    int arity = 0;
    std::function<void(Object& target, const MethodArg& arg)> invoke;
};

// Run-time description of a component, asset or record type: qualified name, base, factory,
// editor fields and named methods.
class TypeInfo {
  public:
    TypeInfo(std::type_index id, const TypeInfo* base);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& Name() const { return name_; }
    const TypeInfo* Base() const { return base_; }
    std::type_index Id() const { return id_; }
    // A dense number, in the order types are declared: tables indexed by type use it.
    size_t Index() const { return index_; }
    // Inline: every component lookup and the physics' scan of moved objects ask it.
    bool IsA(const TypeInfo& other) const {
        const size_t depth = other.lineage_.size() - 1;
        return depth < lineage_.size() && lineage_[depth] == &other;
    }
    template <class T>
    bool IsA() const;

    bool CanCreate() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Object> Create() const;
    // The frame-loop messages the type's instances take (all, until registration says).
    LoopMessageSet LoopMessages() const { return loopMessages_; }

    // Fields and methods of this type and its bases, base first; a derived type's field of
    // the same name hides the base's.
    const FieldInfo* FindField(const std::string& name) const;
    const MethodInfo* FindMethod(const std::string& name) const;
    // Calls `visit(field, instance)` for every field, each with the subobject that declares it.
    void ForEachField(Object& object,
                      const std::function<void(const FieldInfo&, void*)>& visit) const;
    void ForEachRecordField(void* record,
                            const std::function<void(const FieldInfo&, void*)>& visit) const;
    void* FromObject(Object& object) const { return fromObject_ ? fromObject_(object) : nullptr; }
    const void* FromObject(const Object& object) const {
        return FromObject(const_cast<Object&>(object));
    }

    // Registration, done once per type by TypeBuilder.
    void SetName(std::string name) { name_ = std::move(name); }
    void SetFactory(std::function<std::unique_ptr<Object>()> factory) {
        factory_ = std::move(factory);
    }
    void SetFromObject(std::function<void*(Object&)> cast) { fromObject_ = std::move(cast); }
    void SetLoopMessages(LoopMessageSet messages) { loopMessages_ = messages; }
    void AddField(FieldInfo field);
    void AddMethod(MethodInfo method);

  private:
    struct VisibleField {
        const TypeInfo* owner;
        const FieldInfo* field;
    };
    // ForEachField's order, worked out on first use and again after any type gains a field.
    const std::vector<VisibleField>& VisibleFields() const;

    std::type_index id_;
    size_t index_;
    const TypeInfo* base_;
    // The type's bases from the root down, itself last: IsA, asked for every component looked
    // up, compares one entry instead of walking the chain.
    std::vector<const TypeInfo*> lineage_;
    std::string name_;
    std::function<std::unique_ptr<Object>()> factory_;
    std::function<void*(Object&)> fromObject_;
    LoopMessageSet loopMessages_ = kEveryLoopMessage;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    mutable std::vector<VisibleField> visible_;
    mutable unsigned visibleGeneration_ = 0;
};

}  // namespace platform
