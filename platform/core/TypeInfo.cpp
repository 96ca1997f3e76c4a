/*
 * Answers questions about a type by walking its chain of bases, and caches the flat field list
 * that ForEachField visits. A single generation number, shared by all types, tells whether a
 * cached list is still current.
 */
#include "platform/core/TypeInfo.h"

#include "platform/core/Object.h"

namespace platform {
namespace {

// Bumped by every AddField, so that no type walks a stale field list; starts above the
// never-worked-out generation 0.
unsigned fieldGeneration = 1;

size_t NextTypeIndex() {
    static size_t declared = 0;
    return declared++;
}

}  // namespace

// A root's lineage is {root} and its child's {root, child}, so size minus one is the depth IsA
// compares at. The base must be complete by now, as its lineage is copied.
TypeInfo::TypeInfo(std::type_index id, const TypeInfo* base)
    : id_(id),
      index_(NextTypeIndex()),
      base_(base),
      lineage_(base ? base->lineage_ : std::vector<const TypeInfo*>{}) {
    lineage_.push_back(this);
}

std::unique_ptr<Object> TypeInfo::Create() const {
    return factory_ ? factory_() : nullptr;
}

// The walk goes from derived to base, so the first match is the most derived one.
const FieldInfo* TypeInfo::FindField(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& field : t->fields_)
            if (field.name == name) return &field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& method : t->methods_)
            if (method.name == name) return &method;
    return nullptr;
}

// Base first; within one type, a repeated name keeps its first field.
const std::vector<TypeInfo::VisibleField>& TypeInfo::VisibleFields() const {
    if (visibleGeneration_ == fieldGeneration) return visible_;
    visible_ = base_ ? base_->VisibleFields() : std::vector<VisibleField>{};
    // Comparing addresses drops a second field of the same name, as FindField stops at the first.
    for (const auto& field : fields_)
        if (FindField(field.name) == &field) visible_.push_back({this, &field});
    visibleGeneration_ = fieldGeneration;
    return visible_;
}

void TypeInfo::ForEachField(Object& object,
                            const std::function<void(const FieldInfo&, void*)>& visit) const {
    // Fields of one owner stand together in the list, so the cast runs once per declaring type,
    // not once per field.
    const TypeInfo* owner = nullptr;
    void* instance = nullptr;
    for (const VisibleField& entry : VisibleFields()) {
        if (entry.owner != owner) {
            owner = entry.owner;
            instance = owner->FromObject(object);
        }
        // Null when the owner has no cast set; its fields are then passed over.
        if (instance) visit(*entry.field, instance);
    }
}

// Visits this type's own fields only, not those of a base.
void TypeInfo::ForEachRecordField(void* record,
                                  const std::function<void(const FieldInfo&, void*)>& visit) const {
    for (const auto& field : fields_) visit(field, record);
}

void TypeInfo::AddField(FieldInfo field) {
    fields_.push_back(std::move(field));
    // Cached lists hold addresses inside fields_, which the push above may have moved; the new
    // generation has them rebuilt before their next use.
    ++fieldGeneration;
}
void TypeInfo::AddMethod(MethodInfo method) {
    methods_.push_back(std::move(method));
}

}  // namespace platform
