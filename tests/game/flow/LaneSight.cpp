/*
 * Answers questions about one lane from its hazard list. The searches return the first match
 * without comparing distances, so they rely on the list being sorted nearest first.
 */
#include "game/flow/LaneSight.h"

#include <cstdio>
#include <limits>

namespace Vorta::testing {

namespace {

// How far behind the hero's z something still stands alongside him.
constexpr float kAlongside = 1.5f;

const char* AnswerName(TrackAnswer answer) {
    switch (answer) {
        case TrackAnswer::Jump:
            return "jump";
        case TrackAnswer::Roll:
            return "roll";
        case TrackAnswer::Strike:
            return "strike";
        case TrackAnswer::Avoid:
            break;
    }
    return "avoid";
}

}  // namespace

// A hazard counts until its far edge reaches the hero, so one he is already inside gives a near
// edge of zero or less.
float LaneSight::FirstAvoid() const {
    for (const TrackHazard& hazard : hazards)
        if (hazard.answer == TrackAnswer::Avoid && hazard.far > 0.f) return hazard.near;
    return std::numeric_limits<float>::infinity();
}

// The pointer leads into hazards and is valid only while that list is unchanged.
const TrackHazard* LaneSight::FirstAnswerable() const {
    for (const TrackHazard& hazard : hazards)
        if (hazard.answer != TrackAnswer::Avoid && hazard.near > 0.f) return &hazard;
    return nullptr;
}

// Hazards of every answer block here, jumps and rolls included. One at -3..-1 still blocks, as -1
// is beyond -1.5; one at -4..-2 doesn't.
bool LaneSight::OpenWithin(float ahead) const {
    for (const TrackHazard& hazard : hazards)
        if (hazard.far > -kAlongside && hazard.near < ahead) return false;
    return true;
}

std::string LaneSight::Describe() const {
    std::string text = "lane " + std::to_string(lane) + ":";
    for (const TrackHazard& hazard : hazards) {
        char span[64];
        std::snprintf(span, sizeof span, " %.1f..%.1f", double(hazard.near), double(hazard.far));
        text += " " + hazard.name + " " + AnswerName(hazard.answer) + span + ",";
    }
    return text + " coins " + std::to_string(coins);
}

}  // namespace Vorta::testing
