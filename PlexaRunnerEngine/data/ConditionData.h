#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace PlexaRunnerEngine {

// What a level's win and lose conditions share: an id, a kind and the amount to reach.
class ConditionData {
  public:
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_TYPE = "type";
    static constexpr std::string_view TAG_QUANTITY = "qty";

    std::string Id;
    int Type = 0;
    int Quantity = 1;

    virtual ~ConditionData() = default;

  protected:
    // {"id":...,"type":...,"qty":...}, the id left out when empty.
    static std::string SerializeCondition(const ConditionData& condition);
    // The plain-record reading under `tag`; false when the map gives no record. A kind or
    // amount that does not read is 0.
    static bool ReadCondition(std::string_view tag, const nlohmann::json& objectDict,
                              ConditionData& condition);
};

}  // namespace PlexaRunnerEngine
