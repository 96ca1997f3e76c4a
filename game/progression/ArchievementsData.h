#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace Vorta {

// One achievement of the catalogue. Its progress is not part of it: a float preference under
// its id, which only grows and stops at the amount.
class ArchievementsData : public PlexaRunnerEngine::ISerializableObject<ArchievementsData> {
  public:
    static constexpr std::string_view TAG_THIS = "achievements";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_TYPE = "type";
    static constexpr std::string_view TAG_TITLE = "title";
    static constexpr std::string_view TAG_DESCRIPTION = "desc";
    static constexpr std::string_view TAG_ATLAS = "atlas";
    static constexpr std::string_view TAG_IMAGE = "image";
    static constexpr std::string_view TAG_AMOUNT = "amount";
    static constexpr std::string_view TAG_TIER = "tier";

    std::string Id;
    // An ArchievementType.
    int Type = 0;
    // Text ids of the language table.
    std::string Title;
    std::string Description;
    float Amount = 0.f;
    // A SpriteAtlas and the picture's name in it.
    int Atlas = 0;
    std::string ImageName;
    int Tier = 0;

    using ISerializableObject<ArchievementsData>::Deserialize;
    using ISerializableObject<ArchievementsData>::Serialize;
    // Never none: a value that is missing or does not read keeps its default.
    std::shared_ptr<ArchievementsData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const ArchievementsData* objectToSerialize) const override;

    // The stored progress, 0 when there is none.
    float GetCurrentProgress() const;
    bool IsCompleted() const;
};

}  // namespace Vorta
