#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorta {

// An "enabled" switch per id, as the configuration's "aliens" and "items" arrays give them,
// kept in the order in which the ids first appear.
class ConfigStateListData {
  public:
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_ENABLED = "enabled";

    using StateMap = std::vector<std::pair<std::string, bool>>;

    virtual ~ConfigStateListData() = default;

    const StateMap& State() const { return state_; }
    // A repeated id keeps its first place and takes the new switch.
    void SetState(const std::string& id, bool enabled);

    // When the text is an array, the map is replaced by its object elements; anything else
    // leaves the record unchanged.
    void ParseJson(const std::string& jsonNode);
    // {"<node>":[{"id":..,"enabled":..},..]}; "{}" for an empty map.
    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }

  protected:
    // The ids whose switch is `enabled`, in map order.
    std::vector<std::string> IdsWhere(bool enabled) const;
    std::vector<std::string> AllIds() const;

  private:
    virtual std::string_view NodeName() const = 0;

    StateMap state_;
};

}  // namespace Vorta
