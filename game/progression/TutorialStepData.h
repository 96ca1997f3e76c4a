#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/TutorialGestureEnum.h"

namespace Vorta {

// One step of an in-run tutorial: its caption and the action it waits for. A new step waits
// for a tap and pauses the game, while a key missing from the text reads as a swipe right and
// no pause, so packaged steps spell out "gesture" and "pause". Never fails: a missing or empty
// map, or a tag that holds no map, gives a new step.
class TutorialStepData : public PlexaRunnerEngine::ISerializableObject<TutorialStepData> {
  public:
    static constexpr std::string_view TAG_THIS = "tutorialstep";

    std::string TitleId;
    // The language key of the step's caption.
    std::string TextId;
    // A TutorialPosition value.
    int Position = 0;
    // A TutorialGestureEnum value.
    int GestureId = static_cast<int>(TutorialGestureEnum::TapEvent);
    int Step = 0;
    bool PauseGame = true;
    // Seconds from the step's start to its pause.
    float PauseDelay = 0.0f;
    // The hero stays deaf to gestures once this step is done.
    bool BlockInputAfterThisStep = false;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{"titleid", &TutorialStepData::TitleId},
        PlexaRunnerEngine::RecordField{"textid", &TutorialStepData::TextId},
        PlexaRunnerEngine::RecordField{"position", &TutorialStepData::Position},
        PlexaRunnerEngine::RecordField{"gesture", &TutorialStepData::GestureId,
                                       PlexaRunnerEngine::FieldRule::Zero},
        PlexaRunnerEngine::RecordField{"step", &TutorialStepData::Step},
        PlexaRunnerEngine::RecordField{"pause", &TutorialStepData::PauseGame,
                                       PlexaRunnerEngine::FieldRule::Zero},
        PlexaRunnerEngine::RecordField{"p_delay", &TutorialStepData::PauseDelay},
        PlexaRunnerEngine::RecordField{"block_input", &TutorialStepData::BlockInputAfterThisStep},
    };

    using ISerializableObject<TutorialStepData>::Deserialize;
    using ISerializableObject<TutorialStepData>::Serialize;
    std::shared_ptr<TutorialStepData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
