#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// What a level's win and lose conditions share: an id, a kind and the amount to reach, written
// {"id":...,"type":...,"qty":...}, the id left out when empty. A kind or amount that is present
// but does not read is 0, not the new record's value.
class ConditionData {
  public:
    // None when the stored id is not text.
    std::optional<std::string> Id = "";
    int Type = 0;
    int Quantity = 1;

    static constexpr std::tuple FIELDS{
        RecordField{"id", &ConditionData::Id},
        RecordField{"type", &ConditionData::Type, FieldRule::ZeroWhenBad},
        RecordField{"qty", &ConditionData::Quantity, FieldRule::ZeroWhenBad},
    };

    virtual ~ConditionData() = default;
};

}  // namespace PlexaRunnerEngine
