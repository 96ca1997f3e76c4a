#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

class TransformationManager;
class VortaComboController;
class VortaEnemyDetector;
class VortaGameCharacter;
class VortaPlayerJumpController;

// The game's hero controller: the boosters chosen before the run (the shield saves him once),
// the invulnerability glow, the tap margins, the fall out of the track and the respawn.
class VortaPlayerController : public PlexaRunnerEngine::PlayerController {
    PLATFORM_TYPE(VortaPlayerController, PlexaRunnerEngine::PlayerController)

  public:
    static constexpr const char* DEFAULT_MATERIAL_NAME = "Shader Forge/shd_halflambert";
    static constexpr const char* MATERIAL_COLOR_PARAM_NAME = "_hitcolor";
    static constexpr const char* MATERIAL_ALPHA_PARAM_NAME = "_hit";
    static constexpr const char* SHIELD_BOOSTER = "Shield";
    static constexpr const char* RECHARGE_BOOSTER = "ShiftCharge";
    static constexpr const char* MAGNET_BOOSTER = "CoinMagnet";

    static platform::Event<std::string, bool> OnBoosterDeactivated;
    static platform::Event<> OnPlayerRespawned;

    // Running dust, played by the run states.
    platform::Ref<platform::ParticleSystem> StepsEffect;
    platform::Ref<VortaEnemyDetector> EnemyDetector;
    // Added to the hero at initialisation when missing.
    platform::Ref<VortaPlayerJumpController> JumpController;
    platform::Ref<VortaComboController> ComboController;
    // Found in the hero's hierarchy at initialisation.
    platform::Ref<Vorta::TransformationManager> TransformationManager;
    // An empty name switches the glow off.
    std::string InvulnerabilityMaterialName = DEFAULT_MATERIAL_NAME;
    platform::Color InvulnerabilityMaterialColor{1.f, 0.f, 0.f, 1.f};
    // The glow's peak.
    float InvulnerabilityMaterialColorAlpha = 0.5f;
    // Pulse the glow; otherwise it holds the peak.
    bool GlowInvulnerabilityMaterial = true;
    platform::Ref<platform::ParticleSystem> ShieldBoosterFX;
    platform::Ref<platform::ParticleSystem> MagnetBoosterFX;
    platform::Ref<platform::ParticleSystem> RechargeBoosterFX;
    platform::Ref<platform::GameObject> ShiftcoreModel;
    // Fractions of the screen height where taps are ignored.
    bool UseTapMargins = true;
    float TapMarginTop = 0.1f;
    float TapMarginBottom = 0.2f;
    bool OnlyEnglishVO = true;
    bool RestoreInputsWhenUnpaused = true;
    // In the order used; an id may appear more than once.
    std::vector<std::string> ActiveBoosters;
    bool ShowInvulnerableEffect = true;
    // What the glow material returns to.
    platform::Color OriginalMaterialColor{1.f, 1.f, 1.f, 1.f};
    float OriginalMaterialColorAlpha = 0.f;
    float CurrentInvulnerabilityColorAlpha = 0.f;
    bool IsGlowingUp = true;
    bool CheckingJump = false;
    // Length of the run states' downward ground test.
    float MinSlopeToFall = 1.5f;

    // A gate that lets the current form through takes the contact over.
    void CollisionBehaviour(int receiverType, const platform::ControllerColliderHit& hit) override;
    // A trigger the hero passes is launched; the coin-pick effect plays where the playing
    // character emits effects.
    void CollisionTriggerBehaviour(int receiverType,
                                   PlexaRunnerEngine::CollisionReceiver* receiver) override;
    // Below the current module by this much, the hero has fallen out of the track.
    float MinYToDie = -20.f;

    void Init(bool forceInit) override;
    void BindEvents() override;
    void UnBindEvents() override;
    // Takes a copy of the alien model the wrist device loaded.
    void ChangeCharacter(PlexaRunnerEngine::GameCharacter* newCharacter) override;
    void BackToMainCharacter(PlexaRunnerEngine::GameCharacter* actualCharacter) override;
    void LateUpdate() override;
    void PauseGame(bool pause) override;
    void SingleTap(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> e) override;
    using PlexaRunnerEngine::PlayerController::ChangeState;
    void ChangeState(PlexaRunnerEngine::PlayerState* fromState, int newStateId,
                     bool finishCurrentState) override;
    // A track object that stops the hero head-on may move him aside by some lanes.
    void CheckModuleObject(PlexaRunnerEngine::CollisionData& data,
                           PlexaRunnerEngine::PlayerState* state) override;
    void GetHurt(int hurt, PlexaRunnerEngine::ModuleObject* touched) override;
    void Die() override;
    void DestroyCollidedObject(PlexaRunnerEngine::ModuleObject* touched) override;
    void StartInvulnerableTime() override;
    void InvulnerableCoroutineActions() override;
    void FinishInvulnerableTime() override;

    // A hook for the merging alien's end; nothing to do.
    virtual void DeactivateMechlinAlien(PlexaRunnerEngine::GameCharacter* /*character*/) {}
    // Shows or hides the current character's shadow (the main one's without a current one).
    virtual void EnableShadow(bool enable);
    virtual void ChangeInvulnerabilityMaterialAlpha(bool restore);
    virtual void SetInvulnerabilityMaterialAlpha(bool restore);
    // The first material with a shader on the character's skinned mesh; none when the glow is
    // off.
    virtual platform::Material* GetInvulnerabilityMaterial();
    virtual void ActiveShiftcoreModel(bool activate);
    virtual void AddActiveBooster(const std::string& boosterId);
    virtual void DisableBoosters();
    // The shield survives the change of form: its extra lives come back on the reset ones.
    void RestoreActiveBoosters();
    virtual void RespawnPlayerAtPosition(platform::Vector3 position);
    // Found in the hero's hierarchy on first use and kept.
    virtual VortaEnemyDetector* GetEnemyDetector();
    // The jump controller watches the jump that starts.
    virtual void StartCheckJump();
    // The level being played; empty while the game's own manager is not up (the hero is then
    // not told which level he runs).
    static std::string CurrentLevelId();
    // The hero the game's player manager holds, when it is the game's own.
    static VortaPlayerController* Playing();

  private:
    VortaGameCharacter* CurrentGameCharacter() const;
    // Positive when the hero left a human form, negative when he left an alien.
    void PlayReturnCallout(const std::string& leftId);
    bool HasBooster(const std::string& boosterId) const;
    // Uses up the shield: gone from the list, its effect stopped, the HUD told.
    void SpendShield();
    // The contact hurts no one or only the enemy touched.
    bool CostsNothing(PlexaRunnerEngine::ModuleObject* touched) const;
    bool HasFallenOutOfTrack() const;
    // At the current character's particle emitter, else the main one's, with its scale.
    void PlaceCoinPickParticle();
};

}  // namespace Vorta
