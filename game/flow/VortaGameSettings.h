#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/GameSettings.h"

namespace Vorta {

// The game's settings: the framework's switches plus the original-version switch, parental
// control and the chosen language.
class VortaGameSettings : public PlexaRunnerEngine::GameSettings {
  public:
    static constexpr std::string_view TAG_ORIGINAL_VERSION = "ov";
    static constexpr std::string_view TAG_PARENTAL_CONTROL = "pctrl";
    static constexpr std::string_view TAG_LANGUAGE = "lan";

    bool OriginalVersion = true;
    bool ParentalControl = true;
    // Index into the language table; 0 is the device's own language.
    int CurrentLanguage = 0;

    using GameSettings::Deserialize;
    using GameSettings::Serialize;
    // Always a record. The framework's switches come from its own reading; the game's keys are
    // read from the map as given, not from under "game_settings".
    std::shared_ptr<PlexaRunnerEngine::GameSettings> Deserialize(
        const nlohmann::json& objectDict) const override;
    // A record that is not the game's is written by the framework's writer.
    std::string Serialize(const PlexaRunnerEngine::GameSettings* objectToSerialize) const override;
};

}  // namespace Vorta
