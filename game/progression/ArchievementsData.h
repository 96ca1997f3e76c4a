#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace Vorta {

// One achievement of the catalogue. Its progress is not part of it: a float preference under
// its id, which only grows and stops at the amount.
class ArchievementsData : public PlexaRunnerEngine::ISerializableObject<ArchievementsData> {
  public:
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

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{"id", &ArchievementsData::Id},
        PlexaRunnerEngine::RecordField{"title", &ArchievementsData::Title},
        PlexaRunnerEngine::RecordField{"desc", &ArchievementsData::Description},
        PlexaRunnerEngine::RecordField{"image", &ArchievementsData::ImageName},
        PlexaRunnerEngine::RecordField{"tier", &ArchievementsData::Tier},
        PlexaRunnerEngine::RecordField{"amount", &ArchievementsData::Amount},
        PlexaRunnerEngine::RecordField{"atlas", &ArchievementsData::Atlas},
        PlexaRunnerEngine::RecordField{"type", &ArchievementsData::Type},
    };

    using ISerializableObject<ArchievementsData>::Deserialize;
    using ISerializableObject<ArchievementsData>::Serialize;
    // Never none: the map as given; a value that is missing or does not read keeps its default.
    std::shared_ptr<ArchievementsData> Deserialize(const nlohmann::json& objectDict) const override;

    // The stored progress, 0 when there is none.
    float GetCurrentProgress() const;
    bool IsCompleted() const;
};

}  // namespace Vorta
