#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/characters/CharacterData.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// The character catalogue, data kind 8: the characters by id. Stored as
// {"characters":{"characters":[...]}}.
class CharacterListData : public ISerializableObject<CharacterListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "characters";
    static constexpr std::string_view TAG_THIS = "characters";

    RecordDictionary<CharacterData> Characters;

    static constexpr std::tuple FIELDS{RecordField{TAG_THIS, &CharacterListData::Characters}};

    using ISerializableObject<CharacterListData>::Deserialize;
    using ISerializableObject<CharacterListData>::Serialize;
    // Only the stored form reads; none otherwise.
    std::shared_ptr<CharacterListData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
