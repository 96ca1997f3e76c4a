/*
 * Turns a level id into a skybox placed in the scene. GetSkyboxInstance maps the level's number to
 * a type, finds that type's entry in SkyboxPaths, loads the prefab from the joined path and
 * creates a copy under a shared container. A missing list, entry or path passes down the chain as
 * null or empty, so nothing is created.
 */
#include "game/services/SkyboxProvider.h"

#include "game/services/VortaSkybox.h"
#include "game/track/VortaLevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SkyboxProvider, "Vorta.SkyboxProvider") {
    type.Field("SkyboxPaths", &Vorta::SkyboxProvider::SkyboxPaths);
    type.Field("BaseSkyboxPath", &Vorta::SkyboxProvider::BaseSkyboxPath);
}

namespace Vorta {

void SkyboxProvider::Init(bool) {
    // Only an unset list is filled in; entries set in the scene survive, whatever the argument.
    if (!SkyboxPaths) SkyboxPaths.emplace();
}

// The bounds are inclusive: level 30 is still Main and 31 is City, 75 is Desert and 76 is Cave.
// Numbers above 120, and zero or below, give Main.
SkyboxType SkyboxProvider::GetTypeByLevel(int level) {
    if (level <= 30) return SkyboxType::Main;
    if (level <= 60) return SkyboxType::City;
    if (level <= 75) return SkyboxType::Desert;
    if (level <= 90) return SkyboxType::Cave;
    if (level <= 105) return SkyboxType::DesertNight;
    if (level <= 120) return SkyboxType::CityNight;
    return SkyboxType::Main;
}

VortaSkybox* SkyboxProvider::InstantiateSkybox(VortaSkybox* prefab) {
    if (!prefab) return nullptr;
    VortaSkybox* skybox = platform::Object::Instantiate(prefab);
    // The copy carries the prefab's own name.
    skybox->gameObject()->SetName(prefab->gameObject()->name());
    skybox->transform()->SetParent(GetSkyboxContainer());
    return skybox;
}

platform::Transform* SkyboxProvider::GetSkyboxContainer() {
    // The container is looked up by name on each call and not cached, so one lost with its scene
    // is simply made again.
    if (platform::GameObject* container = platform::GameObject::Find(DEFAULT_SKYBOX_CONTAINER_NAME))
        return container->transform();
    platform::GameObject* container = platform::GameObject::Create(DEFAULT_SKYBOX_CONTAINER_NAME);
    container->transform()->SetAsFirstSibling();
    return container->transform();
}

VortaSkybox* SkyboxProvider::GetSkyboxPrefabByType(SkyboxType type) {
    const std::string path = GetSkyboxPrefabPath(type);
    return path.empty() ? nullptr : platform::Resources::Load<VortaSkybox>(path);
}

std::string SkyboxProvider::GetSkyboxPrefabPath(SkyboxType type) {
    const SkyboxData* data = GetSkyboxData(type);
    if (!data || data->Path.empty()) return {};
    // The parts are joined as they are, so the base path must bring its own slash: "Skybox/" and
    // "City" give "Skybox/City".
    return BaseSkyboxPath + data->Path;
}

const SkyboxData* SkyboxProvider::GetSkyboxData(SkyboxType type) {
    if (!SkyboxPaths) return nullptr;
    // The first entry of a type wins over later duplicates. The returned pointer refers into the
    // list and is valid only until the list changes.
    for (const SkyboxData& entry : *SkyboxPaths)
        if (entry.Type == type) return &entry;
    return nullptr;
}

VortaSkybox* SkyboxProvider::GetSkyboxInstance(const std::string& levelId) {
    const SkyboxType type =
        GetTypeByLevel(platform::Require(VortaLevelManager::Instance())->GetLevelIdNumber(levelId));
    VortaSkybox* prefab = GetSkyboxPrefabByType(type);
    const SkyboxData* data = GetSkyboxData(type);
    // Checked before anything is created, so a level without an entry or prefab leaves no stray
    // object behind.
    if (!prefab || !data) return nullptr;
    VortaSkybox* skybox = InstantiateSkybox(prefab);
    // The offset comes from the list entry, so it has to be set on each new copy.
    skybox->Offset = data->Offset;
    return skybox;
}

}  // namespace Vorta
