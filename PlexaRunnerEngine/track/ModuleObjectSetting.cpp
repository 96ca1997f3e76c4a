#include "PlexaRunnerEngine/track/ModuleObjectSetting.h"

#include <type_traits>

#include "PlexaRunnerEngine/core/Debug.h"

namespace PlexaRunnerEngine {
namespace {

template <class T>
void ReadPresent(std::string_view key, const nlohmann::json& map, T& field, T badValue) {
    if (!JsonUtils::FindValue(key, map)) return;
    if constexpr (std::is_same_v<T, bool>)
        field = JsonUtils::DeserializeBoolParam(key, map, badValue);
    else if constexpr (std::is_same_v<T, int>)
        field = JsonUtils::DeserializeIntParam(key, map, badValue);
    else
        field = JsonUtils::DeserializeFloatParam(key, map, badValue);
}

bool IsSet(float value) {
    return value != -1.f;
}

// Each test needs the same-named bounds of both set and compares with the opposite bound, so
// an unset opposite bound counts as -1.
bool OutsideWindow(float wantedMin, float wantedMax, float offeredMin, float offeredMax) {
    if (IsSet(wantedMax) && IsSet(offeredMax) && wantedMax < offeredMin) return true;
    return IsSet(wantedMin) && IsSet(offeredMin) && wantedMin > offeredMax;
}

bool SizeDiffers(int wanted, int offered) {
    return wanted != -1 && offered != -1 && wanted != offered;
}

}  // namespace

std::shared_ptr<ModuleObjectSetting> ModuleObjectSetting::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto s = std::make_shared<ModuleObjectSetting>();
    if (JsonUtils::FindValue(TAG_ENVIRONMENT, *map))
        s->Environment = JsonUtils::DeserializeSerializableParam<EnvironmentData>(
            TAG_ENVIRONMENT, *map, nullptr, nullptr);
    ReadPresent(TAG_TYPE, *map, s->ObjectType, 0);
    ReadPresent(TAG_MIN_HEIGHT, *map, s->MinHeight, 0);
    ReadPresent(TAG_MIN_WIDTH, *map, s->MinWidth, 0);
    ReadPresent(TAG_MIN_LENGTH, *map, s->MinLength, 0);
    ReadPresent(TAG_MIN_VELOCITY, *map, s->MinVelocity, 0.f);
    ReadPresent(TAG_MAX_VELOCITY, *map, s->MaxVelocity, 0.f);
    ReadPresent(TAG_MIN_LEVEL, *map, s->MinLevel, 0);
    ReadPresent(TAG_MAX_LEVEL, *map, s->MaxLevel, 0);
    ReadPresent(TAG_MIN_DIFFICULTY, *map, s->MinDifficulty, 0);
    ReadPresent(TAG_MAX_DIFFICULTY, *map, s->MaxDifficulty, 0);
    ReadPresent(TAG_WALL_RUN, *map, s->IsWallRunEnabled, false);
    ReadPresent(TAG_WALL_RUN_HEIGHT, *map, s->WallRunHeigth, DEFAULT_WALL_RUN_HEIGHT);
    ReadPresent(TAG_BLOCKING, *map, s->IsBlockingModuleObject, false);
    return s;
}

std::string ModuleObjectSetting::Serialize(const ModuleObjectSetting* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const ModuleObjectSetting& s = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeSerializableParam(TAG_ENVIRONMENT, s.Environment, true) +
        JsonUtils::SerializeIntParam(TAG_TYPE, s.ObjectType, true) +
        JsonUtils::SerializeFloatParam(TAG_MAX_VELOCITY, s.MaxVelocity, true) +
        JsonUtils::SerializeFloatParam(TAG_MIN_VELOCITY, s.MinVelocity, true) +
        JsonUtils::SerializeIntParam(TAG_MAX_LEVEL, s.MaxLevel, true) +
        JsonUtils::SerializeIntParam(TAG_MIN_LEVEL, s.MinLevel, true) +
        JsonUtils::SerializeIntParam(TAG_MAX_DIFFICULTY, s.MaxDifficulty, true) +
        JsonUtils::SerializeIntParam(TAG_MIN_DIFFICULTY, s.MinDifficulty, true) +
        JsonUtils::SerializeIntParam(TAG_MIN_HEIGHT, s.MinHeight, true) +
        JsonUtils::SerializeIntParam(TAG_MIN_WIDTH, s.MinWidth, true) +
        JsonUtils::SerializeIntParam(TAG_MIN_LENGTH, s.MinLength, true) +
        JsonUtils::SerializeBoolParam(TAG_WALL_RUN, s.IsWallRunEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_BLOCKING, s.IsBlockingModuleObject, true) +
        JsonUtils::SerializeFloatParam(TAG_WALL_RUN_HEIGHT, s.WallRunHeigth, true));
}

bool ModuleObjectSetting::Validate(const std::string& key) const {
    const std::string prefix = "[ModuleObjectSetting] Module Object " + key;
    bool valid = true;
    auto check = [&](bool fails, const char* problem) {
        if (!fails) return;
        Debug::LogWarning(prefix + problem);
        valid = false;
    };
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
    if (SizeDiffers(MinHeight, o.MinHeight) || SizeDiffers(MinWidth, o.MinWidth) ||
        SizeDiffers(MinLength, o.MinLength))
        return false;
    if (!Environment || Environment->Id.empty() || !o.Environment) return true;
    if (o.Environment->Id != Environment->Id) {
        Debug::Log("MOS -> Rejecting MO with environment: " + o.Environment->Id);
        return false;
    }
    return true;
}

}  // namespace PlexaRunnerEngine
