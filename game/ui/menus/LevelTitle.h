#pragma once

#include <string>

#include "platform/ui/Text.h"

namespace Vorta {

// A window's title naming a level by its number: the language key's text with the number as
// its argument, or "Level " and the number for an empty key. An id without "LVL_" digits, or
// no level manager, gives the number 0; nothing without the text.
class LevelTitle {
  public:
    LevelTitle() = delete;

    static void Show(platform::Text* title, const std::string& formatKey,
                     const std::string& levelId);
};

}  // namespace Vorta
