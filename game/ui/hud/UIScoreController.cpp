/*
 * Writes the score text along two paths that share CurrentValue. UpdateValue compares it with the
 * score manager's score and writes on a difference; once StartToDecreaseScore has been called,
 * Update lowers it frame by frame through StepCountDown.
 */
#include "game/ui/hud/UIScoreController.h"

#include <cstdint>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/text/NumberFormat.h"

PLATFORM_REGISTER(Vorta::UIScoreController, "Vorta.UIScoreController") {
    type.Field("ScoreText", &Vorta::UIScoreController::ScoreText);
    type.Field("Multiplier", &Vorta::UIScoreController::Multiplier);
    type.Field("ScoreManager", &Vorta::UIScoreController::ScoreManager);
    type.Field("fillBarTime", &Vorta::UIScoreController::fillBarTime);
}

namespace Vorta {

PlexaRunnerEngine::ScoreManager* UIScoreController::RunScoreManager() {
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    if (auto* manager = game ? game->ScoreManager() : nullptr) return manager;
    return platform::World::Current().FindObjectOfType<PlexaRunnerEngine::ScoreManager>();
}

void UIScoreController::Init(bool forceLoad) {
    if (!ScoreManager) ScoreManager = RunScoreManager();
    // -1 differs from a score of 0, so the first UpdateValue writes the text even at the start of
    // a run.
    CurrentValue = -1.f;
    UpdateValue();
    UIBaseController::Init(forceLoad);
}

void UIScoreController::InitControllers(bool /*forceLoad*/) {
    UpdateValue();
}

void UIScoreController::Update() {
    if (DecreaseScore) StepCountDown(platform::Time::deltaTime());
}

// During a count-down CurrentValue has moved away from the manager's score, so a call here writes
// the full score again.
void UIScoreController::UpdateValue() {
    const float score = ScoreManager ? ScoreManager->Score() : 0.f;
    if (!ScoreText || score == CurrentValue) return;
    CurrentValue = score;
    ScoreText->SetText(ScoreManager ? ScoreManager->GetUIScore() : "0");
}

void UIScoreController::StartToDecreaseScore() {
    DecreaseScore = true;
}

void UIScoreController::StepCountDown(float deltaTime) {
    // The step that goes below zero already shows "0"; the next one lands here and ends the
    // count-down.
    if (CurrentValue <= 0.f) {
        DecreaseScore = false;
        if (ScoreText) ScoreText->SetText("0");
        return;
    }
    // With fillBarTime at 1, a frame of 0.02 s takes off 2 points, so 500 points last about 5
    // seconds. A larger fillBarTime counts faster.
    CurrentValue -= fillBarTime * 100.f * deltaTime;
    if (!ScoreText) return;
    ScoreText->SetText(CurrentValue >= 0.f
                           ? platform::NumberFormat::Format(static_cast<std::int64_t>(CurrentValue))
                           : std::string("0"));
}

}  // namespace Vorta
