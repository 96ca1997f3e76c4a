#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/progression/ArchievementType.h"
#include "game/progression/ArchievementsData.h"
#include "platform/core/Behaviour.h"
#include "platform/loop/Event.h"

namespace Vorta {

// Base of the achievement trackers: turns what a tracker hears into progress, a float
// preference under the achievement's id that only grows and stops exactly at the amount.
// Completion is raised once, by the credit that reaches the amount. Credits for ids the
// catalogue lacks, for completed achievements and for those of amount 0 or less do nothing.
// The base listens to the two profile events; a tracker with events of its own listens to
// those instead.
class ArchievementController : public platform::Behaviour {
    PLATFORM_TYPE(ArchievementController, platform::Behaviour)

  public:
    using Records = std::vector<std::shared_ptr<ArchievementsData>>;

    // The completed achievement's id.
    static platform::Event<std::string> OnArchievementCompleted;

    void OnEnable() override;
    void OnDisable() override;
    virtual void BindEvents();
    virtual void UnBindEvents();
    virtual void Init() {}
    virtual void UpdateArchievementProgresion(const std::string& id, float amount);
    // 0 when nothing is stored.
    virtual float GetArchievementProgresion(const std::string& id);
    virtual void RemoveArchievementProgression(const std::string& id);
    // Clamps a progress that reached the amount and raises the completion.
    virtual void CheckIfArchievementCompleted(const std::string& id);
    virtual void VortaPlayerManager_OnLevelCompleted(const std::string& /*levelId*/) {}
    virtual void VortaPlayerManager_OnLivesLost(int /*lives*/) {}

  protected:
    // The catalogue's records of one type, in catalogue order; none without a manager.
    static Records RecordsOfType(ArchievementType type);
    void CreditEach(const Records& records, float amount);
    void CreditType(ArchievementType type, float amount);
};

}  // namespace Vorta
