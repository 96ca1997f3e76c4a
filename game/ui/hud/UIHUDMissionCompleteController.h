#pragma once

#include <string>
#include <vector>

#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/MissionTypeData.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

class UIMissionController;

// The HUD's notice list: shows, by id, the toast its record names, placed under the container
// and started; toasts are not queued. While enabled, each life the run's coins earn shows
// "ExtraLife". A record whose template is the toast its kind asks for places a copy (an
// achievement copy takes the record's id); any other record places the template object itself,
// once, and only when that is a live object of the HUD: a shared loaded template is never
// parented, shown or destroyed, so such a record shows nothing. An empty or unknown id, or a
// record without a template, shows nothing.
class UIHUDMissionCompleteController : public UIBaseController {
    PLATFORM_TYPE(UIHUDMissionCompleteController, UIBaseController)

  public:
    static constexpr const char* EXTRA_LIFE_MISSION_ID = "ExtraLife";

    std::vector<MissionTypeData> MissionList;
    platform::Ref<platform::RectTransform> MissionsContainer;
    // Every toast placed, those since destroyed included (they read empty).
    std::vector<platform::Ref<UIMissionController>> UIMissions;

    virtual void ShowMissionComplete(const std::string& missionId);
    // The first record of the id; none when there is none.
    virtual const MissionTypeData* GetMissionById(const std::string& missionId);
    // Under the container (when set) at scale one, active, started.
    virtual void AddMission(UIMissionController* mission);
    void InitControllers(bool /*forceLoad*/) override {}
    void BindEvents() override;
    void UnBindEvents() override;
    void VortaScoreManager_OnLifeRewarded();

  private:
    // The toast the record places, or none.
    UIMissionController* ToastFor(const MissionTypeData& mission);
    bool WasPlaced(const UIMissionController* mission) const;
};

}  // namespace Vorta
