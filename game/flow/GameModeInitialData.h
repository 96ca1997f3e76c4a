#pragma once

#include <string>

namespace Vorta {

// What travels with a scene switch to the mode that starts: the menu section and pop-up to
// open, the level to play.
struct GameModeInitialData {
    GameModeInitialData() = default;
    GameModeInitialData(int sectionToOpen, int popUpToOpen, std::string levelToInit)
        : SectionToOpen(sectionToOpen),
          PopUpToOpen(popUpToOpen),
          LevelToInit(std::move(levelToInit)) {}

    // A MenuSection value; None by default.
    int SectionToOpen = 3;
    // A VortaPopUpType value; None by default.
    int PopUpToOpen = 36;
    std::string LevelToInit;
};

}  // namespace Vorta
