#pragma once

#include <string>

namespace Vorta {

// A level of an event, by its number as decimal text.
class EventTweakLevelData {
  public:
    std::string Id;
};

}  // namespace Vorta
