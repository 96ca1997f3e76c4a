/*
 * Holds the parts and effects that the robot's states switch on and off, and places the robot near
 * the camera. CallIn reuses the scene's tagged robot or makes one from a template, and Init starts
 * it in the advance state. States find their robot again through Owning, which reads their
 * BossController and gives null for another boss. BindEvents and UnBindEvents must stay mirror
 * images, since the continue and pause events are static and do not belong to one robot.
 */
#include "game/enemies/VortaBigBotBossController.h"

#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/flow/VortaGameManager.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::VortaBigBotBossController, "Vorta.VortaBigBotBossController") {
    using Vorta::VortaBigBotBossController;
    type.Field("FlyingBotsFX", &VortaBigBotBossController::FlyingBotsFX);
    type.Field("Fire", &VortaBigBotBossController::Fire);
    type.Field("DustParticle", &VortaBigBotBossController::DustParticle);
    type.Field("InteriorModule", &VortaBigBotBossController::InteriorModule);
    type.Field("Mesh", &VortaBigBotBossController::Mesh);
    type.Field("Interior", &VortaBigBotBossController::Interior);
    type.Field("DoorCollider", &VortaBigBotBossController::DoorCollider);
    type.Field("DeadExplosions", &VortaBigBotBossController::DeadExplosions);
    type.Field("DeadSmoke", &VortaBigBotBossController::DeadSmoke);
    type.Field("ADV1_BossBot", &VortaBigBotBossController::ADV1_BossBot);
    type.Field("DebugStopMovement", &VortaBigBotBossController::DebugStopMovement);
}

namespace Vorta {

namespace {

constexpr const char* kBossTag = "Boss";
// Where a called-in robot appears: behind the camera and above where it was.
constexpr float kCallInBehind = 25.f;
constexpr float kCallInHeight = 15.f;

// Shows or hides an effect, starting or stopping it with its children only when needed.
void ShowEffect(platform::ParticleSystem* effect, bool show) {
    if (!effect) return;
    effect->gameObject()->SetActive(show);
    // An effect that is already playing is left alone, so a deadly flight followed by a deadly
    // landing can both ask for the explosions without restarting them.
    if (show && !effect->isPlaying())
        effect->Play(true);
    else if (!show && (effect->isPlaying() || effect->isPaused()))
        effect->Stop(true);
}

}  // namespace

VortaBigBotBossController* VortaBigBotBossController::Owning(const BossEnemyState& state) {
    return dynamic_cast<VortaBigBotBossController*>(state.BossController.Get());
}

VortaBigBotBossController* VortaBigBotBossController::Tagged() {
    platform::GameObject* tagged = platform::GameObject::FindWithTag(kBossTag);
    return tagged ? tagged->GetComponent<VortaBigBotBossController>() : nullptr;
}

VortaBigBotBossController* VortaBigBotBossController::CallIn(const std::string& bossPath,
                                                             bool& created) {
    created = false;
    // An empty path gives no robot even when a tagged one is in the scene, because this test comes
    // before the search.
    if (bossPath.empty()) return nullptr;
    VortaBigBotBossController* robot = Tagged();
    if (!robot) {
        // Also reached when the tagged object is not this kind of robot, as Tagged gives null for
        // it.
        auto* original = platform::Resources::Load<VortaBigBotBossController>(bossPath);
        if (!original) return nullptr;
        robot = platform::Object::Instantiate(original);
        created = true;
    }
    platform::Transform* at = robot->transform();
    const platform::Camera* camera = platform::Camera::main();
    const float cameraZ = camera ? camera->transform()->position().z : 0.f;
    const platform::Vector3 from = at->position();
    // Height is added to the robot's own, while z comes from the camera alone. A robot at (2, 0,
    // 300) with the camera at z 100 goes to (2, 15, 75); without a main camera z becomes -25.
    at->SetPosition({from.x, from.y + kCallInHeight, cameraZ - kCallInBehind});
    return robot;
}

void VortaBigBotBossController::Init() {
    // Goes through the override below, so ADV1_BossBot is shown from the first state on.
    ChangeState(int(BossStateEnum::Advance));
}

void VortaBigBotBossController::BindEvents() {
    VortaBossEnemyController::BindEvents();
    UI_ContinueGameController::OnContinueGame.Subscribe(
        this, &VortaBigBotBossController::HandleOnContinueGame);
    VortaGameManager::OnGamePause.Subscribe(this, &VortaBigBotBossController::PauseState);
}

void VortaBigBotBossController::UnBindEvents() {
    VortaBossEnemyController::UnBindEvents();
    UI_ContinueGameController::OnContinueGame.Unsubscribe(
        this, &VortaBigBotBossController::HandleOnContinueGame);
    VortaGameManager::OnGamePause.Unsubscribe(this, &VortaBigBotBossController::PauseState);
}

void VortaBigBotBossController::ChangeState(int newStateId) {
    // Brings back what HandleOnContinueGame may have hidden, before the base class changes the
    // state.
    if (ADV1_BossBot) ADV1_BossBot->SetActive(true);
    VortaBossEnemyController::ChangeState(newStateId);
}

void VortaBigBotBossController::EnableThrustFX(bool enable) {
    if (Fire) Fire->SetActive(enable);
}

void VortaBigBotBossController::ShowDeadExplosions(bool show) {
    ShowEffect(DeadExplosions.Get(), show);
}

void VortaBigBotBossController::ShowDeadSmoke(bool show) {
    ShowEffect(DeadSmoke.Get(), show);
}

void VortaBigBotBossController::HandleOnContinueGame() {
    if (!CanGetHurt && ADV1_BossBot) ADV1_BossBot->SetActive(false);
}

void VortaBigBotBossController::PauseState(bool pause) {
    if (!FlyingBotsFX) return;
    // On resume the object is switched on before Play, because the pause left it inactive.
    FlyingBotsFX->gameObject()->SetActive(!pause);
    if (!pause) FlyingBotsFX->Play();
}

}  // namespace Vorta
