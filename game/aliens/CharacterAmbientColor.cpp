/*
 * Finds the colour a level's sky gives to characters and writes it into their materials. ForLevel
 * only looks the colour up; the caller passes it to Apply when there is one.
 */
#include "game/aliens/CharacterAmbientColor.h"

#include "game/services/SkyboxProvider.h"
#include "game/services/VortaSkybox.h"
#include "game/track/VortaLevelManager.h"
#include "platform/core/Require.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Vorta {

// The id becomes a level number, the number a sky type, and the type a prefab whose settings are
// read. Both services are required to exist.
std::optional<platform::Color> CharacterAmbientColor::ForLevel(const std::string& levelId) {
    SkyboxProvider* skyboxes = platform::Require(SkyboxProvider::Instance());
    const int level = platform::Require(VortaLevelManager::Instance())->GetLevelIdNumber(levelId);
    const VortaSkybox* sky = skyboxes->GetSkyboxPrefabByType(skyboxes->GetTypeByLevel(level));
    // An empty result means no tint: there is no sky prefab, or the sky does not ask for one.
    if (!sky || !sky->ApplyAmbientColorToCharacters) return std::nullopt;
    return sky->CharactersAmbientColor;
}

void CharacterAmbientColor::Apply(const std::vector<platform::Renderer*>& renderers,
                                  platform::Color color) {
    // The renderers must not be null, while null materials are skipped by the overload below.
    for (platform::Renderer* renderer : renderers)
        for (platform::Material* material : renderer->materials()) Apply(material, PROPERTY, color);
}

void CharacterAmbientColor::Apply(platform::Material* material, const std::string& property,
                                  platform::Color color) {
    // A material without the property is left unchanged.
    if (material && material->HasProperty(property)) material->SetColor(property, color);
}

}  // namespace Vorta
