#pragma once

#include <string>
#include <vector>

#include "game/aliens/CharactersDataInfo.h"
#include "platform/core/DataAsset.h"

namespace Vorta {

// The screens' records of every character, one asset loaded by path.
class VortaCharactersDataInfoSet : public platform::DataAsset {
    PLATFORM_TYPE(VortaCharactersDataInfoSet, platform::DataAsset)

  public:
    static constexpr const char* RES_PATH = "Characters/CharactersInfoData";
    static constexpr const char* UPGRADE_POSE_PATH = CharactersDataInfo::UPGRADE_POSE_PATH;

    std::vector<CharactersDataInfo> CharacterInfoDataList;

    // The first record of that id, compared exactly; none without one.
    CharactersDataInfo* GetCharacterData(const std::string& characterId);
};

}  // namespace Vorta
