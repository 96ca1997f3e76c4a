/*
 * Runs a skill's cycle of use and cooldown on the frame's delta time. Init puts the skill in
 * Ready, Use moves it to Using, and LateUpdate feeds UpdateAction, which takes it on to Freeze and
 * back to Ready. IsReady gates both Use and the timers, while ChangeState passes transitions
 * through FinishState and StartState, where the events are raised and the hero's configuration is
 * updated. Init has to run first, since it finds the hero's controller and sets IsActive.
 */
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

namespace {

[[maybe_unused]] const bool skillStateRegistered =
    platform::RegisterEnum<PlexaRunnerEngine::CharacterSkillState>(
        "PlexaRunnerEngine.CharacterSkillState",
        {{"NotReady", 0}, {"Ready", 1}, {"Using", 2}, {"Freeze", 3}});
[[maybe_unused]] const bool skillTypeRegistered =
    platform::RegisterEnum<PlexaRunnerEngine::CharacterSkillType>(
        "PlexaRunnerEngine.CharacterSkillType", {{"Shoot", 0}, {"Rage", 1}});

}  // namespace

PLATFORM_REGISTER(PlexaRunnerEngine::GameCharacterSkill, "PlexaRunnerEngine.GameCharacterSkill") {
    using PlexaRunnerEngine::GameCharacterSkill;
    type.Field("Type", &GameCharacterSkill::Type);
    type.Field("SkillTime", &GameCharacterSkill::SkillTime);
    type.Field("FreezeTime", &GameCharacterSkill::FreezeTime);
}

namespace PlexaRunnerEngine {

platform::Event<GameCharacterSkill*> GameCharacterSkill::OnSkillUsed;
platform::Event<GameCharacterSkill*> GameCharacterSkill::OnSkillFinished;

void GameCharacterSkill::Init() {
    GameManager* game = GameManager::Instance();
    PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlayerController = players ? players->PlayerController() : nullptr;
    // Assigned directly, so no event is raised. Starting from NotReady also makes SetReady(true)
    // below a real change, which writes the availability flag even when Init runs again on a ready
    // skill.
    CurrentState = CharacterSkillState::NotReady;
    const GameCharacter* character =
        PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    // Must come before the gauge is filled below, which copies FreezeTime. Without a character or
    // a level record the configured FreezeTime stays.
    if (character && character->Level) SetFreezeTimeByLevel(character->Level->SkillRechargeTime);
    IsActive = true;
    // The gauge reads full.
    CurrentFreezeTime = FreezeTime;
    CurrentSkillTime = 0.f;
    SetReady(true);
}

void GameCharacterSkill::LateUpdate() {
    UpdateAction(platform::Time::deltaTime());
}

void GameCharacterSkill::Use() {
    if (!IsReady) return;
    CurrentFreezeTime = 0.f;
    CurrentSkillTime = 0.f;
    // Still Ready here: a hero state the action restarts is chosen as for a skill not in use.
    UseAction();
    // Passing through NotReady clears the availability flag. Using and Freeze leave the flag
    // alone, so it stays false until the cooldown ends.
    SetReady(false);
    ChangeState(CharacterSkillState::Using);
}

float GameCharacterSkill::GetFreezeTimePassed() const {
    return FreezeTime == 0.f ? 1.f : CurrentFreezeTime / FreezeTime;
}

float GameCharacterSkill::GetSkillTimePassed() const {
    return SkillTime == 0.f ? 1.f : CurrentSkillTime / SkillTime;
}

void GameCharacterSkill::UpdateAction(float deltaTime) {
    if (!IsActive || IsReady) return;
    if (CurrentState == CharacterSkillState::Using) {
        CurrentSkillTime += deltaTime;
        // Time past the limit is not carried into the cooldown: with SkillTime 5, a step of 0.3
        // from 4.9 gives 5.2, is cut to 5, and Freeze counts from 0 at the next update.
        if (CurrentSkillTime < SkillTime) return;
        CurrentSkillTime = SkillTime;
        ChangeState(CharacterSkillState::Freeze);
    } else if (CurrentState == CharacterSkillState::Freeze) {
        CurrentFreezeTime += deltaTime;
        if (CurrentFreezeTime < FreezeTime) return;
        CurrentFreezeTime = FreezeTime;
        SetReady(true);
    }
}

void GameCharacterSkill::SetReady(bool ready) {
    IsReady = ready;
    ChangeState(ready ? CharacterSkillState::Ready : CharacterSkillState::NotReady);
}

void GameCharacterSkill::ChangeState(CharacterSkillState newState) {
    if (newState == CurrentState) return;
    // Listeners of OnSkillFinished still read Using in CurrentState, because StartState assigns
    // the new state only afterwards.
    FinishState(CurrentState);
    StartState(newState);
}

void GameCharacterSkill::FinishState(CharacterSkillState state) {
    if (state == CharacterSkillState::Using) OnSkillFinished.Raise(this);
}

void GameCharacterSkill::StartState(CharacterSkillState state) {
    CurrentState = state;
    if (state == CharacterSkillState::Using) {
        OnSkillUsed.Raise(this);
        return;
    }
    if (state != CharacterSkillState::Ready && state != CharacterSkillState::NotReady) return;
    if (ControllerConfig* config = PlayerController ? PlayerController->Config.Get() : nullptr)
        config->AttackConfig.IsSkillAvailable = state == CharacterSkillState::Ready;
}

}  // namespace PlexaRunnerEngine
