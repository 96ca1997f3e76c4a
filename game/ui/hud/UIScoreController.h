#pragma once

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/UIScoreMultiplierController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

// The run's score as its score manager writes it (whole, negatives as "0"), written only when
// it changes. The count-down lowers the shown score to "0" at fillBarTime x 100 points a
// second and then stops. Without a score manager the score reads 0.
class UIScoreController : public UIBaseController {
    PLATFORM_TYPE(UIScoreController, UIBaseController)

  public:
    platform::Ref<platform::Text> ScoreText;
    platform::Ref<UIScoreMultiplierController> Multiplier;
    float CurrentValue = -1.f;
    // Taken at Init from the current run, else the scene's first, when not authored.
    platform::Ref<PlexaRunnerEngine::ScoreManager> ScoreManager;
    bool DecreaseScore = false;
    float fillBarTime = 1.f;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void Update() override;
    virtual void UpdateValue();
    virtual void StartToDecreaseScore();
    // The current run's score manager, else the scene's first; none when neither exists.
    static PlexaRunnerEngine::ScoreManager* RunScoreManager();

  private:
    void StepCountDown(float deltaTime);
};

}  // namespace Vorta
