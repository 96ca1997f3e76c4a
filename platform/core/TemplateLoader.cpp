/*
 * Builds object trees from parsed JSON in one pass over the document, then links references
 * between them in a second step. The public functions each make a short-lived loader whose Run
 * wraps the build: a structural error is thrown through Fail, caught there, logged, and all roots
 * built so far are destroyed. Bad values and unknown keys go to the field reader as reports and
 * the build goes on. Objects stay asleep throughout; a template's assembly is finished here, while
 * a scene's roots wait until the caller passes them to Wake.
 */
#include "platform/core/TemplateLoader.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/physics/LayerMask.h"

namespace platform {
namespace {

using nlohmann::json;

// Thrown while building, caught by Run: what is wrong with the file.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what) {
    throw Malformed(what);
}

// The result points into the node, so it must not be used after the document is gone. A node that
// is not an object has no keys and gives null.
const json* Find(const json& node, const char* key) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

// A missing key is fine and gives null, but a key that is present with anything other than a list,
// even a JSON null, fails the whole file.
const json* OptionalList(const json& node, const char* key, const std::string& where) {
    const json* list = Find(node, key);
    if (list && !list->is_array()) Fail(where + ": \"" + key + "\" must be a list");
    return list;
}

// By number or by name; -1 for neither.
int LayerNumber(const json& layer) {
    if (layer.is_string()) return LayerMask::NameToLayer(layer.get<std::string>());
    // A number written as 3.0 is not an integer to the JSON library, so it gives -1 as well.
    return layer.is_number_integer() ? layer.get<int>() : -1;
}

}  // namespace

// The field reader is built from the member, not the parameter, which has been moved from by then.
// This relies on file_ being declared before fields_.
TemplateLoader::TemplateLoader(std::string file, int scene)
    : file_(std::move(file)), scene_(scene), fields_(file_) {}

GameObject* TemplateLoader::LoadTemplate(const std::string& text, const std::string& file,
                                         const Built& built) {
    if (!Engine::TryCurrent()) return nullptr;
    // This loader serves only to report a parse error in the usual form; BuildTemplate makes its
    // own for the build.
    TemplateLoader loader(file, 0);
    json document;
    try {
        document = JsonDocument::Parse(text);
    } catch (const std::exception& e) {
        loader.Failed(e);
        return nullptr;
    }
    return BuildTemplate(document, file, built);
}

// The callback runs inside Run, before references are resolved. If a reference then fails, the
// root it was given is destroyed and null is returned, so a caller that recorded the root must
// drop it on null.
GameObject* TemplateLoader::BuildTemplate(const json& document, const std::string& file,
                                          const Built& built) {
    if (!Engine::TryCurrent()) return nullptr;
    TemplateLoader loader(file, 0);
    bool loaded = loader.Run(document, [&](const json& parsed) {
        if (!parsed.is_object()) Fail("a template must be one object");
        GameObject* root = loader.Build(parsed, nullptr, "");
        if (built) built(root);
    });
    if (!loaded) return nullptr;
    GameObject* root = loader.roots_.front().Get();
    // Left until Run has succeeded, so assembly is never finished on a template whose references
    // did not resolve.
    World::Current().FinishAssembly(root);
    return root;
}

std::optional<std::vector<GameObject*>> TemplateLoader::BuildScene(const std::string& text,
                                                                   const std::string& file,
                                                                   int scene) {
    if (!Engine::TryCurrent()) return std::nullopt;
    json document;
    try {
        document = JsonDocument::Parse(text);
    } catch (const std::exception& e) {
        TemplateLoader(file, scene).Failed(e);
        return std::nullopt;
    }
    return BuildParsedScene(document, file, scene);
}

std::optional<std::vector<GameObject*>> TemplateLoader::BuildParsedScene(const json& parsed,
                                                                         const std::string& file,
                                                                         int scene) {
    if (!Engine::TryCurrent()) return std::nullopt;
    TemplateLoader loader(file, scene);
    bool loaded = loader.Run(parsed, [&](const json& document) {
        if (!document.is_object()) Fail(R"(a scene must be {"name": ..., "objects": [...]})");
        const json* name = Find(document, "name");
        if (!name || !name->is_string()) Fail(R"(a scene needs a "name")");
        const json* objects = OptionalList(document, "objects", "the scene");
        if (!objects) Fail(R"(a scene needs a list of "objects")");
        // Extra keys are only logged here, unlike the checks above, which stop the load.
        loader.CheckKeys(document, {"name", "objects"}, "the scene");
        for (const json& node : *objects) loader.Build(node, nullptr, "");
    });
    if (!loaded) return std::nullopt;
    std::vector<GameObject*> roots;
    // A root that was destroyed while the rest of the file was being built is left out.
    for (const auto& root : loader.roots_)
        if (root) roots.push_back(root.Get());
    return roots;
}

void TemplateLoader::Wake(const std::vector<GameObject*>& roots) {
    // An Awake may destroy a root that has not woken yet.
    std::vector<Ref<GameObject>> alive(roots.begin(), roots.end());
    for (const auto& root : alive)
        if (root) World::Current().FinishAssembly(root.Get());
}

// References wait until the whole document is built, because an object may refer to an id that
// appears further down the file. Catching std::exception also covers errors thrown by the JSON
// library or by code the build calls, so they too end in a log line and a cleanup.
bool TemplateLoader::Run(const json& document, const std::function<void(const json&)>& build) {
    try {
        build(document);
        if (auto dangling = fields_.ResolveReferences()) Fail(*dangling);
        return true;
    } catch (const std::exception& e) {
        return Failed(e);
    }
}

// Logs what is wrong with the file and leaves nothing of it built.
bool TemplateLoader::Failed(const std::exception& error) {
    Log::Error("[TemplateLoader] " + file_ + ": " + error.what());
    DestroyBuilt();
    return false;
}

// Builds one object and, by recursion, its children. The path serves for messages: a child "Gun"
// of the root "Player" is reported as "Player/Gun". The transform is settled before components and
// children are added, and tag, layer and active state come last, once the subtree exists.
GameObject* TemplateLoader::Build(const json& node, Transform* parent,
                                  const std::string& parentPath) {
    std::string where = parentPath.empty() ? std::string("a root object") : parentPath;
    if (!node.is_object()) Fail(where + ": an object must be a JSON object");
    const json* name = Find(node, "name");
    if (!name || !name->is_string()) Fail(where + R"(: an object needs a "name")");
    std::string path =
        parentPath.empty() ? name->get<std::string>() : parentPath + "/" + name->get<std::string>();

    // The new object is hung under its parent or recorded in roots_ before any further check can
    // fail, so DestroyBuilt can reach it through its root. Passing false to SetParent leaves the
    // local pose as it is.
    GameObject* go = World::Current().CreateGameObject(name->get<std::string>(), scene_, true);
    if (parent)
        go->transform()->SetParent(parent, false);
    else
        roots_.emplace_back(go);
    Declare(node, go, path);
    if (const json* transform = Find(node, "transform")) ApplyTransform(go, *transform, path);
    if (const json* components = OptionalList(node, "components", path))
        for (const json& component : *components) AddComponent(go, component, path);
    if (const json* children = OptionalList(node, "children", path))
        for (const json& child : *children) Build(child, go->transform(), path);
    ApplyObjectValues(go, node, path);
    return go;
}

// Objects and components share one set of ids per file: an object with id 4 and a component with
// id 4 fail the load.
void TemplateLoader::Declare(const json& node, Object* target, const std::string& where) {
    const json* id = Find(node, "id");
    if (!id) return;
    if (!id->is_number_integer()) Fail(where + R"(: "id" must be an integer)");
    if (!fields_.Declare(id->get<int>(), target))
        Fail(where + ": duplicate id " + std::to_string(id->get<int>()));
}

void TemplateLoader::ApplyObjectValues(GameObject* go, const json& node, const std::string& path) {
    // The list must name each key that Build and its helpers read from an object, or valid files
    // would log it as unknown.
    CheckKeys(node, {"name", "id", "tag", "layer", "active", "transform", "components", "children"},
              path);
    fields_.SetPlace(path);
    if (const json* tag = Find(node, "tag")) {
        if (tag->is_string())
            go->SetTag(tag->get<std::string>());
        else
            fields_.ReportError(R"("tag" must be a text)");
    }
    if (const json* layer = Find(node, "layer")) {
        int number = LayerNumber(*layer);
        // This one test turns away both the -1 of an unreadable layer and a number past the last
        // layer.
        if (number >= 0 && number < LayerMask::kLayerCount)
            go->SetLayer(number);
        else
            fields_.ReportError("no layer " + layer->dump());
    }
    if (const json* active = Find(node, "active")) {
        if (active->is_boolean())
            go->SetActive(active->get<bool>());
        else
            fields_.ReportError(R"("active" must be true or false)");
    }
}

namespace {

// The value comes in as the current pose and goes back unchanged when the key is missing, so a
// file needs to state only the parts that differ.
template <class T>
T ReadPose(const json& node, const char* key, T value, FieldReader& fields,
           const std::string& path) {
    if (const json* authored = Find(node, key)) {
        fields.SetPlace(path + ", transform." + key);
        FieldTraits<T>::Read(*authored, value, fields);
    }
    return value;
}

}  // namespace

// The local pose, plus whatever fields the transform's type registers (a rect transform's).
void TemplateLoader::ApplyTransform(GameObject* go, const json& node, const std::string& path) {
    if (!node.is_object()) Fail(path + R"(: "transform" must be an object)");
    if (const json* typeName = Find(node, "type")) {
        const TypeInfo* type = typeName->is_string()
                                   ? TypeRegistry::Get().FindByName(typeName->get<std::string>())
                                   : nullptr;
        // Only a creatable type derived from Transform is accepted, since the rest of the engine
        // reaches it through the object's transform.
        if (!type || !type->IsA<Transform>() || !type->CanCreate())
            Fail(path + ": unknown transform type " + typeName->dump());
        go->AddComponent(*type);
    }
    // Fetched after the type has been added, so that fields and pose go to the transform the
    // object has now.
    Transform* transform = go->transform();
    fields_.ReadFields(*transform, node, path, {"type", "position", "rotation", "scale"});
    // The pose goes through the setters rather than straight into fields, which normalizes the
    // rotation and marks the subtree as changed.
    transform->SetLocalPosition(
        ReadPose(node, "position", transform->localPosition(), fields_, path));
    transform->SetLocalRotation(
        ReadPose(node, "rotation", transform->localRotation(), fields_, path));
    transform->SetLocalScale(ReadPose(node, "scale", transform->localScale(), fields_, path));
}

void TemplateLoader::AddComponent(GameObject* go, const json& node, const std::string& path) {
    if (!node.is_object()) Fail(path + ": a component must be a JSON object");
    const json* typeName = Find(node, "type");
    if (!typeName || !typeName->is_string()) Fail(path + R"(: a component needs a "type")");
    const TypeInfo* type = TypeRegistry::Get().FindByName(typeName->get<std::string>());
    if (!type) Fail(path + ": unknown component type " + typeName->dump());
    // The registry also knows types that are not components, so finding the name is not enough.
    if (!type->IsA<Component>() || !type->CanCreate())
        Fail(path + ": " + type->Name() + " is not a component that can be added");
    Component* component = go->AddComponent(*type);
    if (!component) Fail(path + ": " + type->Name() + " could not be added");

    std::string where = path + ", " + type->Name();
    // Registered under its id even before its fields are read, so a reference elsewhere in the
    // file can point at the component as well as at its object.
    Declare(node, component, where);
    CheckKeys(node, {"type", "id", "enabled", "fields"}, where);
    if (const json* enabled = Find(node, "enabled")) {
        fields_.SetPlace(where);
        // Only a Behaviour has an enabled switch. For other components the key is reported and the
        // component stays in place.
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!enabled->is_boolean())
            fields_.ReportError(R"("enabled" must be true or false)");
        else if (!behaviour)
            fields_.ReportError("only behaviours can be disabled");
        else
            behaviour->SetEnabled(enabled->get<bool>());
    }
    if (const json* fields = Find(node, "fields")) {
        if (!fields->is_object()) Fail(where + R"(: "fields" must be an object)");
        fields_.ReadFields(*component, *fields, path);
    }
}

// Catches misspelled keys: "componets" would otherwise leave an object silently without its
// components. It logs one line per unknown key and never stops the load.
void TemplateLoader::CheckKeys(const json& node, std::initializer_list<const char*> known,
                               const std::string& where) {
    for (const auto& item : node.items()) {
        if (std::any_of(known.begin(), known.end(),
                        [&](const char* key) { return item.key() == key; }))
            continue;
        fields_.SetPlace(where);
        fields_.ReportError("unknown key \"" + item.key() + "\"");
    }
}

// Goes from the newest root to the oldest and skips those already destroyed. With nothing built,
// as after a parse error, it does nothing.
void TemplateLoader::DestroyBuilt() {
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        if (*it) World::Current().DestroyImmediate(it->Get());
    roots_.clear();
}

}  // namespace platform
