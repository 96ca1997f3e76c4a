#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "PlexaRunnerEngine/data/GameSettings.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace Vorta {

// The game's settings: the framework's switches plus the original-version switch, parental
// control and the chosen language.
class VortaGameSettings : public PlexaRunnerEngine::GameSettings {
  public:
    bool OriginalVersion = true;
    bool ParentalControl = true;
    // Index into the language table; 0 is the device's own language.
    int CurrentLanguage = 0;

    static constexpr std::tuple OWN_FIELDS{
        PlexaRunnerEngine::RecordField{"ov", &VortaGameSettings::OriginalVersion},
        PlexaRunnerEngine::RecordField{"pctrl", &VortaGameSettings::ParentalControl},
        PlexaRunnerEngine::RecordField{"lan", &VortaGameSettings::CurrentLanguage},
    };
    // The framework's switches come first, in an order of their own.
    static constexpr auto FIELDS = std::tuple_cat(
        std::tuple{FIELD_CHILD_MODE, FIELD_MUSIC, FIELD_NOTIFICATIONS, FIELD_SOUND}, OWN_FIELDS);

    using GameSettings::Deserialize;
    using GameSettings::Serialize;
    // Always a record. The framework's switches come from under "game_settings" when the
    // framework's reading gives a record; the game's keys are read from the map as given.
    std::shared_ptr<PlexaRunnerEngine::GameSettings> Deserialize(
        const nlohmann::json& objectDict) const override;
    // A record that is not the game's is written by the framework's writer.
    std::string Serialize(const PlexaRunnerEngine::GameSettings* objectToSerialize) const override;
};

}  // namespace Vorta
