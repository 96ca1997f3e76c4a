/*
 * Exposes the record list to the asset loader and searches it in order by exact id.
 */
#include "game/aliens/VortaCharactersDataInfoSet.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaCharactersDataInfoSet, "Vorta.VortaCharactersDataInfoSet") {
    type.Field("CharacterInfoDataList", &Vorta::VortaCharactersDataInfoSet::CharacterInfoDataList);
}

namespace Vorta {

// The result points into the list itself: edits change the record, and resizing the list can
// invalidate it.
CharactersDataInfo* VortaCharactersDataInfoSet::GetCharacterData(const std::string& characterId) {
    for (CharactersDataInfo& record : CharacterInfoDataList)
        if (record.CharactedID == characterId) return &record;
    return nullptr;
}

}  // namespace Vorta
