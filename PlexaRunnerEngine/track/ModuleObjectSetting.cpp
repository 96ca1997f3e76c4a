/*
 * Reads, checks and compares track-object descriptions. MatchWith runs on the requested
 * description with a catalogue entry's as its argument, and rejects at the first conflict in kind,
 * windows, size or environment. A -1 on either side lifts the test on kind or on a size, while the
 * windows go through OutsideWindow. Validate judges one description by itself and reports through
 * the log.
 */
#include "PlexaRunnerEngine/track/ModuleObjectSetting.h"

#include "PlexaRunnerEngine/core/Debug.h"

namespace PlexaRunnerEngine {
namespace {

bool IsSet(float value) {
    return value != -1.f;
}

// Each test needs the same-named bounds of both set and compares with the opposite bound, so
// an unset opposite bound counts as -1.
bool OutsideWindow(float wantedMin, float wantedMax, float offeredMin, float offeredMax) {
    // Wanted 5 to 10 against offered 12 to 20 is outside, as 10 < 12; wanted 5 to 12 touches the
    // window and passes.
    if (IsSet(wantedMax) && IsSet(offeredMax) && wantedMax < offeredMin) return true;
    return IsSet(wantedMin) && IsSet(offeredMin) && wantedMin > offeredMax;
}

bool SizeDiffers(int wanted, int offered) {
    return wanted != -1 && offered != -1 && wanted != offered;
}

}  // namespace

std::shared_ptr<ModuleObjectSetting> ModuleObjectSetting::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

bool ModuleObjectSetting::Validate(const std::string& key) const {
    const std::string prefix = "[ModuleObjectSetting] Module Object " + key;
    bool valid = true;
    auto check = [&](bool fails, const char* problem) {
        if (!fails) return;
        Debug::LogWarning(prefix + problem);
        valid = false;
    };
    // The checks do not stop at the first failure, so one call logs all the problems it finds.
    check(!Environment || Environment->Id.empty(), ": Environment is not correct");
    check(IsSet(MaxVelocity) && MaxVelocity < MinVelocity, ": Velocity is not correct");
    check(MaxLevel != -1 && MaxLevel < MinLevel, ": Level is not correct");
    check(MaxDifficulty != -1 && MaxDifficulty < MinDifficulty, ": Difficulty is not correct");
    return valid;
}

bool ModuleObjectSetting::MatchWith(const ModuleObjectSetting* setting) const {
    if (!setting) return false;
    const ModuleObjectSetting& o = *setting;
    if (ObjectType != -1 && o.ObjectType != -1 && ObjectType != o.ObjectType) return false;
    if (OutsideWindow(MinVelocity, MaxVelocity, o.MinVelocity, o.MaxVelocity) ||
        OutsideWindow(float(MinLevel), float(MaxLevel), float(o.MinLevel), float(o.MaxLevel)) ||
        OutsideWindow(float(MinDifficulty), float(MaxDifficulty), float(o.MinDifficulty),
                      float(o.MaxDifficulty)))
        return false;
    // Sizes must be equal when both are set, despite the Min in their names.
    if (SizeDiffers(MinHeight, o.MinHeight) || SizeDiffers(MinWidth, o.MinWidth) ||
        SizeDiffers(MinLength, o.MinLength))
        return false;
    if (!Environment || Environment->Id.empty() || !o.Environment) return true;
    if (o.Environment->Id != Environment->Id) {
        // Environment is tested last, so this logs only entries that passed the other tests.
        Debug::Log("MOS -> Rejecting MO with environment: " + o.Environment->Id);
        return false;
    }
    return true;
}

}  // namespace PlexaRunnerEngine
