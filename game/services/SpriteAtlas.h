#pragma once

namespace Vorta {

// The UI sprite atlases, each a resource folder of sprites.
enum class SpriteAtlas : int {
    TeamSelection = 0,
    HUD = 1,
    Cards = 2,
    Generic = 3,
    HUDPortrait = 4,
    Archievement = 5,
    AlienGates = 6,
    AtlasPopup = 7,
    Rewards = 8,
    Store = 9,
    Characters = 10,
    Map = 11,
    Missions_Icons = 12,
    Adventure = 13,
    Map2 = 14,
    Map3 = 15,
    Loading = 16,
    Items = 17,
    Map4 = 18,
    Map5 = 19,
    Map6 = 20,
};

}  // namespace Vorta
