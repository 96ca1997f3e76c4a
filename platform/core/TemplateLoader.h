#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/Ref.h"

namespace platform {

class GameObject;
class Transform;

// Builds templates and scene objects from their JSON files (the format is described in
// resources/README.md). A malformed file logs one line naming the file and what is wrong, and
// leaves nothing built; a bad field value is logged and keeps its default.
class TemplateLoader {
  public:
    using Built = std::function<void(GameObject*)>;

    // A template: one root object, kept asleep in scene 0. `built` sees the root once every
    // object exists and before references resolve, so templates that refer to each other load.
    static GameObject* LoadTemplate(const std::string& text, const std::string& file,
                                    const Built& built = {});
    // The same from a parsed document of `file`.
    static GameObject* BuildTemplate(const nlohmann::json& document, const std::string& file,
                                     const Built& built = {});
    // The root objects of a scene file, created in `scene` and left asleep for the caller to
    // wake; nullopt when the file is malformed.
    static std::optional<std::vector<GameObject*>> BuildScene(const std::string& text,
                                                              const std::string& file, int scene);
    // The same from a parsed document of `file`.
    static std::optional<std::vector<GameObject*>> BuildParsedScene(const nlohmann::json& document,
                                                                    const std::string& file,
                                                                    int scene);
    // Awake and OnEnable, root after root in file order, each tree top-down.
    static void Wake(const std::vector<GameObject*>& roots);

  private:
    TemplateLoader(std::string file, int scene);
    // Runs `build` over the parsed document, then resolves the references of everything built.
    bool Run(const nlohmann::json& document,
             const std::function<void(const nlohmann::json&)>& build);
    bool Failed(const std::exception& error);
    GameObject* Build(const nlohmann::json& node, Transform* parent, const std::string& parentPath);
    void Declare(const nlohmann::json& node, Object* target, const std::string& where);
    void ApplyObjectValues(GameObject* go, const nlohmann::json& node, const std::string& path);
    void ApplyTransform(GameObject* go, const nlohmann::json& node, const std::string& path);
    void AddComponent(GameObject* go, const nlohmann::json& node, const std::string& path);
    void CheckKeys(const nlohmann::json& node, std::initializer_list<const char*> known,
                   const std::string& where);
    void DestroyBuilt();

    std::string file_;
    int scene_;
    FieldReader fields_;
    std::vector<Ref<GameObject>> roots_;
};

}  // namespace platform
