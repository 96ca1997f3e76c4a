#pragma once

#include <string>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "game/hero/HeroTrack.h"
#include "game/services/VortaSoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"

namespace Vorta::testing {

// The packaged hero on the test track, turned into one of the packaged aliens, which brings
// the skill its level names; the sound manager's one-shots are counted.
class AlienSkillTrack {
  public:
    AlienSkillTrack() {
        PlexaRunnerEngine::CharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        auto* sounds = track.world.Create("Sounds")->AddComponent<VortaSoundManager>();
        effects = sounds->gameObject()->AddComponent<platform::AudioSource>();
        sounds->FXSource = effects;
    }
    // The hero, running, in the alien's form; null when the alien has no skill of type T.
    template <class T>
    T* Become(const std::string& alienId) {
        track.SpawnHero();
        platform::GameObject* model = platform::Resources::LoadTemplate(
            std::string(PlexaRunnerEngine::GameCharacter::RES_PATH) + alienId);
        if (!model) return nullptr;
        track.hero->ChangeCharacter(model->GetComponent<PlexaRunnerEngine::GameCharacter>());
        track.world.StepFrames(1);
        character = track.hero->CurrentCharacter.Get();
        return character ? dynamic_cast<T*>(character->SpecialSkill.Get()) : nullptr;
    }
    int Played() {
        const int count = effects->oneShotCount() - counted_;
        counted_ = effects->oneShotCount();
        return count;
    }

    HeroTrack track;
    platform::AudioSource* effects = nullptr;
    PlexaRunnerEngine::GameCharacter* character = nullptr;

  private:
    int counted_ = 0;
};

}  // namespace Vorta::testing
