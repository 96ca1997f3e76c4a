#pragma once

namespace Vorta {

// Whose chest it is; kept with the records and the track chests.
enum class ChestCategory : int {
    None = 0,
    Generic = 1,
    Kade = 2,
    Quadrox = 3,
    Pyrokin = 4,
    Crystallor = 5,
    Dashrex = 6,
    Rollosaur = 7,
    Aquaryx = 8,
    Mechlin = 9,
    Thornak = 10,
    Micronis = 11,
    Buzzmire = 12,
};

}  // namespace Vorta
