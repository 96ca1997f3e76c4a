#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/TutorialStepData.h"

namespace Vorta {

// One in-run tutorial: its ordered steps and narrator. "passed" comes only from the data; an
// empty "path" is not written. Never fails: a missing or empty map, or a tag that holds no map,
// gives a new record; no "steps" gives no steps.
class TutorialData : public PlexaRunnerEngine::ISerializableObject<TutorialData> {
  public:
    static constexpr std::string_view TAG_THIS = "tutorial";

    std::string Id;
    // A TutorialType value.
    int Type = 0;
    std::vector<std::shared_ptr<TutorialStepData>> Steps;
    bool IsPassed = false;
    std::string PrefabPath;
    // A TutorialCharacterType value: the narrator portrait.
    int Character = 0;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{"id", &TutorialData::Id},
        PlexaRunnerEngine::RecordField{"type", &TutorialData::Type},
        PlexaRunnerEngine::RecordField{"steps", &TutorialData::Steps},
        PlexaRunnerEngine::RecordField{"passed", &TutorialData::IsPassed},
        PlexaRunnerEngine::RecordField{"path", &TutorialData::PrefabPath},
        PlexaRunnerEngine::RecordField{"char", &TutorialData::Character},
    };

    using ISerializableObject<TutorialData>::Deserialize;
    using ISerializableObject<TutorialData>::Serialize;
    std::shared_ptr<TutorialData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
