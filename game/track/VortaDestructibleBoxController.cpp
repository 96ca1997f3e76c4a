/*
 * Carries a box from its throw or first hit to its removal. ThrowObject sets up a flight that
 * Update steps frame by frame, and the end of that flight goes through GetHurt, the same path as a
 * hit from outside. GetHurt plays the effects, pays the score, hides the box and leaves coin
 * spawning and the final removal to delayed calls made by method name. Meanwhile the box listens
 * to the static continue event, which it has to leave before it is gone.
 */
#include "game/track/VortaDestructibleBoxController.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaGameManager.h"
#include "game/track/VortaCoin.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"

PLATFORM_REGISTER(Vorta::VortaDestructibleBoxController, "Vorta.VortaDestructibleBoxController") {
    using Vorta::VortaDestructibleBoxController;
    type.Field("Animator", &VortaDestructibleBoxController::Animator);
    type.Field("BoxMesh", &VortaDestructibleBoxController::BoxMesh);
    type.Field("Coin", &VortaDestructibleBoxController::Coin);
    type.Field("DestroyDelay", &VortaDestructibleBoxController::DestroyDelay);
    type.Field("GoBackSpeed", &VortaDestructibleBoxController::GoBackSpeed);
    type.Field("GoBackDistance", &VortaDestructibleBoxController::GoBackDistance);
    type.Field("MoveCurve", &VortaDestructibleBoxController::MoveCurve);
    type.Field("CurveHeight", &VortaDestructibleBoxController::CurveHeight);
    type.Field("EnviromentDetector", &VortaDestructibleBoxController::EnviromentDetector);
    type.Field("CanBeDestroyedWithKade", &VortaDestructibleBoxController::CanBeDestroyedWithKade);
    type.Field("TotalDistance", &VortaDestructibleBoxController::TotalDistance);
    type.Field("CurrentTime", &VortaDestructibleBoxController::CurrentTime);
    type.Field("LastHeight", &VortaDestructibleBoxController::LastHeight);
    type.Field("GoBack", &VortaDestructibleBoxController::GoBack);
    // GetHurt schedules CreateCoins and DestroyBox through these very strings, so renaming either
    // method means changing both places.
    type.Method("CreateCoins", &VortaDestructibleBoxController::CreateCoins);
    type.Method("DestroyBox", &VortaDestructibleBoxController::DestroyBox);
}

namespace Vorta {

namespace {

constexpr int kSpilledCoins = 10;
constexpr float kSpillInterval = 0.1f;

// Walks from the game manager to the hero and gives null as soon as one link is missing, so
// callers have to test the result.
PlexaRunnerEngine::PlayerController* Hero() {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    return players ? players->PlayerController() : nullptr;
}

}  // namespace

void VortaDestructibleBoxController::Awake() {
    DestructibleObject::Awake();
    UI_ContinueGameController::OnContinueGame.Subscribe(
        this, &VortaDestructibleBoxController::HandleOnContinueGame);
}

// The event is static and can outlive the box, so the object and method given here must match the
// pair that Awake subscribed. DestroyBox and OnDestroy both come through here, so one box may
// unsubscribe twice.
void VortaDestructibleBoxController::UnbindContinue() {
    UI_ContinueGameController::OnContinueGame.Unsubscribe(
        this, &VortaDestructibleBoxController::HandleOnContinueGame);
}

void VortaDestructibleBoxController::HandleOnContinueGame() {
    for (auto* box : gameObject()->GetComponents<platform::BoxCollider>()) box->SetEnabled(true);
}

// Both parameters are ignored: one hit of whatever strength breaks the box.
void VortaDestructibleBoxController::GetHurt(int /*attack*/, bool /*applyPushIfPossible*/) {
    if (broken_) return;
    broken_ = true;
    if (Animator) Animator->SetTrigger(TRIGGER_BREAK_BOX);
    if (DestructionParticle) {
        DestructionParticle->gameObject()->SetActive(true);
        // Hung under the hero, the effect does not depend on the box, which DestroyBox removes
        // after DestroyDelay.
        if (PlexaRunnerEngine::PlayerController* hero = Hero())
            DestructionParticle->transform()->SetParent(hero->transform());
        DestructionParticle->Play(true);
    }
    VortaGameManager* game = VortaGameManager::Instance();
    if (auto* sound = game ? game->SoundManager() : nullptr; sound && DestructionSFX)
        sound->PlaySound(DestructionSFX.Get());
    for (int i = 0; i < kSpilledCoins; ++i) Invoke("CreateCoins", float(i) * kSpillInterval);
    // The box's coins count at once, whatever the spilled coins do.
    if (auto* score = game ? game->ScoreManager() : nullptr)
        score->CollectCoins(COINS_FOR_DESTROY, 1.f);
    // The box vanishes now, but its object lives on until DestroyBox because the delayed calls run
    // on it.
    DisableBox();
    Invoke("DestroyBox", DestroyDelay);
}

void VortaDestructibleBoxController::Update() {
    if (!GoBack) return;
    const float dt = platform::Time::deltaTime();
    CurrentTime += dt;
    GoBackDistance += dt * GoBackSpeed;
    // The curve is read at half the elapsed seconds, so its stretch from 0 to 1 takes two seconds.
    // At a speed of 100, a throw over 60 units ends after about 0.6 s, near 0.3 on the curve.
    const float height = MoveCurve.Evaluate(CurrentTime * 0.5f) * CurveHeight;
    // The frame that reaches the distance breaks the box where it stands, without a last step.
    if (GoBackDistance >= TotalDistance) {
        GoBack = false;
        GetHurt(1, true);
    } else {
        // Translate takes a step, not a position, so the height passed is the change since the
        // last frame: heights of 0, 1.5 and 2 give steps of 1.5 and 0.5.
        transform()->Translate({0.f, height - LastHeight, dt * GoBackSpeed},
                               platform::Space::World);
    }
    LastHeight = height;
}

void VortaDestructibleBoxController::ThrowObject(platform::Vector3 position) {
    // The distance is measured along z alone: a target at z 150 with the box at 90 gives 60.
    if (position != platform::Vector3{0.f}) TotalDistance = position.z - transform()->position().z;
    if (auto* box = gameObject()->GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    if (EnviromentDetector) EnviromentDetector->SetActive(true);
    GoBack = true;
}

void VortaDestructibleBoxController::DisableBox() {
    if (BoxMesh) BoxMesh->SetActive(false);
    for (auto* box : gameObject()->GetComponents<platform::BoxCollider>()) box->SetEnabled(false);
}

void VortaDestructibleBoxController::DestroyBox() {
    UnbindContinue();
    platform::Object::Destroy(gameObject());
}

void VortaDestructibleBoxController::CreateCoins() {
    if (!Coin) return;
    const platform::Vector3 box = transform()->position();
    platform::GameObject* coin = platform::Object::Instantiate(Coin.Get());
    // For a box at x 2 and y 1 the coin starts at x 2 to 5 and y 0.8 to 4, in the box's own z
    // plane.
    coin->transform()->SetPosition({platform::Random::Range(box.x, box.x + 3.f),
                                    platform::Random::Range(box.y - 0.2f, box.y + 3.f), box.z});
    coin->SetActive(true);
    PlexaRunnerEngine::PlayerController* hero = Hero();
    if (auto* flying = coin->GetComponent<VortaCoin>(); flying && hero)
        flying->MoveToPosition(hero->transform());
}

}  // namespace Vorta
