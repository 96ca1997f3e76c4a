/*
 * Fills an object's registered fields from JSON and finishes its references in a second phase. The
 * caller declares the objects by id, calls ReadFields for their values, then ResolveReferences
 * once the objects exist. In between, each reference waits as a copied value with the place it
 * came from and a callback that stores the result. The object being filled must therefore stay
 * alive and in place until the second phase ends.
 */
#include "platform/core/FieldReader.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeInfo.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

std::string NameOf(const TypeInfo& type) {
    return type.Name().empty() ? std::string("the expected type") : type.Name();
}

bool IsSingleKey(const nlohmann::json& value, const char* key) {
    return value.is_object() && value.size() == 1 && value.contains(key);
}

// A reference typed as a component that names an object means that object's first such
// component.
Object* Match(Object* target, const TypeInfo& expected) {
    // An object that already fits is taken before any component lookup.
    if (target->GetType().IsA(expected)) return target;
    auto* go = dynamic_cast<GameObject*>(target);
    return go && expected.IsA<Component>() ? go->GetComponent(expected) : nullptr;
}

}  // namespace

bool FieldReader::Declare(int id, Object* target) {
    // A taken id keeps its first object, as emplace does not overwrite.
    return ids_.emplace(id, target).second;
}

void FieldReader::ReadFields(Object& object, const nlohmann::json& values, const std::string& where,
                             std::initializer_list<std::string_view> skipped) {
    auto isSkipped = [&](std::string_view key) {
        return std::find(skipped.begin(), skipped.end(), key) != skipped.end();
    };
    const TypeInfo& type = object.GetType();
    // Walks the registered fields, not the JSON keys, so a field the file omits keeps its value.
    type.ForEachField(object, [&](const FieldInfo& field, void* instance) {
        auto it = values.find(field.name);
        if (it == values.end() || isSkipped(field.name)) return;
        // These are borrowed pointers, which spares building a place text for each field; they are
        // cleared after the walk because they must not outlive it.
        field_ = {&where, &type, &field.name};
        field.read(instance, *it, *this);
    });
    field_ = {};
    // The second pass runs the other way, from keys to fields, to report those that no field
    // claims, such as a misspelt name.
    for (const auto& item : values.items()) {
        if (isSkipped(item.key()) || type.FindField(item.key())) continue;
        SetPlace(where + ", " + type.Name() + "." + item.key());
        ReportError("no such field");
    }
}

void FieldReader::ResolveReference(const nlohmann::json& value, const TypeInfo& expected,
                                   std::function<void(Object*)> assign) {
    // The place is turned into text now, because the field it points at is no longer current when
    // the reference is resolved.
    pending_.push_back({value, &expected, std::move(assign), Place()});
}

std::optional<std::string> FieldReader::ResolveReferences() {
    for (const Pending& pending : pending_) {
        SetPlace(pending.where);
        const nlohmann::json& value = pending.value;
        if (value.is_null()) {
            pending.assign(nullptr);
        } else if (IsSingleKey(value, "ref") && value["ref"].is_number_integer()) {
            int id = value["ref"].get<int>();
            auto it = ids_.find(id);
            // An unknown id ends the work at once, with earlier references already assigned; a
            // wrong type or a missing asset is a warning and leaves its field alone.
            if (it == ids_.end())
                return pending.where + ": dangling reference to id " + std::to_string(id);
            if (Object* target = Match(it->second, *pending.expected))
                pending.assign(target);
            else
                ReportError("id " + std::to_string(id) + " is not " + NameOf(*pending.expected));
        } else if (IsSingleKey(value, "asset") && value["asset"].is_string()) {
            std::string path = value["asset"].get<std::string>();
            if (Object* asset = Resources::LoadAsset(*pending.expected, path))
                pending.assign(asset);
            else
                ReportError("no asset of " + NameOf(*pending.expected) + " at \"" + path + "\"");
        } else {
            ReportError(R"(expected {"ref": id}, {"asset": "path"} or null)");
        }
    }
    pending_.clear();
    return std::nullopt;
}

std::string FieldReader::Place() const {
    if (!field_.where) return where_;
    const std::string& type = field_.type->Name();
    std::string place;
    // The extra 3 covers the separators: two characters for the comma and space, one for the dot.
    place.reserve(field_.where->size() + type.size() + field_.name->size() + 3);
    place.append(*field_.where).append(", ").append(type).append(".").append(*field_.name);
    return place;
}

void FieldReader::ReportError(const std::string& message) {
    Log::Warning("[FieldReader] " + file_ + ": " + Place() + ": " + message);
}

}  // namespace platform
