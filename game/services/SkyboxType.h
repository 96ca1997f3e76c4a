#pragma once

namespace Vorta {

// The environments a level is played in.
enum class SkyboxType : int {
    Main = 0,
    Normal = 1,
    City = 2,
    Desert = 3,
    Infinite = 4,
    Cave = 5,
    DesertNight = 6,
    CityNight = 7,
};

}  // namespace Vorta
