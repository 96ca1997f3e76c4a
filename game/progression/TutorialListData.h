#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/TutorialData.h"

namespace Vorta {

// The in-run tutorials, data kind 9, by id in the order they were added. Written as
// {"tutorials":[...]} and stored once more under the controller's tag. Reads the stored form
// and the singly wrapped one; none when neither holds a non-empty "tutorials" array. A later
// tutorial with an id already read replaces the earlier one.
class TutorialListData : public PlexaRunnerEngine::ISerializableObject<TutorialListData> {
  public:
    static constexpr std::string_view TAG_THIS = "tutorials";

    PlexaRunnerEngine::RecordDictionary<TutorialData> Tutorials;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{TAG_THIS, &TutorialListData::Tutorials}};

    using ISerializableObject<TutorialListData>::Deserialize;
    using ISerializableObject<TutorialListData>::Serialize;
    std::shared_ptr<TutorialListData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
