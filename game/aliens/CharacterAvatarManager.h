#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/aliens/CharacterAvatarData.h"
#include "game/aliens/CharacterAvatarType.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

// The characters' pictures by character id, from the records set on the manager's object.
class CharacterAvatarManager : public PlexaRunnerEngine::Singleton<CharacterAvatarManager> {
    PLATFORM_TYPE(CharacterAvatarManager, PlexaRunnerEngine::Singleton<CharacterAvatarManager>)

  public:
    std::vector<platform::Ref<CharacterAvatarData>> AvatarsData;
    // None until the first load.
    std::optional<std::map<std::string, platform::Ref<CharacterAvatarData>>> Avatars;

    bool IsInitialized() const { return isInitialized_; }
    // A later record of the same id wins; records without an id are left out.
    void Init(bool forceInit);
    CharacterAvatarData* GetAvatarsData(const std::string& characterId) const;
    platform::Sprite* GetAvatar(const std::string& characterId, CharacterAvatarType avatarType);

  private:
    void LoadAvatars();

    bool isInitialized_ = false;
};

}  // namespace Vorta
