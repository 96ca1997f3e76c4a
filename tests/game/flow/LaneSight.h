#pragma once

#include <string>
#include <vector>

namespace Vorta::testing {

// How a runner gets past one thing in his lane; an enemy or boss is struck by rolling into it.
enum class TrackAnswer { Jump, Roll, Avoid, Strike };

// One thing the hero would meet down a lane: its near and far edges in metres ahead of the
// hero (negative behind him), how it is passed and the object's name for failure messages.
struct TrackHazard {
    float near = 0.f;
    float far = 0.f;
    TrackAnswer answer = TrackAnswer::Avoid;
    std::string name;
};

// What one lane holds ahead of the hero, nearest first. A lane the track does not have reads
// as a hazard to go round from the hero's own z on.
class LaneSight {
  public:
    int lane = 0;
    std::vector<TrackHazard> hazards;
    int coins = 0;

    // Near edge of the first hazard to go round; infinity when there is none.
    float FirstAvoid() const;
    // The first hazard ahead that is jumped, rolled under or struck, or none.
    const TrackHazard* FirstAnswerable() const;
    // Nothing to go round stands within `ahead` metres or alongside the hero: he may
    // change into this lane now.
    bool OpenWithin(float ahead) const;
    // "lane 1: Log Jump 6.2..7.2, ... coins 3", for failure messages.
    std::string Describe() const;
};

}  // namespace Vorta::testing
