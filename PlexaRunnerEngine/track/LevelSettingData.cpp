/*
 * Reads a level's setting from its stored map and checks that it has what a level needs.
 * Deserialize returns null when no map is found, and otherwise fills whatever
 * CreateDeserializeInstance makes.
 */
#include "PlexaRunnerEngine/track/LevelSettingData.h"

#include "PlexaRunnerEngine/core/Debug.h"

namespace PlexaRunnerEngine {
namespace {

template <class T>
bool IsMissingOrEmpty(const std::optional<std::vector<T>>& list) {
    return !list || list->empty();
}

}  // namespace

std::shared_ptr<LevelSettingData> LevelSettingData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    return map ? ReadInto(CreateDeserializeInstance(), *map) : nullptr;
}

bool LevelSettingData::Validate(const std::string& key) const {
    const std::string prefix = "[LevelSetting] Level " + key;
    bool valid = true;
    // Records a failure without stopping, so one call reports every problem. A setting with no
    // environment and no regions logs two warnings and returns false.
    auto check = [&](bool fails, const char* problem) {
        if (!fails) return;
        Debug::LogWarning(prefix + problem);
        valid = false;
    };
    check(Environment.empty(), ": Environment or its Id is null");
    check(IsMissingOrEmpty(WinConditions), ": WinConditions list is null or empty");
    check(IsMissingOrEmpty(LoseConditions), ": LoseConditions list is null or empty");
    // Recommended characters and music are not checked, so a setting without them can still be
    // valid.
    check(IsMissingOrEmpty(Regions), ": Regions list is null or empty");
    return valid;
}

std::shared_ptr<LevelSettingData> LevelSettingData::CreateDeserializeInstance() const {
    return std::make_shared<LevelSettingData>();
}

const WinConditionData& LevelSettingData::WinConditionReader() const {
    static const WinConditionData reader;
    return reader;
}

}  // namespace PlexaRunnerEngine
