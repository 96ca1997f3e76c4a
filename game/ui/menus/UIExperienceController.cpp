/*
 * Turns the run's scores into experience, grants it, and plays a bar that drains while a counter
 * climbs. Init collects a score for each alien and the hero, passes the experience to their
 * managers and fills the rows, then works out the bar's figures. FillBar only arms the animation;
 * Update drives StepDrain each frame until it raises OnExperienceAdded. The animation grants
 * nothing itself: it works on fill_, FinalScore, TotalExperience and nextAmountToAddPoint, which
 * Init must have set.
 */
#include "game/ui/menus/UIExperienceController.h"

#include <algorithm>
#include <cmath>

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "game/aliens/CharacterAvatarData.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/ui/menus/UIExperienceElement.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIExperienceController, "Vorta.UIExperienceController") {
    using Vorta::UIExperienceController;
    type.Field("ExperienceElements", &UIExperienceController::ExperienceElements);
    type.Field("ExperienceElementsParent", &UIExperienceController::ExperienceElementsParent);
    type.Field("Result", &UIExperienceController::Result);
    type.Field("ExperienceBar", &UIExperienceController::ExperienceBar);
    type.Field("ExperienceAudio", &UIExperienceController::ExperienceAudio);
    type.Field("fillBarTime", &UIExperienceController::fillBarTime);
    type.Field("timePerPoint", &UIExperienceController::timePerPoint);
}

namespace Vorta {

// Static, so one set of listeners serves every instance; it carries the total the counter reached.
platform::Event<float> UIExperienceController::OnExperienceAdded;

namespace {

// Whole points of a score, with any positive score worth at least one.
int AtLeastOne(float points) {
    if (points >= 1.f) return static_cast<int>(points);
    return points > 0.f ? 1 : 0;
}

}  // namespace

float UIExperienceController::RunScore() {
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::ScoreManager* score = game ? game->ScoreManager() : nullptr;
    return score ? score->Score() : 0.f;
}

int UIExperienceController::GetExperienceByScore(float score) {
    return AtLeastOne(score / EXP_X_SCORE);
}

int UIExperienceController::GetAlienExperienceByScore(float score) {
    return AtLeastOne(score / EXP_X_SCORE_ALIEN);
}

int UIExperienceController::GetShiftcoreExperienceByScore(float score) {
    // Takes the score undivided, unlike the two methods above, and gives the fixed minimum for a
    // score of zero or less.
    return score <= 0.f ? MIN_EXPERIENCE_AMOUNT_FOR_FINISH_LEVEL : AtLeastOne(score);
}

void UIExperienceController::Init(bool forceLoad) {
    // ApplyExperience adds to the managers each time it runs, so a repeated unforced Init must
    // stop before it.
    if (IsInitialized() && !forceLoad) return;
    // LoadExperience comes first because the two calls after it read the list it builds.
    LoadExperience();
    ApplyExperience();
    FillRows();
    TotalExperience = 0.f;
    UIBaseController::Init(forceLoad);
    fill_ = 1.f;
    if (ExperienceBar) ExperienceBar->SetFillAmount(fill_);
    FinalScore = RunScore() / EXP_X_SCORE;
    // Guards both divisions. With FinalScore 2.5 and timePerPoint 0.1, a point takes 0.4 of the
    // bar and fillBarTime becomes 4, a rate per second and not a duration: the full bar would
    // drain in 0.25 s.
    if (FinalScore > 0.f) {
        fillAmountPerPoint = 1.f / FinalScore;
        fillBarTime = 1.f / (timePerPoint * FinalScore);
    }
    // The fill level at which the first point is counted, 0.6 in that example; the floor of 0
    // serves scores below one point.
    nextAmountToAddPoint = std::max(1.f - fillAmountPerPoint, 0.f);
}

void UIExperienceController::InitControllers(bool /*forceLoad*/) {
    for (const auto& row : ExperienceElements)
        if (row) row->Init(false);
    if (Result) {
        TotalExperience = 0.f;
        Result->SetText("+0");
    }
    if (!ExperienceBar) return;
    // The score is cut to a whole number first, so a run score of 0.7 gives 0 here and not the 1
    // that any positive score is worth. Without a bar this step is not reached and no coins are
    // added.
    ExpToAdd = GetExperienceByScore(std::trunc(RunScore()));
    auto* game = VortaGameManager::Instance();
    VortaPlayerManager* players = game ? game->VortaPlayerManager() : nullptr;
    if (players && ExpToAdd > 0) players->AddHardCoins(static_cast<float>(ExpToAdd));
}

void UIExperienceController::LoadExperience() {
    Experience.clear();
    auto* game = VortaGameManager::Instance();
    VortaPlayerManager* players = game ? game->VortaPlayerManager() : nullptr;
    ExperienceManager* credits = game ? game->ExperienceManager() : nullptr;
    const auto team = players ? players->GetTeam() : std::nullopt;
    const auto scores =
        credits && team ? credits->GetCharactersScore(*team) : std::map<std::string, float>{};
    // Keeps the team's order, drops repeated ids and leaves out members without a score. The hero
    // is then appended last in every case, with 0 when there is no experience manager, so the list
    // is never empty.
    for (const std::string& id : team.value_or(std::vector<std::string>{})) {
        const bool listed = std::any_of(Experience.begin(), Experience.end(),
                                        [&id](const auto& entry) { return entry.first == id; });
        const auto score = scores.find(id);
        if (!listed && score != scores.end()) Experience.emplace_back(id, score->second);
    }
    Experience.emplace_back(HERO_ID, credits ? credits->GetCharacterScore(HERO_ID) : 0.f);
}

void UIExperienceController::ApplyExperience() {
    auto* game = VortaGameManager::Instance();
    ShiftcoreManager* device = game ? game->ShiftcoreManager() : nullptr;
    VortaCharacterManager* characters = game ? game->VortaCharacterManager() : nullptr;
    for (const auto& [id, score] : Experience) {
        // The hero's score is converted in the same way as an alien's, with EXP_X_SCORE_ALIEN; the
        // row texts use EXP_X_SCORE. Only the receiving manager differs.
        const auto experience = static_cast<float>(GetAlienExperienceByScore(score));
        if (id == HERO_ID) {
            if (device) device->AddExperience(experience);
        } else if (characters) {
            characters->AddExperience(experience, id);
        }
    }
}

void UIExperienceController::FillRows() {
    auto* game = VortaGameManager::Instance();
    CharacterAvatarManager* avatars = game ? game->CharacterAvatarManager() : nullptr;
    // Entry i belongs to row i. A missing row skips its entry without moving the others, and
    // entries or rows beyond the shorter list are left alone.
    for (size_t i = 0; i < Experience.size() && i < ExperienceElements.size(); ++i) {
        UIExperienceElement* row = ExperienceElements[i].Get();
        if (!row) continue;
        const auto& [id, score] = Experience[i];
        row->ElementValueText = "+ " + std::to_string(GetExperienceByScore(score)) + " Experience";
        // The hero has no lookup here, so that row keeps the sprite it already has.
        CharacterAvatarData* pictures =
            avatars && id != HERO_ID ? avatars->GetAvatarsData(id) : nullptr;
        if (pictures) row->ElementValueSprite = pictures->TransformationAvatar.GetSprite();
    }
}

void UIExperienceController::FillBar() {
    AddExperience = true;
}

void UIExperienceController::Update() {
    if (AddExperience) StepDrain(platform::Time::deltaTime());
}

void UIExperienceController::StepDrain(float deltaTime) {
    // Reached on the step after the last point, or on the first step when there was no score.
    // Clearing AddExperience makes the event fire once for each FillBar.
    if (FinalScore <= 0.f) {
        OnExperienceAdded.Raise(TotalExperience);
        fill_ = 0.f;
        if (ExperienceBar) ExperienceBar->SetFillAmount(fill_);
        nextAmountToAddPoint = 0.f;
        AddExperience = false;
        return;
    }
    fill_ -= fillBarTime * deltaTime;
    if (ExperienceBar) ExperienceBar->SetFillAmount(fill_);
    if (ExperienceAudio) PlaySoundEffect(ExperienceAudio.Get());
    // At most one point is counted per step, so after a long frame the remaining points follow one
    // by one in later frames.
    if (fill_ > nextAmountToAddPoint) return;
    TotalExperience += 1.f;
    FinalScore -= 1.f;
    if (Result) Result->SetText("+" + std::to_string(static_cast<int>(TotalExperience)));
    nextAmountToAddPoint -= fillAmountPerPoint;
    // Ends the count even when a fraction of a point remains. From 2.5, the level goes 0.6, 0.2,
    // then below zero after the second point; FinalScore is forced from 0.5 to 0 and the next step
    // finishes with a total of 2.
    if (nextAmountToAddPoint <= 0.f) {
        nextAmountToAddPoint = 0.f;
        FinalScore = 0.f;
    }
}

}  // namespace Vorta
