#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/ThirdPartyConfigData.h"

namespace Vorta {

// The configuration's "app_config" section: feature switches and the highest playable level.
class AppConfigData {
  public:
    static constexpr std::string_view JSON_NODE_NAME = "app_config";
    static constexpr std::string_view TAG_ACHIEVEMENTS_ENABLED = "achievements_enabled";
    static constexpr std::string_view TAG_EVENTS_ENABLED = "events_enabled";
    static constexpr std::string_view TAG_DAILY_CHALLENGE = "daily_challenge";
    static constexpr std::string_view TAG_DAILY_REWARD = "daily_reward";
    static constexpr std::string_view TAG_INTROS = "intros";
    static constexpr std::string_view TAG_TOP_LEVEL = "top_level";
    static constexpr std::string_view TAG_THIRD_PARTY = "third_party";

    bool achievementsEnabled = false;
    bool eventsEnabled = false;
    bool dailyChallenge = false;
    bool dailyReward = false;
    bool intros = false;
    // A level id; absent on creation and when the document holds a value that is not text.
    std::optional<std::string> topLevel;
    std::shared_ptr<ThirdPartyConfigData> thirdParty = std::make_shared<ThirdPartyConfigData>();

    bool AchievementsEnabled() const { return achievementsEnabled; }
    bool EventsEnabled() const { return eventsEnabled; }
    bool DailyChallengeEnabled() const { return dailyChallenge; }
    bool DailyRewardEnabled() const { return dailyReward; }
    bool IntrosEnabled() const { return intros; }
    const std::optional<std::string>& TopLevel() const { return topLevel; }
    const std::shared_ptr<ThirdPartyConfigData>& ThirdParty() const { return thirdParty; }

    // When the text is an object its keys are read; anything else leaves the record unchanged.
    void ParseJson(const std::string& jsonNode);
    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
};

}  // namespace Vorta
