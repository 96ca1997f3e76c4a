/*
 * Registers the state id and the clip under the names the type builder knows them by.
 */
#include "game/aliens/CharacterAudioClipData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::CharacterAudioClipData, "Vorta.CharacterAudioClipData") {
    type.Field("StateId", &Vorta::CharacterAudioClipData::StateId);
    type.Field("AudioClip", &Vorta::CharacterAudioClipData::AudioClip);
}
