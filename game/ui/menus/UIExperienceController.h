#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/ui/base/UIBaseController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Vorta {

class UIExperienceElement;

// The score-to-experience widget of the experience screen. Each forced Init credits the run:
// every team alien and the hero (whose credit goes to the wrist device) gets its run score as
// experience, saved, and the player one hard coin per 100 points of the run's score (at least
// one for any positive score); a row per credited character shows its gain. Then, once FillBar
// is called, the bar drains 0.2 s per 100 points while the counter climbs, and at its end
// OnExperienceAdded carries the points counted (0 at once for a run without score). Rows beyond
// the list, a missing label, bar, clip or manager are skipped; an id without a score counts 0.
// Without a bar no hard coins are granted.
class UIExperienceController : public UIBaseController {
    PLATFORM_TYPE(UIExperienceController, UIBaseController)

  public:
    static constexpr int EXP_X_HARDCOINS = 100;
    static constexpr int EXP_X_SCORE = 100;
    static constexpr int EXP_X_SCORE_ALIEN = 1;
    static constexpr int MIN_EXPERIENCE_AMOUNT_FOR_FINISH_LEVEL = 100;
    // The hero's human form: its credit goes to the wrist device.
    static constexpr const char* HERO_ID = "Vorta";

    static platform::Event<float> OnExperienceAdded;

    std::vector<platform::Ref<UIExperienceElement>> ExperienceElements;
    platform::Ref<platform::RectTransform> ExperienceElementsParent;
    platform::Ref<platform::Text> Result;
    platform::Ref<platform::Image> ExperienceBar;
    platform::Ref<platform::AudioClip> ExperienceAudio;
    // Hard coins granted.
    int ExpToAdd = 0;
    // Points counted so far.
    float TotalExperience = 0.f;
    // The bar is draining.
    bool AddExperience = false;
    // Run score by character id: the team in its order, then the hero.
    std::vector<std::pair<std::string, float>> Experience;
    // Points still to count.
    float FinalScore = 0.f;
    // Drain speed in fill per second.
    float fillBarTime = 1.f;
    float timePerPoint = 0.2f;
    float fillAmountPerPoint = 1.f;
    // The fill at which the next point is counted.
    float nextAmountToAddPoint = 0.f;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void Update() override;
    virtual void FillBar();
    virtual void ApplyExperience();
    // Hundreds of points, truncated; at least 1 for any positive score, 0 for none.
    virtual int GetExperienceByScore(float score);
    // Whole points; at least 1 for any positive score, 0 for none.
    virtual int GetAlienExperienceByScore(float score);
    // As the alien's, but no score at all shows 100.
    virtual int GetShiftcoreExperienceByScore(float score);

  private:
    void LoadExperience();
    void FillRows();
    void StepDrain(float deltaTime);
    static float RunScore();

    // The bar's fill, kept without a bar too.
    float fill_ = 1.f;
};

}  // namespace Vorta
