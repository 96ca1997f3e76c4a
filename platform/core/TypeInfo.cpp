#include "platform/core/TypeInfo.h"

#include "platform/core/Object.h"

namespace platform {

TypeInfo::TypeInfo(std::type_index id, const TypeInfo* base) : id_(id), base_(base) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    return factory_ ? factory_() : nullptr;
}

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

void TypeInfo::ForEachField(Object& object,
                            const std::function<void(const FieldInfo&, void*)>& visit) const {
    if (base_) base_->ForEachField(object, visit);
    if (fields_.empty()) return;
    void* instance = FromObject(object);
    if (!instance) return;
    for (const auto& field : fields_)
        if (FindField(field.name) == &field) visit(field, instance);
}

void TypeInfo::ForEachRecordField(void* record,
                                  const std::function<void(const FieldInfo&, void*)>& visit) const {
    for (const auto& field : fields_) visit(field, record);
}

void TypeInfo::AddField(FieldInfo field) {
    fields_.push_back(std::move(field));
}
void TypeInfo::AddMethod(MethodInfo method) {
    methods_.push_back(std::move(method));
}

}  // namespace platform
