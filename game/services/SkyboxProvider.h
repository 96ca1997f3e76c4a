#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/services/SkyboxData.h"
#include "game/services/SkyboxType.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Vorta {

class VortaSkybox;

// Picks the environment of a level by its number and creates its skybox.
class SkyboxProvider : public PlexaRunnerEngine::Singleton<SkyboxProvider> {
    PLATFORM_TYPE(SkyboxProvider, PlexaRunnerEngine::Singleton<SkyboxProvider>)

    static constexpr const char* DEFAULT_SKYBOX_BASE_PATH = "Skybox/";
    static constexpr const char* DEFAULT_SKYBOX_CONTAINER_NAME = "_Skybox";

    // None until set in the scene or made empty by Init.
    std::optional<std::vector<SkyboxData>> SkyboxPaths;
    std::string BaseSkyboxPath = DEFAULT_SKYBOX_BASE_PATH;

    virtual void Init(bool forceLoad);
    virtual SkyboxType GetTypeByLevel(int level);
    virtual VortaSkybox* InstantiateSkybox(VortaSkybox* prefab);
    // Made, as the scene's first root object, when there is none.
    virtual platform::Transform* GetSkyboxContainer();
    virtual VortaSkybox* GetSkyboxPrefabByType(SkyboxType type);
    virtual std::string GetSkyboxPrefabPath(SkyboxType type);
    virtual const SkyboxData* GetSkyboxData(SkyboxType type);
    // None when the level's environment has no entry or no template.
    VortaSkybox* GetSkyboxInstance(const std::string& levelId);
};

}  // namespace Vorta
