/*
 * Puts item names on the inherited switch list and supplies its node name; parsing, ordering and
 * writing stay in the base class.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/flow/ConfigStateListData.h"

namespace Vorta {

// The configuration's "items" section. Every item it names counts as not allowed, whatever
// its switch.
class ItemsConfigData : public ConfigStateListData {
  public:
    static constexpr std::string_view JSON_NODE_NAME = "items";

    // Separate from the parsed switches: ParseJson does not touch this list, nor does it check the
    // document's ids against it.
    std::vector<std::string> ItemsList = {"Attack1",  "Attack2",  "Attack3",  "Attack4", "Defense1",
                                          "Defense2", "Defense3", "Defense4", "Exp1",    "Exp2",
                                          "Exp3",     "Exp4",     "Coin1",    "Coin2",   "Coin3",
                                          "Coin4",    "Charge1",  "Charge2",  "Charge3", "Charge4"};

    const StateMap& ItemsState() const { return State(); }
    // With no entries the result is empty, so no item is reported as held back.
    std::vector<std::string> ItemsNotAllowed() const { return AllIds(); }

  private:
    std::string_view NodeName() const override { return JSON_NODE_NAME; }
};

}  // namespace Vorta
