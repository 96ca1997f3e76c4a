#pragma once

#include <memory>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vorta {

class PlayerShiftcoreData;
class ShiftcoreLevelData;
class UILevelCompleteExperienceElementController;

// The wrist device's portrait: level, experience bar and level-up mark, and the free level-up
// the experience screen offers. Its panel hands it the records. Without a current level record
// the widgets stay as they are; without a player record the device counts as holding 1000
// experience. The device is ready only below its highest level. A gain below the highest level
// also plays the gain pop-in, when it has one, over the portrait.
class UIShiftcoreAvatar : public UIBaseController {
    PLATFORM_TYPE(UIShiftcoreAvatar, UIBaseController)

  public:
    platform::Ref<platform::Image> Background;
    platform::Ref<platform::Text> Level;
    platform::Ref<platform::Image> ExperienceBar;
    platform::Ref<platform::Image> LastExperienceBar;
    platform::Ref<platform::Image> LevelUpImage;
    std::shared_ptr<ShiftcoreLevelData> ShiftcoreLeveData;
    std::shared_ptr<PlayerShiftcoreData> PlayerShiftcoreLevelData;
    // Bars per second.
    float FillSpeed = 0.2f;
    bool StartToFill = false;
    float StartFill = 0.f;
    float EndFill = 0.f;
    bool IsReadyToUpgrade = false;
    platform::Ref<UILevelCompleteExperienceElementController> ExperienceController;
    float nextExp = 0.f;

    void InitControllers(bool forceLoad) override;
    void Update() override;
    virtual void InitShiftcoreData();
    virtual void FillExperienceShiftcoreBar(float finalExp);
    virtual void CheckExperienceCompleted(float offset);
    void SetExperience(float offset);
    // To the next level with no experience, saved; at the highest level nothing changes.
    void UpgradeShiftcore(bool showPopup);
    void ShowShiftcoreUpgraded();
    // The gain pop-in moved over the portrait and started with the gain.
    void ShowExperienceComplete();

  private:
    float Exp() const;
    float Need() const;
    // The device's number of levels, -1 without a table.
    static int Levels();
    bool IsReady() const;
};

}  // namespace Vorta
