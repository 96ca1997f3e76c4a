/*
 * Reads, checks and matches track-module settings. In MatchWith this object is the filter and the
 * argument is the module's setting; the first failed test rejects the module. Numeric tests go
 * through Fails, which skips a pair with an unset side, and environments are compared last by
 * SharesAnEnvironment. Validate is separate and stricter about unset values, since it judges a
 * module's own data, not a filter.
 */
#include "PlexaRunnerEngine/track/ModuleSettingData.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"

namespace PlexaRunnerEngine {
namespace {

bool IsSet(float value) {
    return value != -1.f;
}

// A lower-against-upper test that applies only when both named values are set.
bool Fails(float filterBound, float moduleBound, float compared, bool filterBelow) {
    // With a filter maximum of 10, a module range of 12 to 20 fails because 10 < 12; a module
    // range of 10 to 20 passes, as equal bounds do not fail.
    if (!IsSet(filterBound) || !IsSet(moduleBound)) return false;
    return filterBelow ? filterBound < compared : filterBound > compared;
}

bool SharesAnEnvironment(const std::optional<std::vector<std::string>>& wanted,
                         const std::optional<std::vector<std::string>>& offered) {
    // A filter that names no environment accepts any module, but a module without one suits only
    // such a filter. Otherwise a single shared name is enough.
    if (!wanted || wanted->empty()) return true;
    if (!offered || offered->empty()) return false;
    return std::any_of(offered->begin(), offered->end(), [&](const std::string& environment) {
        return std::find(wanted->begin(), wanted->end(), environment) != wanted->end();
    });
}

}  // namespace

std::shared_ptr<ModuleSettingData> ModuleSettingData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

bool ModuleSettingData::Validate(const std::string& key) const {
    const std::string prefix = "[ModuleSettingData] Module " + key;
    bool valid = true;
    auto check = [&](bool fails, const char* problem) {
        if (!fails) return;
        Debug::LogWarning(prefix + problem);
        valid = false;
    };
    check(IsSet(MaxVelocity) && MaxVelocity < MinVelocity, ": Velocity is not correct");
    check(MaxLevel != -1 && MaxLevel < MinLevel, ": Level is not correct");
    // Here -1 is a problem as well: a module needs real lane counts and a real length, though a
    // filter may leave them open.
    check(InitialLaneCount <= 0, ": Initial Lane Count must be > 0");
    check(FinalLaneCount <= 0, ": Final Lane Count must be > 0");
    check(ModuleLength <= 0.f, ": Module Length must be > 0");
    check(!FixedRespawnModules || FixedRespawnModules->empty(),
          ": FixedRespawnModules list is null or empty.");
    check(!Environments || Environments->empty(), ": Environments list is null or empty.");
    return valid;
}

bool ModuleSettingData::MatchWith(const ModuleSettingData* setting) const {
    if (!setting) return false;
    const ModuleSettingData& m = *setting;
    if (Fails(MaxVelocity, m.MaxVelocity, m.MinVelocity, true) ||
        Fails(MinVelocity, m.MinVelocity, m.MaxVelocity, false) ||
        Fails(float(MaxLevel), float(m.MaxLevel), float(m.MinLevel), true) ||
        Fails(float(MinLevel), float(m.MinLevel), float(m.MaxLevel), false) ||
        Fails(float(MaxDifficulty), float(m.MaxDifficulty), float(m.MinDifficulty), true) ||
        Fails(float(MinDifficulty), float(m.MinDifficulty), float(m.MaxDifficulty), false) ||
        Fails(float(InitialLaneCount), float(m.InitialLaneCount), float(m.FinalLaneCount), true) ||
        Fails(float(FinalLaneCount), float(m.FinalLaneCount), float(m.InitialLaneCount), true))
        return false;
    // Lengths must be exactly equal; there is no tolerance.
    if (IsSet(ModuleLength) && IsSet(m.ModuleLength) && ModuleLength != m.ModuleLength)
        return false;
    // This flag has no unset state, so a filter left at false does not match transition modules.
    if (IsTransition != m.IsTransition) return false;
    return SharesAnEnvironment(Environments, m.Environments);
}

}  // namespace PlexaRunnerEngine
