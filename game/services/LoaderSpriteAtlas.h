#pragma once

#include "game/services/SpriteAtlas.h"

namespace Vorta {

// One atlas a game mode needs; an on-demand one loads at its first sprite request.
struct LoaderSpriteAtlas {
    SpriteAtlas Atlas = SpriteAtlas::TeamSelection;
    bool OnDemand = false;
};

}  // namespace Vorta
