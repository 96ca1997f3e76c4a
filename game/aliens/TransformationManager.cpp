/*
 * Runs the cycle of charging, turning into an alien and turning back, and keeps the loaded
 * character models. Update drives the clocks: Recharge fills the charge, a taken request switches
 * to CountDown, and TransformationTimeEnds opens the next charge. A request goes through
 * TransformIntoAlien and TakeRequest to InstantiateCharacter, which announces the cached model
 * through events and leaves the change itself to the listeners. Init must run before the clocks
 * mean anything, and again when the team changes. The events and IsPaused are static, so all
 * managers share them.
 */
#include "game/aliens/TransformationManager.h"

#include <algorithm>
#include <cctype>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/aliens/VortaGameCharacterSkill.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/math/Rotation.h"

PLATFORM_REGISTER(Vorta::TransformationManager, "Vorta.TransformationManager") {
    using Vorta::TransformationManager;
    type.Field("TransformationTime", &TransformationManager::TransformationTime);
    type.Field("RechargeTime", &TransformationManager::RechargeTime);
    type.Field("LowChargePercentage", &TransformationManager::LowChargePercentage);
    type.Field("MidRechargePercentage", &TransformationManager::MidRechargePercentage);
    type.Field("HighRechargePercentage", &TransformationManager::HighRechargePercentage);
    type.Field("TransformationParticle", &TransformationManager::TransformationParticle);
    type.Field("SFX_StartTransform", &TransformationManager::SFX_StartTransform);
    type.Field("SFX_EndTransform", &TransformationManager::SFX_EndTransform);
    type.Field("SFX_TransformationEnable", &TransformationManager::SFX_TransformationEnable);
    type.Field("AliensNotAllowed", &TransformationManager::AliensNotAllowed);
}

namespace Vorta {

// These belong to the class and outlive a single manager, so a listener has to unsubscribe before
// it goes away, as UnBindEvents does for the events heard here.
platform::Event<PlexaRunnerEngine::GameCharacter*> TransformationManager::OnTransformationStart;
platform::Event<PlexaRunnerEngine::GameCharacter*> TransformationManager::OnTransformed;
platform::Event<PlexaRunnerEngine::GameCharacter*> TransformationManager::OnTransformationEnds;
platform::Event<> TransformationManager::OnTransformationEnding;
platform::Event<> TransformationManager::OnTransformationMidTime;
platform::Event<> TransformationManager::OnShiftcoreCharged;
platform::Event<> TransformationManager::OnShiftcoreMidCharged;
platform::Event<> TransformationManager::OnShiftcoreHighCharged;
platform::Event<const TransformationManagerOptions&, bool> TransformationManager::OnOptionsChanged;
platform::Event<> TransformationManager::OnDisableTutorialArrows;
bool TransformationManager::IsPaused = false;

void TransformationManager::Init(bool startCharge) {
    // Must come first: it may replace TransformationTime and MidRechargePercentage, from which the
    // values below are worked out.
    LoadDeviceLevel();
    CurrentRechargeTime = 0.f;
    CurrentTransformationTime = TransformationTime;
    MidCharged = HighCharged = TransformationTimeEnding = TransformationTimeMid = false;
    // Both marks are seconds left, not seconds passed. With a time of 10 and percentages of 0.2
    // and 0.6, the low mark is at 2 seconds left and the mid mark at 6.
    LowChargeTime = LowChargePercentage * TransformationTime;
    MidChargeTime = MidRechargePercentage * TransformationTime;
    IsPaused = false;
    // With false, Update does nothing until IsEnable is set.
    IsEnable = startCharge;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    if (players) CharactersTeam = players->GetTeam().value_or(std::vector<std::string>{});
    Options = CreateDefaultOptions();
}

void TransformationManager::LoadDeviceLevel() {
    // The saved record as it stands: the hero must not load a profile of his own.
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? dynamic_cast<VortaPlayerManager*>(game->PlayerManager()) : nullptr;
    const auto player = players ? players->VortaPlayer() : nullptr;
    const auto& device = player ? player->Shiftcore : nullptr;
    // Without a saved record or level data the authored times stay in force.
    if (!device) return;
    ShiftcoreManager* levels = ShiftcoreManager::Instance();
    const auto level =
        levels ? levels->GetLevelData(device->Level, ShiftcoreManager::SHIFTCORE_ID) : nullptr;
    if (!level) return;
    TransformationTime = level->TransformationTime;
    RechargeTime = level->RechargingTime;
    // The mid mark is the complement of this number: 0.3 gives 0.7. It serves twice, as a share of
    // the charge in Recharge and as a share of the time left through MidChargeTime.
    MidRechargePercentage = 1.f - level->Randomness;
}

void TransformationManager::Update() {
    if (IsPaused || !IsEnable) return;
    // A waiting request is only retried: it holds neither clock.
    if (InMovementState) TransformIntoAlien(PendingPosition, PendingIsRandom);
    const float dt = platform::Time::deltaTime();
    // Read after the retry above, so a request taken in this update starts counting down at once.
    // When the charge is full and no alien is chosen, neither clock runs.
    if (IsTransfromed)
        CountDown(dt);
    else if (!IsTransformationEnable)
        Recharge(dt);
}

void TransformationManager::OnEnable() {
    BindEvents();
}

void TransformationManager::OnDisable() {
    UnBindEvents();
}

void TransformationManager::BindEvents() {
    // Each subscription here needs its counterpart in UnBindEvents, or the handler would stay
    // bound after the manager is disabled.
    PlexaRunnerEngine::GameCharacterSkill::OnSkillUsed.Subscribe(
        this, &TransformationManager::HandleOnSkillUsed);
    VortaPlayerManager::OnTeamChanged.Subscribe(this, &TransformationManager::HandleTeamChanged);
    UIHUDGameplay::OnShiftcoreHidden.Subscribe(this,
                                               &TransformationManager::HandleOnShiftcoreHidden);
}

void TransformationManager::UnBindEvents() {
    PlexaRunnerEngine::GameCharacterSkill::OnSkillUsed.Unsubscribe(
        this, &TransformationManager::HandleOnSkillUsed);
    VortaPlayerManager::OnTeamChanged.Unsubscribe(this, &TransformationManager::HandleTeamChanged);
    UIHUDGameplay::OnShiftcoreHidden.Unsubscribe(this,
                                                 &TransformationManager::HandleOnShiftcoreHidden);
}

void TransformationManager::CountDown(float dt) {
    // With 10 seconds, a mid mark of 6 and a low mark of 2, the mid event comes at 6 seconds left
    // and the ending event at 2. The flags keep each from being raised again in the same
    // transformation.
    CurrentTransformationTime -= dt;
    if (CurrentTransformationTime <= 0.f) {
        // If the hero's state does not allow the change back, the time goes on below zero and the
        // question is asked again at each update.
        if (IsValidStateToBackToKade()) TransformationTimeEnds();
    } else if (CurrentTransformationTime <= MidChargeTime && !TransformationTimeMid) {
        // Flags are set only with a raise, so a later listener still hears of it.
        if (OnTransformationMidTime.HasListeners()) {
            TransformationTimeMid = true;
            OnTransformationMidTime.Raise();
        }
    } else if (CurrentTransformationTime <= LowChargeTime && !TransformationTimeEnding &&
               OnTransformationEnding.HasListeners()) {
        TransformationTimeEnding = true;
        OnTransformationEnding.Raise();
    }
}

void TransformationManager::Recharge(float dt) {
    // The multiplier speeds up the clock and leaves RechargeTime alone: at 1.5, a step of 0.02
    // seconds counts as 0.03.
    CurrentRechargeTime += dt * RechargeMultipler;
    const float share = GetRechargePercentage();
    // The branches run from full down to mid, with one event per update. A step that jumps past
    // both marks raises the high event now and the mid event at the next update, unless the charge
    // is full by then.
    if (CurrentRechargeTime >= RechargeTime) {
        CurrentRechargeTime = 0.f;
        // Stops Recharge in Update until TakeRequest clears it.
        IsTransformationEnable = true;
        PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
        auto* sound = game ? game->SoundManager() : nullptr;
        // The sound is left out while the HUD hides the device; the event below is raised all the
        // same.
        if (SFX_TransformationEnable && isShiftcoreAvailable && sound)
            sound->PlaySound(SFX_TransformationEnable.Get());
        OnShiftcoreCharged.Raise();
    } else if (share > HighRechargePercentage && !HighCharged) {
        HighCharged = true;
        OnShiftcoreHighCharged.Raise();
    } else if (share > MidRechargePercentage && !MidCharged) {
        MidCharged = true;
        OnShiftcoreMidCharged.Raise();
    }
}

// The charge is not checked here. ActivateShiftcore asks for it before opening the selection, and
// StartTransformed relies on its absence.
void TransformationManager::TransformIntoAlien(AlienSelectionPosition alienPosition,
                                               bool IsRandom) {
    // Already an alien: one more tap must not queue a form that would hold the clocks.
    if (!IsValidStateToTransform() || IsTransfromed) return;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? dynamic_cast<VortaPlayerManager*>(game->PlayerManager()) : nullptr;
    if (players && players->IsDied()) {
        // While the player counts as died the request is parked, and Update tries it again until
        // it is taken. A newer request replaces the parked one.
        InMovementState = true;
        PendingPosition = alienPosition;
        PendingIsRandom = IsRandom;
        return;
    }
    TakeRequest(alienPosition, IsRandom);
}

// Sets the whole state before any event is raised, so a listener that looks at the manager finds
// it already transformed.
void TransformationManager::TakeRequest(AlienSelectionPosition alienPosition, bool IsRandom) {
    IsShiftcoreOpen = false;
    MidCharged = HighCharged = false;
    IsTransfromed = true;
    IsTransformationEnable = false;
    InMovementState = false;
    // Has to come before the charge is zeroed below. A random request gets time in proportion to
    // the charge: half a charge of a 10 second transformation gives 5 seconds. Other requests keep
    // the time already set.
    if (IsRandom) CurrentTransformationTime = TransformationTime * GetRechargePercentage();
    CurrentRechargeTime = 0.f;
    PlayTransformationEffects(SFX_StartTransform.Get());
    if (VortaPlayerController* hero = Hero()) hero->DisableBoosters();
    const std::string id = GetCharacterAtPosition(alienPosition);
    // The state is already changed at this point, so for a barred id the time runs down without a
    // model being announced.
    if (std::find(AliensNotAllowed.begin(), AliensNotAllowed.end(), id) == AliensNotAllowed.end())
        InstantiateCharacter(id);
}

void TransformationManager::AlienSelectionLeft(std::shared_ptr<PlexaRunnerEngine::InputEventArgs>) {
    SelectWhileOpen(AlienSelectionPosition::Left);
}

void TransformationManager::AlienSelectionRight(
    std::shared_ptr<PlexaRunnerEngine::InputEventArgs>) {
    SelectWhileOpen(AlienSelectionPosition::Right);
}

void TransformationManager::AlienSelectionUp(std::shared_ptr<PlexaRunnerEngine::InputEventArgs>) {
    if (IsShiftcoreOpen) RestorePlayerListenEvent();
}

void TransformationManager::AlienSelectionDown(std::shared_ptr<PlexaRunnerEngine::InputEventArgs>) {
    SelectWhileOpen(AlienSelectionPosition::Down);
}

// Ignores the gesture while the selection is closed. A choice made by hand is not random, so it
// keeps the time already set.
void TransformationManager::SelectWhileOpen(AlienSelectionPosition position) {
    if (IsShiftcoreOpen) TransformIntoAlien(position, false);
}

void TransformationManager::ActivateShiftcore(std::shared_ptr<PlexaRunnerEngine::InputEventArgs>) {
    if (!IsTransformationEnable || IsTransfromed) return;
    IsShiftcoreOpen = true;
    // RestorePlayerListenEvent is the counterpart that gives the hero his input back.
    if (VortaPlayerController* hero = Hero()) hero->DisableListenEvent();
}

void TransformationManager::RestorePlayerListenEvent() {
    if (VortaPlayerController* hero = Hero()) hero->RestoreListenEvent();
}

void TransformationManager::PlayTransformationEffects(platform::AudioClip* clip) {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* sound = game ? game->SoundManager() : nullptr;
    if (clip && sound) sound->PlaySound(clip);
    // Sound and particle do not depend on each other; either may be missing. The particle is made
    // a child of this object and so moves with it.
    if (TransformationParticle)
        platform::Object::Instantiate(TransformationParticle.Get(), transform()->position(),
                                      platform::Identity, transform());
}

void TransformationManager::TransformationTimeEnds() {
    IsTransfromed = false;
    TransformationTimeEnding = TransformationTimeMid = false;
    // Refilled now, because TakeRequest sets the time just for random requests and otherwise uses
    // what it finds.
    CurrentTransformationTime = TransformationTime;
    PlayTransformationEffects(SFX_EndTransform.Get());
    VortaPlayerController* hero = Hero();
    // Raised last, with the state already reset, and with the character the hero still has at this
    // moment; null without a hero.
    OnTransformationEnds.Raise(hero ? hero->CurrentCharacter.Get() : nullptr);
}

// Changes the form without touching the flags or the time, so a running transformation keeps its
// clock.
void TransformationManager::TransformIntoMechlinType(const std::string& formId) {
    // Loaded first: a form that is not there must not cost the hero the one he has.
    if (!LoadCharacter(formId)) {
        platform::Log::Warning("No merging form " + formId + " to change into");
        return;
    }
    if (VortaCharacterManager* characters = VortaCharacterManager::Instance())
        characters->RestoreBaseAttackAndDefense();
    VortaPlayerController* hero = Hero();
    PlexaRunnerEngine::GameCharacter* current = hero ? hero->CurrentCharacter.Get() : nullptr;
    // The main character is spared, since it has to be there when the alien form ends. A non-null
    // `current` implies a hero, so reading MainCharacter needs no further test.
    if (current && current != hero->MainCharacter.Get())
        platform::Object::Destroy(current->gameObject());
    // Finds the model loaded at the top in the cache, so it is not copied a second time.
    InstantiateCharacter(formId);
}

// Both events carry the same model, the start first. If loading fails neither is raised.
void TransformationManager::InstantiateCharacter(const std::string& name) {
    PlexaRunnerEngine::GameCharacter* model = LoadCharacter(name);
    if (!model) return;
    OnTransformationStart.Raise(model);
    OnTransformed.Raise(model);
}

// Gives the cached model for a name, or copies the template and caches it. Null means an empty
// name, a refused name, a missing template or a template without a character; callers must test.
PlexaRunnerEngine::GameCharacter* TransformationManager::LoadCharacter(const std::string& name) {
    if (name.empty()) return nullptr;
    // The name becomes part of a resource path, so characters such as slashes and dots are turned
    // away before the load.
    if (!IsPlainName(name)) {
        std::string line = "Not a character id: ";
        PlexaRunnerEngine::JsonUtils::AppendQuoted(line, name);
        platform::Log::Warning(line);
        return nullptr;
    }
    // An entry counts only while its model still exists. A destroyed one falls through, is loaded
    // again and replaces the entry.
    if (auto cached = LoadedCharacters.find(name);
        cached != LoadedCharacters.end() && cached->second)
        return cached->second.Get();
    platform::GameObject* source =
        platform::Resources::LoadTemplate(std::string(AliensPath) + name);
    if (!source) {
        platform::Log::Warning("No character template " + name);
        return nullptr;
    }
    // Made at the first load and kept, so later models share one parent that CleanCache can go
    // through.
    if (!CharactersContainer) {
        CharactersContainer = platform::GameObject::Create(CACHE_CONTAINER_NAME);
        CharactersContainer->transform()->SetAsFirstSibling();
    }
    platform::GameObject* copy =
        platform::Object::Instantiate(source, CharactersContainer->transform());
    // The copy is a real scene object, so it is parked far from the origin until it is needed.
    copy->transform()->SetPosition({-1000.f, -1000.f, -1000.f});
    auto* model = copy->GetComponent<PlexaRunnerEngine::GameCharacter>();
    auto* alien = dynamic_cast<VortaGameCharacter*>(model);
    const std::string& objectName = copy->name();
    // A search for part of the name, so additions before or after the form's name do not matter.
    const bool human =
        std::any_of(std::begin(HUMAN_FORM_NAMES), std::end(HUMAN_FORM_NAMES),
                    [&](const char* form) { return objectName.find(form) != std::string::npos; });
    if (alien && !human) alien->ApplyAmbientColor();
    LoadedCharacters[name] = model;
    return model;
}

bool TransformationManager::IsPlainName(const std::string& name) {
    // The character is taken as unsigned because isalnum is undefined for negative values. "a_b-1"
    // passes and "a/b" does not; an empty name would pass, but LoadCharacter has returned before
    // that.
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// Destroys the models but leaves the map's entries, so both callers clear the map afterwards.
void TransformationManager::CleanCache() {
    if (!CharactersContainer) return;
    for (platform::Transform* child : CharactersContainer->transform()->children())
        platform::Object::Destroy(child->gameObject());
}

void TransformationManager::UnloadAllCharacters() {
    CleanCache();
    LoadedCharacters.clear();
}

void TransformationManager::CacheCharacters() {
    // An empty team leaves the present cache as it is.
    if (CharactersTeam.empty()) return;
    CleanCache();
    // The models just destroyed must not be handed out again.
    LoadedCharacters.clear();
    // Loading ahead spares the copying at the moment of the change.
    for (const std::string& id : CharactersTeam)
        if (!id.empty()) LoadCharacter(id);
}

void TransformationManager::OnDestroy() {
    if (LoadedCharacters.empty()) return;
    for (auto& [id, model] : LoadedCharacters)
        if (model) platform::Object::Destroy(model->gameObject());
    // The references are dropped before the unload, which is meant for assets nobody uses any
    // more.
    LoadedCharacters.clear();
    platform::Resources::UnloadUnusedAssets();
}

std::string TransformationManager::GetCharacterAtPosition(AlienSelectionPosition position) const {
    const auto slot = size_t(position);
    // Refuses positions past Right even if the team is longer, and slots the team does not fill:
    // slot 2 of a team of two gives an empty id, for which LoadCharacter returns null.
    if (position > AlienSelectionPosition::Right || slot >= CharactersTeam.size()) return {};
    return CharactersTeam[slot];
}

// Two boosters of 0.5 bring the multiplier from 1 to 2; the first one switched off brings it back
// to 1.
void TransformationManager::UseBoosterRechargeTime(float percentage, bool activate) {
    // Stacked boosters end together: the speed goes back to normal, not down by one.
    RechargeMultipler = activate ? RechargeMultipler + percentage : 1.f;
}

void TransformationManager::UseItemRechargeTime(float percentage) {
    // The share is of the time left, not of the full time: 4 seconds left and 0.25 give 5. The
    // result may exceed TransformationTime.
    if (IsTransfromed) CurrentTransformationTime += CurrentTransformationTime * percentage;
}

void TransformationManager::HandleOnSkillUsed(PlexaRunnerEngine::GameCharacterSkill* skill) {
    auto* gameSkill = dynamic_cast<VortaGameCharacterSkill*>(skill);
    // A skill of another type costs no time.
    DepleteShiftcore(skill, gameSkill ? gameSkill->TimePenalization : 0.f);
}

void TransformationManager::DepleteShiftcore(PlexaRunnerEngine::GameCharacterSkill*,
                                             float timePenalization) {
    // May fall below zero. The end is not handled here but by the next CountDown, which also
    // checks the hero's state.
    CurrentTransformationTime -= timePenalization;
}

void TransformationManager::HandleTeamChanged() {
    // Reads the new team and resets the clocks, but leaves them stopped, as Init gets false.
    Init(false);
}

void TransformationManager::HandleOnShiftcoreHidden(bool isHide) {
    isShiftcoreAvailable = !isHide;
}

void TransformationManager::StartTransformed(const std::string& alienId) {
    const auto slot = std::find(CharactersTeam.begin(), CharactersTeam.end(), alienId);
    if (alienId.empty() || slot == CharactersTeam.end()) {
        platform::Log::Warning("No alien " + alienId + " in the team to start transformed");
        return;
    }
    // The index in the team serves as the position, the reverse of GetCharacterAtPosition. An id
    // listed twice takes its first slot.
    TransformIntoAlien(AlienSelectionPosition(slot - CharactersTeam.begin()), false);
}

void TransformationManager::SetCurrentTransformationTime(float time) {
    // Adds to the time left instead of replacing it: 5 seconds left and 3 give 8, and a negative
    // value shortens it.
    CurrentTransformationTime += time;
}

void TransformationManager::SetRechargeTime(float time) {
    RechargeTime = time;
}

void TransformationManager::RechargeFullShiftcore() {
    // Fills the clock without announcing anything; the next Recharge step then passes the limit
    // and raises the charged event.
    CurrentRechargeTime = RechargeTime;
}

void TransformationManager::SetOptions(int options, bool, bool fromTutorial) {
    // Lets the options be set before Init has run. The number is cast without a range check, so
    // callers must pass a value of the enum.
    if (!Options) Options = CreateDefaultOptions();
    Options->SetOptions(static_cast<TransformationContainerOptions>(options));
    RaiseOnOptionsChanged(*Options, fromTutorial);
}

void TransformationManager::DisableTutorialArrows() {
    RaiseDisableTutorialArrows();
}

std::shared_ptr<TransformationManagerOptions> TransformationManager::CreateDefaultOptions() {
    return std::make_shared<TransformationManagerOptions>();
}

void TransformationManager::RaiseOnOptionsChanged(const TransformationManagerOptions& options,
                                                  bool fromTutorial) {
    OnOptionsChanged.Raise(options, fromTutorial);
}

void TransformationManager::RaiseDisableTutorialArrows() {
    OnDisableTutorialArrows.Raise();
}

// Takes a pointer to the config field, so both questions below share one chain of null tests. Just
// the first active state is asked, and a missing hero, state or matching config answers false.
template <class Flag>
bool TransformationManager::FirstStateAllows(Flag flag) const {
    VortaPlayerController* hero = Hero();
    if (!hero || hero->ActiveStates.empty() || !hero->ActiveStates.front()) return false;
    const auto* config =
        dynamic_cast<const VortaPlayerStateConfig*>(hero->ActiveStates.front()->StateConfig.Get());
    return config && config->*flag;
}

bool TransformationManager::IsValidStateToTransform() const {
    return FirstStateAllows(&VortaPlayerStateConfig::IsValidStateToTranform);
}

bool TransformationManager::IsValidStateToBackToKade() const {
    return FirstStateAllows(&VortaPlayerStateConfig::IsValidStateToBackToKade);
}

float TransformationManager::GetRechargePercentage() const {
    // A recharge time of 0 counts as fully charged, which avoids the division; 3 of 12 seconds
    // gives 0.25.
    return RechargeTime > 0.f ? CurrentRechargeTime / RechargeTime : 1.f;
}

float TransformationManager::GetTransformationTimePercentage() const {
    // Here a zero length means nothing is left. The result can pass 1 after an item has added
    // time, and drop below 0 while the change back is waiting.
    return TransformationTime > 0.f ? CurrentTransformationTime / TransformationTime : 0.f;
}

void TransformationManager::PauseShiftcore(bool pause) {
    // Static, so it halts the clocks and the retries of all managers; Init lifts it.
    IsPaused = pause;
}

VortaPlayerController* TransformationManager::Hero() const {
    // The controller has to sit on the same object as this manager. It is looked up at each call
    // and may be null, which the callers test.
    return GetComponent<VortaPlayerController>();
}

}  // namespace Vorta
