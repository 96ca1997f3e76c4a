#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/flow/ConfigStateListData.h"

namespace Vorta {

// The configuration's "aliens" section: which aliens are switched off.
class AliensConfigData : public ConfigStateListData {
  public:
    static constexpr std::string_view JSON_NODE_NAME = "aliens";

    // Every alien in the order the team is filled from; the document does not change it.
    std::vector<std::string> AliensList = {"Crystallor", "Pyrokin", "Quadrox",  "Dashrex",
                                           "Rollosaur",  "Thornak", "Buzzmire", "Mechlin",
                                           "Aquaryx",    "Micronis"};

    const StateMap& AliensState() const { return State(); }
    std::vector<std::string> AliensNotAllowed() const { return IdsWhere(false); }

  private:
    std::string_view NodeName() const override { return JSON_NODE_NAME; }
};

}  // namespace Vorta
