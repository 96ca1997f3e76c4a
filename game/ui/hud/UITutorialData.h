#pragma once

#include <string>

namespace Vorta {

// One row of the UI tutorial registry.
struct UITutorialData {
    // Also the preference key of the shown-once flag.
    std::string TutorialId;
    int Index = 0;
    std::string TextId;
    int MinLevelToShow = 0;
    int MaxLevelToShow = 0;
    // Below "UITutorials/".
    std::string TutorialPath;
};

}  // namespace Vorta
