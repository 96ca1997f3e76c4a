/*
 * Turns the text of a data asset into a live object. The loader registered during static
 * initialization fetches the text for a path and hands it to FromJson, which parses it, finds the
 * type it names, creates an instance, fills the fields and resolves the references, in that order.
 * A standard exception from any of these steps becomes one log line and a null result.
 */
#include "platform/core/DataAsset.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

namespace platform {

PLATFORM_REGISTER(DataAsset, "DataAsset") {}

namespace {

// Every data asset type loads the same way: the file names its own type.
[[maybe_unused]] const bool loaderRegistered = Resources::RegisterLoader(
    TypeOf<DataAsset>(), [](const std::string& path) -> std::unique_ptr<Object> {
        auto text = Resources::LoadText(path);
        return text ? DataAsset::FromJson(*text, path) : nullptr;
    });

// Admits just the registered types that derive from DataAsset and can be created; FromJson relies
// on both checks when it creates the object and casts it down unchecked.
const TypeInfo& TypeNamedIn(const nlohmann::json& document) {
    if (!document.is_object())
        throw std::runtime_error(R"(a data asset must be {"type": ..., "fields": {...}})");
    auto type = document.find("type");
    if (type == document.end() || !type->is_string())
        throw std::runtime_error(R"(a data asset needs a "type")");
    const TypeInfo* info = TypeRegistry::Get().FindByName(type->get<std::string>());
    if (!info || !info->IsA<DataAsset>() || !info->CanCreate())
        throw std::runtime_error("unknown data asset type " + type->dump());
    return *info;
}

}  // namespace

std::unique_ptr<DataAsset> DataAsset::FromJson(const std::string& text, const std::string& file) {
    try {
        nlohmann::json document = JsonDocument::Parse(text);
        const TypeInfo& type = TypeNamedIn(document);
        std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(type.Create().release()));
        FieldReader fields(file);
        auto values = document.find("fields");
        // Without "fields" the asset keeps the defaults it was created with. A bad field value is
        // just logged, while a dangling id fails the whole asset.
        if (values != document.end()) {
            if (!values->is_object()) throw std::runtime_error(R"("fields" must be an object)");
            fields.ReadFields(*asset, *values, "asset");
        }
        // A data asset has no objects of its own for {"ref": id} to name.
        if (auto dangling = fields.ResolveReferences()) throw std::runtime_error(*dangling);
        return asset;
    } catch (const std::exception& e) {
        Log::Error("[DataAsset] " + file + ": " + e.what());
        return nullptr;
    }
}

}  // namespace platform
