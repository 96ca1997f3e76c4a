#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/aliens/TransformationManagerOptions.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}

namespace Vorta {

class VortaPlayerController;

// The wrist device on the hero: it recharges in human form, turns the hero into one alien of his
// team of three for a limited time and back, and keeps the alien models loaded once. It never
// swaps models itself: the hero controller listens to its events.
class TransformationManager : public platform::Behaviour {
    PLATFORM_TYPE(TransformationManager, platform::Behaviour)

  public:
    // Team slots: left, centre (down), right.
    enum class AlienSelectionPosition { Left = 0, Down = 1, Right = 2, Up = 3, Count = 4 };

    static constexpr const char* CACHE_CONTAINER_NAME = "_CharactersCache";
    static constexpr const char* AliensPath = "Models/Characters/Aliens/AliensPrefabs/";
    // Model names of the hero's human forms: they keep the menu's light.
    static constexpr const char* HUMAN_FORM_NAMES[] = {"KadeHigh", "Vorta"};

    static platform::Event<PlexaRunnerEngine::GameCharacter*> OnTransformationStart;
    static platform::Event<PlexaRunnerEngine::GameCharacter*> OnTransformed;
    static platform::Event<PlexaRunnerEngine::GameCharacter*> OnTransformationEnds;
    static platform::Event<> OnTransformationEnding;
    static platform::Event<> OnTransformationMidTime;
    static platform::Event<> OnShiftcoreCharged;
    static platform::Event<> OnShiftcoreMidCharged;
    static platform::Event<> OnShiftcoreHighCharged;
    // The slots the HUD now shows, and whether a tutorial chose them.
    static platform::Event<const TransformationManagerOptions&, bool> OnOptionsChanged;

    // Timers frozen for every device (the game's pause).
    static bool IsPaused;

    std::vector<std::string> CharactersTeam;
    float TransformationTime = 10.f;
    float RechargeTime = 10.f;
    float LowChargePercentage = 0.3f;
    float MidRechargePercentage = 0.2f;
    float HighRechargePercentage = 0.8f;
    bool IsTransfromed = false;
    // The device is fully charged.
    bool IsTransformationEnable = false;
    float CurrentRechargeTime = 0.f;
    // Remaining alien time; triggers and the tutorial write it directly.
    float CurrentTransformationTime = 0.f;
    platform::Ref<platform::GameObject> TransformationParticle;
    platform::Ref<platform::AudioClip> SFX_StartTransform;
    platform::Ref<platform::AudioClip> SFX_EndTransform;
    platform::Ref<platform::AudioClip> SFX_TransformationEnable;
    platform::Ref<platform::GameObject> CharactersContainer;
    float RechargeMultipler = 1.f;
    float LowChargeTime = 0.f;
    float MidChargeTime = 0.f;
    bool MidCharged = false;
    bool HighCharged = false;
    bool TransformationTimeEnding = false;
    bool TransformationTimeMid = false;
    // The device runs at all.
    bool IsEnable = false;
    // A request waits for the hero to leave the die state.
    bool InMovementState = false;
    AlienSelectionPosition PendingPosition = AlienSelectionPosition::Left;
    bool PendingIsRandom = false;
    // False while the HUD hides the device: the charged sound is silenced.
    bool isShiftcoreAvailable = true;
    // Aliens that are never instantiated.
    std::vector<std::string> AliensNotAllowed;
    // Keyed by the id each model was loaded with.
    std::map<std::string, platform::Ref<PlexaRunnerEngine::GameCharacter>> LoadedCharacters;
    // The team slots the HUD shows; every slot again at each Init.
    std::shared_ptr<TransformationManagerOptions> Options;

    // Reads the device level's timings and the team, resets the timers; the device runs only
    // with `startCharge`.
    virtual void Init(bool startCharge);
    void Update() override;
    void OnDestroy() override;
    virtual void TransformIntoAlien(AlienSelectionPosition alienPosition, bool IsRandom);
    // None for an empty name or a missing template.
    virtual PlexaRunnerEngine::GameCharacter* LoadCharacter(const std::string& name);
    virtual void CleanCache();
    virtual void UnloadAllCharacters();
    virtual void CacheCharacters();
    virtual void InstantiateCharacter(const std::string& name);
    virtual void TransformationTimeEnds();
    virtual std::string GetCharacterAtPosition(AlienSelectionPosition position) const;
    virtual void UseBoosterRechargeTime(float percentage, bool activate);
    virtual void UseItemRechargeTime(float percentage);
    virtual void StartTransformed(const std::string& alienId);
    // Adds to the remaining time.
    virtual void SetCurrentTransformationTime(float time);
    virtual void SetRechargeTime(float time);
    virtual void RechargeFullShiftcore();
    // `options` is a TransformationContainerOptions value; `autoApply` changes nothing.
    virtual void SetOptions(int options, bool autoApply, bool fromTutorial);
    virtual std::shared_ptr<TransformationManagerOptions> CreateDefaultOptions();
    virtual void RaiseOnOptionsChanged(const TransformationManagerOptions& options,
                                       bool fromTutorial);

    bool IsValidStateToTransform() const;
    bool IsValidStateToBackToKade() const;
    float GetRechargePercentage() const;
    float GetTransformationTimePercentage() const;
    static void PauseShiftcore(bool pause);

  private:
    void LoadDeviceLevel();
    void CountDown(float dt);
    void Recharge(float dt);
    void TakeRequest(AlienSelectionPosition alienPosition, bool IsRandom);
    void PlayTransformationEffects(platform::AudioClip* clip);
    VortaPlayerController* Hero() const;
    // The first active hero state's flag; false without one.
    template <class Flag>
    bool FirstStateAllows(Flag flag) const;
};

}  // namespace Vorta
