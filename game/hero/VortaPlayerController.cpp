/*
 * Ties the hero to its alien forms, boosters, glow and collision rules on top of the framework's
 * controller. The transformation manager's events drive the change of character: its start event
 * brings in a copy of the form, its end event brings the main character back. Harm passes through
 * GetHurt and Die, where a form or a shield may be given up in the hero's place. CurrentCharacter,
 * ActiveBoosters and Data are shared by nearly all of this, so steps that read the character must
 * stand on the right side of the base call that swaps it.
 */
#include "game/hero/VortaPlayerController.h"

#include <algorithm>
#include <cmath>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/input/InputEventArgs.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaComboController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaPlayerJumpController.h"
#include "game/track/GateModuleObject.h"
#include "game/track/VortaCollisionConfig.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Screen.h"

PLATFORM_REGISTER(Vorta::VortaPlayerController, "Vorta.VortaPlayerController") {
    using Vorta::VortaPlayerController;
    type.Field("StepsEffect", &VortaPlayerController::StepsEffect);
    type.Field("EnemyDetector", &VortaPlayerController::EnemyDetector);
    type.Field("JumpController", &VortaPlayerController::JumpController);
    type.Field("TransformationManager", &VortaPlayerController::TransformationManager);
    type.Field("InvulnerabilityMaterialName", &VortaPlayerController::InvulnerabilityMaterialName);
    type.Field("InvulnerabilityMaterialColor",
               &VortaPlayerController::InvulnerabilityMaterialColor);
    type.Field("InvulnerabilityMaterialColorAlpha",
               &VortaPlayerController::InvulnerabilityMaterialColorAlpha);
    type.Field("GlowInvulnerabilityMaterial", &VortaPlayerController::GlowInvulnerabilityMaterial);
    type.Field("ShieldBoosterFX", &VortaPlayerController::ShieldBoosterFX);
    type.Field("MagnetBoosterFX", &VortaPlayerController::MagnetBoosterFX);
    type.Field("RechargeBoosterFX", &VortaPlayerController::RechargeBoosterFX);
    type.Field("ShiftcoreModel", &VortaPlayerController::ShiftcoreModel);
    type.Field("UseTapMargins", &VortaPlayerController::UseTapMargins);
    type.Field("TapMarginTop", &VortaPlayerController::TapMarginTop);
    type.Field("TapMarginBottom", &VortaPlayerController::TapMarginBottom);
    type.Field("OnlyEnglishVO", &VortaPlayerController::OnlyEnglishVO);
    type.Field("RestoreInputsWhenUnpaused", &VortaPlayerController::RestoreInputsWhenUnpaused);
    type.Field("ShowInvulnerableEffect", &VortaPlayerController::ShowInvulnerableEffect);
    type.Field("MinSlopeToFall", &VortaPlayerController::MinSlopeToFall);
    type.Field("MinYToDie", &VortaPlayerController::MinYToDie);
}

namespace Vorta {

using PlexaRunnerEngine::ModuleObject;
using PlexaRunnerEngine::PlayerStateEnum;

namespace {

// The sorcerer boss kills at a touch.
constexpr const char* kSorcererBossId = "Boss_Warlox";
constexpr const char* kEnemyProjectileId = "EnemyProjectile";
// The glow covers this share of its range per second.
constexpr float kGlowRate = 3.f;
// An alien's model stands this much lower than the human one.
constexpr platform::Vector3 kAlienLocalPosition{0.f, -0.28f, 0.f};

constexpr const char* kFirstLevelId = "LVL_0001";
constexpr const char* kSecondLevelId = "LVL_0002";
constexpr float kSecondLevelQuietUntilZ = 50.f;
constexpr const char* kHumanId = "Vorta";
constexpr const char* kSecondHumanId = "VortaHigh";
// How far a contact normal may lean and still count as facing one side.
constexpr float kContactSideOffset = 0.1f;

bool StopsOrHurts(PlexaRunnerEngine::CollisionAction action) {
    return action == PlexaRunnerEngine::CollisionAction::Block ||
           action == PlexaRunnerEngine::CollisionAction::Hurt;
}

// Returns a reference, so the empty result has to be a static that outlives the call. A null
// object or one without a config gives the empty id.
const std::string& ConfigIdOf(const ModuleObject* object) {
    static const std::string none;
    return object && object->Config ? object->Config->Id : none;
}

}  // namespace

platform::Event<std::string, bool> VortaPlayerController::OnBoosterDeactivated;
platform::Event<> VortaPlayerController::OnPlayerRespawned;

// A second call does nothing unless forced. The glow's authored values must be read before the
// base initialisation, and the components are looked up after it.
void VortaPlayerController::Init(bool forceInit) {
    if (IsInitialized() && !forceInit) return;
    // The authored values, before the first state change writes the base ones over them.
    if (platform::Material* glow = GetInvulnerabilityMaterial()) {
        OriginalMaterialColor = glow->GetColor(MATERIAL_COLOR_PARAM_NAME);
        OriginalMaterialColorAlpha = glow->GetFloat(MATERIAL_ALPHA_PARAM_NAME);
    }
    PlayerController::Init(forceInit);
    TransformationManager =
        PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<Vorta::TransformationManager>(
            gameObject(), true, true);
    if (TransformationManager) {
        TransformationManager->Init(false);
        // Removed before being added, so that a forced second Init does not leave two
        // subscriptions and create two copies of the form for one event.
        Vorta::TransformationManager::OnTransformationStart.Unsubscribe(
            this, &VortaPlayerController::ChangeCharacter);
        Vorta::TransformationManager::OnTransformationStart.Subscribe(
            this, &VortaPlayerController::ChangeCharacter);
    } else {
        platform::Log::Error("No transformation manager on the hero " + gameObject()->name());
    }
    ComboController =
        PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<VortaComboController>(
            gameObject(), true, true);
    if (ComboController)
        ComboController->Init(false);
    else
        platform::Log::Error("No combo controller on the hero " + gameObject()->name());
    // The hero gets the device during the first level.
    ActiveShiftcoreModel(CurrentLevelId() != kFirstLevelId);
    // A jump controller set on the template is kept; one is added only when the field is empty.
    if (!JumpController) JumpController = gameObject()->AddComponent<VortaPlayerJumpController>();
}

// Null when there is no game manager or player manager yet, or when the controller in play is of
// another type, so callers must check the result.
VortaPlayerController* VortaPlayerController::Playing() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    return players ? dynamic_cast<VortaPlayerController*>(players->PlayerController()) : nullptr;
}

// Only the end event is bound here, as Init has already subscribed to the start event;
// UnBindEvents removes both.
void VortaPlayerController::BindEvents() {
    Vorta::TransformationManager::OnTransformationEnds.Subscribe(
        this, &VortaPlayerController::BackToMainCharacter);
    PlayerController::BindEvents();
}

void VortaPlayerController::UnBindEvents() {
    Vorta::TransformationManager::OnTransformationStart.Unsubscribe(
        this, &VortaPlayerController::ChangeCharacter);
    Vorta::TransformationManager::OnTransformationEnds.Unsubscribe(
        this, &VortaPlayerController::BackToMainCharacter);
    PlayerController::UnBindEvents();
}

// The form passed in serves as a template: the hero gets its own active copy, and that copy
// becomes CurrentCharacter before the base is told of it. A null form leaves the current character
// in place.
void VortaPlayerController::ChangeCharacter(PlexaRunnerEngine::GameCharacter* newCharacter) {
    if (!newCharacter) return;
    platform::GameObject* copy = platform::Object::Instantiate(newCharacter->gameObject());
    copy->SetActive(true);
    copy->transform()->SetParent(transform(), false);
    // Set after parenting, because the offset is measured from the hero: an unscaled, upright hero
    // at height 1 has its alien model at 0.72.
    copy->transform()->SetLocalPosition(kAlienLocalPosition);
    CurrentCharacter = copy->GetComponent<PlexaRunnerEngine::GameCharacter>();
    PlayerController::ChangeCharacter(CurrentCharacter.Get());
    if (VortaGameCharacter* alien = CurrentGameCharacter()) alien->PlayCalloutSFX(true);
}

VortaGameCharacter* VortaPlayerController::CurrentGameCharacter() const {
    return dynamic_cast<VortaGameCharacter*>(CurrentCharacter.Get());
}

// The order matters: attack and defence and the camera are restored first, then the base swaps the
// characters, and only then come the glow, the callout and the shield, which are meant for the
// returned hero.
void VortaPlayerController::BackToMainCharacter(PlexaRunnerEngine::GameCharacter* left) {
    // Read now: the framework destroys the form left.
    const std::string leftId = left ? left->Id : std::string();
    if (VortaCharacterManager* characters = VortaCharacterManager::Instance())
        characters->RestoreBaseAttackAndDefense();
    auto* camera = platform::Camera::main();
    if (auto* follow = camera ? camera->GetComponent<PlexaRunnerEngine::FollowTarget>() : nullptr)
        follow->RestorePosition();
    // Given the current character rather than the one in the event, since CurrentCharacter holds
    // the copy made in ChangeCharacter.
    PlayerController::BackToMainCharacter(CurrentCharacter.Get());
    if (ShowInvulnerableEffect) StartInvulnerableTime();
    PlayReturnCallout(leftId);
    RestoreActiveBoosters();
}

// Must run after the swap, as the callout is played by the character that is current now. The id
// of the one left has to be passed in because that object may be gone.
void VortaPlayerController::PlayReturnCallout(const std::string& leftId) {
    VortaGameCharacter* hero = CurrentGameCharacter();
    if (!hero) return;
    const bool leftHuman = leftId == kHumanId || leftId == kSecondHumanId;
    // The second level's opening has its own lines over the first changes of form.
    if (leftHuman && CurrentLevelId() == kSecondLevelId &&
        transform()->position().z < kSecondLevelQuietUntilZ)
        return;
    hero->PlayCalloutSFX(leftHuman);
}

void VortaPlayerController::RestoreActiveBoosters() {
    // Of the boosters held, only the shield is started again after a change of character.
    if (!HasBooster(SHIELD_BOOSTER)) return;
    if (auto* boosters = PlexaRunnerEngine::BoosterManager::Instance())
        boosters->UseBooster(SHIELD_BOOSTER);
    if (ShieldBoosterFX) ShieldBoosterFX->Play();
}

// The world height is a first, cheap test: above MinYToDie the base update runs as usual, and only
// at or below it is the height over the track worked out.
void VortaPlayerController::LateUpdate() {
    if (transform()->position().y > MinYToDie) {
        PlayerController::LateUpdate();
        return;
    }
    if (HasFallenOutOfTrack()) Die();
}

bool VortaPlayerController::HasFallenOutOfTrack() const {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* generator = game ? game->ModuleGenerator() : nullptr;
    const auto* module = generator ? generator->GetCurrentActiveModule() : nullptr;
    if (!module || ActiveStates.empty() || !ActiveStates.front()) return false;
    // Measured from the current module, so a track that descends does not kill. With MinYToDie at
    // -10, a hero at -12 over a module at -8 is only 4 below it and lives; at -19 it is 11 below
    // and has fallen.
    const float below = transform()->position().y - module->transform()->position().y;
    // The check on the active state stops Die from being called again in every frame of the fall.
    return below <= MinYToDie && ActiveStates.front()->Id != PlayerStateEnum::Die;
}

// With RestoreInputsWhenUnpaused off, unpausing leaves the input events disabled, and whoever
// paused the game has to restore them. The transformation device is paused and resumed either way.
void VortaPlayerController::PauseGame(bool pause) {
    if (pause)
        DisableListenEvent();
    else if (RestoreInputsWhenUnpaused)
        RestoreListenEvent();
    Vorta::TransformationManager::PauseShiftcore(pause);
    PlayerController::PauseGame(pause);
}

void VortaPlayerController::SingleTap(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> e) {
    if (e && e->gesture && UseTapMargins) {
        const float height = float(platform::Screen::height());
        const float y = e->gesture->position().y;
        // The margins are shares of the screen height. On a screen 1000 high, with 0.1 at the
        // bottom and 0.2 at the top, taps below 100 or above 800 are dropped, while those exactly
        // on either limit still count.
        if (y < TapMarginBottom * height || y > (1.f - TapMarginTop) * height) return;
    }
    PlayerController::SingleTap(std::move(e));
}

void VortaPlayerController::ChangeState(PlexaRunnerEngine::PlayerState* fromState, int newStateId,
                                        bool finishCurrentState) {
    // The glow is put back to its authored look on the character that is current before the
    // change, since the change itself may bring in another one.
    ChangeInvulnerabilityMaterialAlpha(true);
    PlayerController::ChangeState(fromState, newStateId, finishCurrentState);
    // Looked up after the base call, so the sound comes from the character that is current once
    // the state has changed.
    if (VortaGameCharacter* character = CurrentGameCharacter())
        character->PlaySFXForState(newStateId);
}

// After the base has dealt with the contact, this may move the hero sideways out of an object that
// stopped or hurt it. It applies only to objects whose config names a lane offset, and only when
// the contact normal faces back.
void VortaPlayerController::CheckModuleObject(PlexaRunnerEngine::CollisionData& data,
                                              PlexaRunnerEngine::PlayerState* state) {
    PlayerController::CheckModuleObject(data, state);
    const ModuleObject* touched = data.ModuleObject.Get();
    const auto* config =
        touched ? dynamic_cast<const VortaCollisionConfig*>(touched->CollisionConfig.Get())
                : nullptr;
    if (!config || config->RespawnOffsetLane == RespawnOffsetLane::None) return;
    if (data.GetDirection(kContactSideOffset) != PlexaRunnerEngine::VectorDirection::Back) return;
    // With AdvancedConfig the front has its own action; without it the default action covers each
    // side.
    if (!StopsOrHurts(config->AdvancedConfig ? config->FrontCollisionAction
                                             : config->DefaultCollisionAction))
        return;
    const bool invulnerable = Config && Config->InvulnerabilityConfig.IsActive;
    const auto* character = CurrentCharacter.Get();
    // The plain human is moved only while invulnerable; other characters are moved in both cases.
    if (character && character->Id == kHumanId && !invulnerable) return;
    // The old lane is stored before the new one is worked out. An offset worth 1 takes lane 2 to
    // lane 3 and leaves 2 as the previous lane. The character controller is then moved by the
    // matching distance, so that lane and position change together.
    Data.PreviousLane = Data.ActualLane;
    Data.ActualLane += int(config->RespawnOffsetLane);
    if (characterController) characterController->Move(config->RespawnOffset);
}

// Tells GetHurt whether the contact would take anything from the hero, so that no shield is spent
// on it. AffectedByEnemies off makes each contact free; AffectedByObstacles off frees only
// contacts with an object that has an enemy controller.
bool VortaPlayerController::CostsNothing(ModuleObject* touched) const {
    if (!Config) return false;
    const auto& defense = Config->DefenseConfig;
    if (!defense.AffectedByEnemies) return true;
    return !defense.AffectedByObstacles && touched && touched->GetComponent<VortaEnemyController>();
}

// A shield is spent here only if the hero would live through the hit. With 3 lives and a hurt of
// 1, 2 remain and the shield goes; with 1 life, 0 remain and the shield is left for Die to spend.
void VortaPlayerController::GetHurt(int hurt, ModuleObject* touched) {
    if (ConfigIdOf(touched) == kSorcererBossId) {
        // Goes to the state directly instead of through Die, where a form or a shield would be
        // given up in its place.
        PlayerController::ChangeState(PlayerStateEnum::Die);
        return;
    }
    // The shield goes only with what it saved: a life here, the hero's death in Die.
    if (!CostsNothing(touched) && HasBooster(SHIELD_BOOSTER) && Data.Lives - hurt > 0)
        SpendShield();
    // With this defence the roles turn round: the enemy takes 1 and the return keeps the base from
    // hurting the hero. Objects without an enemy controller still go on to the base.
    if (Config && !Config->DefenseConfig.AffectedByObstacles && touched) {
        if (auto* enemy = touched->GetComponent<VortaEnemyController>()) {
            enemy->GetHurt(1, true);
            return;
        }
    }
    PlayerController::GetHurt(hurt, touched);
}

// The form is checked before the shield, so a transformed hero loses only the form and keeps its
// shield for a later death. The base death is reached only when neither is there to lose.
void VortaPlayerController::Die() {
    // The alien is lost instead of the hero.
    if (TransformationManager && TransformationManager->IsTransfromed) {
        TransformationManager->TransformationTimeEnds();
        return;
    }
    if (HasBooster(SHIELD_BOOSTER)) {
        SpendShield();
        return;
    }
    PlayerController::Die();
}

// Enemies are kept from the base's destruction. A null object is harmless here: its id is empty
// and cannot match the projectile's, so the last line does not touch it.
void VortaPlayerController::DestroyCollidedObject(ModuleObject* touched) {
    if (touched && !touched->GetComponent<VortaEnemyController>())
        PlayerController::DestroyCollidedObject(touched);
    if (ConfigIdOf(touched) == kEnemyProjectileId) platform::Object::Destroy(touched->gameObject());
}

// The glow is reset before the base starts the timed part, so each period begins dark and rising,
// even when the last one was cut off midway.
void VortaPlayerController::StartInvulnerableTime() {
    CurrentInvulnerabilityColorAlpha = 0.f;
    IsGlowingUp = true;
    PlayerController::StartInvulnerableTime();
}

void VortaPlayerController::InvulnerableCoroutineActions() {
    const float step = platform::Time::deltaTime() * kGlowRate;
    if (IsGlowingUp) {
        CurrentInvulnerabilityColorAlpha += step;
        // The alpha may pass either limit by part of a step; the direction then turns and the next
        // call brings it back.
        if (CurrentInvulnerabilityColorAlpha >= InvulnerabilityMaterialColorAlpha)
            IsGlowingUp = false;
    } else {
        CurrentInvulnerabilityColorAlpha -= step;
        if (CurrentInvulnerabilityColorAlpha <= 0.f) IsGlowingUp = true;
    }
    SetInvulnerabilityMaterialAlpha(false);
}

void VortaPlayerController::FinishInvulnerableTime() {
    PlayerController::FinishInvulnerableTime();
    // Follows the base finish, so the authored colour and alpha are the last values written.
    SetInvulnerabilityMaterialAlpha(true);
}

// Before a current character is set, the main one's shadow is switched instead.
void VortaPlayerController::EnableShadow(bool enable) {
    auto* character = CurrentCharacter ? CurrentCharacter.Get() : MainCharacter.Get();
    if (character && character->Shadow) character->Shadow->SetActive(enable);
}

void VortaPlayerController::ChangeInvulnerabilityMaterialAlpha(bool restore) {
    SetInvulnerabilityMaterialAlpha(restore);
}

// With restore set, writes back the values Init read; otherwise writes the invulnerable colour.
// Those values are read once, from the character present at Init, and are used for whichever
// character is current now.
void VortaPlayerController::SetInvulnerabilityMaterialAlpha(bool restore) {
    platform::Material* glow = GetInvulnerabilityMaterial();
    if (!glow) return;
    if (restore) {
        glow->SetFloat(MATERIAL_ALPHA_PARAM_NAME, OriginalMaterialColorAlpha);
        glow->SetColor(MATERIAL_COLOR_PARAM_NAME, OriginalMaterialColor);
        return;
    }
    // With the glow switched off the alpha stays fixed at its limit, though the swinging value
    // goes on being counted.
    glow->SetFloat(MATERIAL_ALPHA_PARAM_NAME, GlowInvulnerabilityMaterial
                                                  ? CurrentInvulnerabilityColorAlpha
                                                  : InvulnerabilityMaterialColorAlpha);
    glow->SetColor(MATERIAL_COLOR_PARAM_NAME, InvulnerabilityMaterialColor);
}

// Gives the first material with a shader on the character's skinned mesh, inactive children
// included. An empty InvulnerabilityMaterialName turns the effect off, as callers skip their work
// on null.
platform::Material* VortaPlayerController::GetInvulnerabilityMaterial() {
    auto* character = CurrentCharacter ? CurrentCharacter.Get() : MainCharacter.Get();
    if (InvulnerabilityMaterialName.empty() || !character) return nullptr;
    auto* mesh = character->GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
    if (!mesh) return nullptr;
    for (platform::Material* material : mesh->materials())
        if (material && !material->shader().empty()) return material;
    return nullptr;
}

void VortaPlayerController::ActiveShiftcoreModel(bool activate) {
    if (ShiftcoreModel) ShiftcoreModel->SetActive(activate);
}

// Each call adds an entry, even for an id already held, so two shields must be spent one at a
// time. An id without an effect of its own is still recorded.
void VortaPlayerController::AddActiveBooster(const std::string& boosterId) {
    platform::ParticleSystem* effect = boosterId == SHIELD_BOOSTER     ? ShieldBoosterFX.Get()
                                       : boosterId == RECHARGE_BOOSTER ? RechargeBoosterFX.Get()
                                       : boosterId == MAGNET_BOOSTER   ? MagnetBoosterFX.Get()
                                                                       : nullptr;
    if (effect) effect->Play();
    ActiveBoosters.push_back(boosterId);
}

// Stops the shield's effect only; the entry stays in ActiveBoosters, so HasBooster still finds it
// and the shield can still be spent.
void VortaPlayerController::DisableBoosters() {
    if (HasBooster(SHIELD_BOOSTER) && ShieldBoosterFX) ShieldBoosterFX->Stop();
}

bool VortaPlayerController::HasBooster(const std::string& boosterId) const {
    return std::find(ActiveBoosters.begin(), ActiveBoosters.end(), boosterId) !=
           ActiveBoosters.end();
}

// Call it only after HasBooster has found a shield: erasing at the end of the list is undefined
// behaviour. One entry is removed, and the listeners are told after the list has changed.
void VortaPlayerController::SpendShield() {
    ActiveBoosters.erase(std::find(ActiveBoosters.begin(), ActiveBoosters.end(), SHIELD_BOOSTER));
    if (ShieldBoosterFX) ShieldBoosterFX->Stop();
    OnBoosterDeactivated.Raise(SHIELD_BOOSTER, false);
}

// Sets the lane and the position before the run state starts, so that the run begins with both in
// agreement. Listeners hear of the respawn last, when the hero is already running.
void VortaPlayerController::RespawnPlayerAtPosition(platform::Vector3 position) {
    // The lane is the nearest one to the position, counted from 1 at InitialXOffset. With an
    // offset of 0 and a width of 2, x = 2.1 gives 1.05, which rounds to 1 and so lane 2.
    // TrackWidth must not be zero.
    Data.ActualLane = 1 + int(std::lround((position.x - Data.InitialXOffset) / Data.TrackWidth));
    transform()->SetPosition(position);
    if (characterController) characterController->SetEnabled(true);
    PlayerController::ChangeState(PlayerStateEnum::Run);
    OnPlayerRespawned.Raise();
}

std::string VortaPlayerController::CurrentLevelId() {
    auto* game = dynamic_cast<VortaGameManager*>(PlexaRunnerEngine::GameManager::Instance());
    return game ? game->GetCurrentLevelId() : std::string();
}

void VortaPlayerController::StartCheckJump() {
    // Data is passed by address, so the jump controller works on the hero's own record rather than
    // on a copy.
    if (JumpController) JumpController->StartCheckJump(CurrentCharacter.Get(), &Data);
}

// A detector set on the template is used as it is; otherwise the hierarchy is searched on first
// use and the result kept. While none is found the result is null and the next call searches
// again.
VortaEnemyDetector* VortaPlayerController::GetEnemyDetector() {
    if (!EnemyDetector)
        EnemyDetector =
            PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<VortaEnemyDetector>(
                gameObject(), true, true);
    return EnemyDetector.Get();
}

// A gate that applies its action uses the contact up; one that refuses, like any other object,
// leaves it to the base.
void VortaPlayerController::CollisionBehaviour(int receiverType,
                                               const platform::ControllerColliderHit& hit) {
    if (platform::GameObject* touched = hit.gameObject())
        if (auto* gate = touched->GetComponent<GateModuleObject>(); gate && gate->ApplyAction())
            return;
    PlayerController::CollisionBehaviour(receiverType, hit);
}

// Launches the touched trigger and moves the coin effect into place before the base handles the
// same contact.
void VortaPlayerController::CollisionTriggerBehaviour(
    int receiverType, PlexaRunnerEngine::CollisionReceiver* receiver) {
    if (receiverType == int(PlexaRunnerEngine::CollisionReceiverType::Trigger) && receiver)
        if (auto* trigger =
                receiver->gameObject()->GetComponent<PlexaRunnerEngine::TriggerModuleObject>())
            trigger->LaunchTrigger();
    PlaceCoinPickParticle();
    PlayerController::CollisionTriggerBehaviour(receiverType, receiver);
}

// A form without an emitter of its own borrows the main character's. Position and scale are copied
// at each trigger contact because the effect does not otherwise follow the emitter here.
void VortaPlayerController::PlaceCoinPickParticle() {
    PlexaRunnerEngine::GameCharacter* emitting =
        CurrentCharacter && CurrentCharacter->ParticleEmitter ? CurrentCharacter.Get()
                                                              : MainCharacter.Get();
    platform::Transform* emitter = emitting ? emitting->ParticleEmitter.Get() : nullptr;
    if (!emitter || !CoinPickParticle) return;
    platform::Transform* effect = CoinPickParticle->transform();
    effect->SetPosition(emitter->position());
    effect->SetLocalScale(emitter->localScale());
}

}  // namespace Vorta
