#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/input/InputEventArgs.h"
#include "game/aliens/TransformationManagerOptions.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {
class GameCharacter;
class GameCharacterSkill;
}  // namespace PlexaRunnerEngine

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
    static platform::Event<> OnDisableTutorialArrows;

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
    // The gesture selection of a slot is open; a taken request closes it.
    bool IsShiftcoreOpen = false;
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
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void BindEvents();
    virtual void UnBindEvents();
    // The gesture selection: no gesture is bound to these, the HUD's buttons run the device.
    virtual void AlienSelectionLeft(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> args);
    virtual void AlienSelectionRight(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> args);
    // Gives the hero his input back; the selection stays open.
    virtual void AlienSelectionUp(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> args);
    virtual void AlienSelectionDown(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> args);
    virtual void TransformIntoAlien(AlienSelectionPosition alienPosition, bool IsRandom);
    // Swaps the merging alien's form for `formId`, clocks untouched; a form that does not load
    // leaves the current one as it is.
    virtual void TransformIntoMechlinType(const std::string& formId);
    // None for an empty name, a name that is not a plain id or a missing template.
    virtual PlexaRunnerEngine::GameCharacter* LoadCharacter(const std::string& name);
    virtual void CleanCache();
    virtual void UnloadAllCharacters();
    virtual void CacheCharacters();
    virtual void InstantiateCharacter(const std::string& name);
    virtual void TransformationTimeEnds();
    // Opens the gesture selection and stops the hero's input, only when charged and human.
    virtual void ActivateShiftcore(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> args);
    // A game skill's use costs its time penalty, any other skill's nothing.
    virtual void HandleOnSkillUsed(PlexaRunnerEngine::GameCharacterSkill* skill);
    virtual void RechargeFullShiftcore();
    virtual void DepleteShiftcore(PlexaRunnerEngine::GameCharacterSkill* skill,
                                  float timePenalization);
    virtual void RestorePlayerListenEvent();
    virtual std::string GetCharacterAtPosition(AlienSelectionPosition position) const;
    virtual void UseBoosterRechargeTime(float percentage, bool activate);
    virtual void UseItemRechargeTime(float percentage);
    // The team is read again and the device stops until the next run starts it.
    virtual void HandleTeamChanged();
    virtual void HandleOnShiftcoreHidden(bool isHide);
    virtual void StartTransformed(const std::string& alienId);
    // Adds to the remaining time.
    virtual void SetCurrentTransformationTime(float time);
    virtual void SetRechargeTime(float time);
    // `options` is a TransformationContainerOptions value; `autoApply` changes nothing.
    virtual void SetOptions(int options, bool autoApply, bool fromTutorial);
    virtual void DisableTutorialArrows();
    virtual std::shared_ptr<TransformationManagerOptions> CreateDefaultOptions();
    virtual void RaiseOnOptionsChanged(const TransformationManagerOptions& options,
                                       bool fromTutorial);
    virtual void RaiseDisableTutorialArrows();

    bool IsValidStateToTransform() const;
    bool IsValidStateToBackToKade() const;
    // 1 while the recharge time is 0 or less: such a device is always full.
    float GetRechargePercentage() const;
    // 0 while the transformation time is 0 or less.
    float GetTransformationTimePercentage() const;
    static void PauseShiftcore(bool pause);

  private:
    void LoadDeviceLevel();
    void CountDown(float dt);
    void Recharge(float dt);
    void TakeRequest(AlienSelectionPosition alienPosition, bool IsRandom);
    // The selection's request for `position`, only while the selection is open.
    void SelectWhileOpen(AlienSelectionPosition position);
    void PlayTransformationEffects(platform::AudioClip* clip);
    VortaPlayerController* Hero() const;
    // Letters, digits, "_" and "-" only: the id becomes part of a resource path.
    static bool IsPlainName(const std::string& name);
    // The first active hero state's flag; false without one.
    template <class Flag>
    bool FirstStateAllows(Flag flag) const;
};

}  // namespace Vorta
