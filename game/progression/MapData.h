#pragma once

#include <string>

#include "game/services/SpriteAtlas.h"

namespace Vorta {

// One adventure map: the chapter its levels belong to and where its template and pictures are.
struct MapData {
    // The chapter number as decimal text.
    std::string Id;
    int FirstLevelIndex = 0;
    // Below "Maps/".
    std::string MapPath;
    SpriteAtlas Atlas = SpriteAtlas::Map;
    bool IsNightMap = false;
};

}  // namespace Vorta
