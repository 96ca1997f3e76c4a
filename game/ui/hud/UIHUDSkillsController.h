#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace PlexaRunnerEngine {
class GameCharacterSkill;
class PlayerController;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// The special-skill button of the alien in play. Its radial fill follows the skill: it drains
// while the skill acts, refills during the cool-down and is full when the skill is ready (a
// zero skill or freeze time counts as passed). A tap acts only on a ready skill. The human
// forms have no skill pictures, so showing the button for them only plays its "in". Without a
// hero, skill or animator the steps that need them are skipped.
class UIHUDSkillsController : public UIBaseController {
    PLATFORM_TYPE(UIHUDSkillsController, UIBaseController)

  public:
    static constexpr const char* ANIM_TRIGGER_IN = "in";
    static constexpr const char* ANIM_TRIGGER_OUT = "out";

    // The background picture, skill not available.
    platform::Ref<platform::Image> SkillImageOff;
    // The radial picture whose fill shows the skill's availability.
    platform::Ref<platform::Image> SkillImageOn;
    platform::Ref<platform::Sprite> SkillImagePyrokin;
    platform::Ref<platform::Sprite> SkillImagePyrokinOff;
    platform::Ref<platform::Sprite> SkillImageCrystallor;
    platform::Ref<platform::Sprite> SkillImageCrystallorOff;
    platform::Ref<platform::Sprite> SkillImageQuadrox;
    platform::Ref<platform::Sprite> SkillImageQuadroxOff;
    platform::Ref<platform::Sprite> SkillImageDashrex;
    platform::Ref<platform::Sprite> SkillImageDashrexOff;
    platform::Ref<platform::Sprite> SkillImageRollosaur;
    platform::Ref<platform::Sprite> SkillImageRollosaurOff;
    platform::Ref<platform::Sprite> SkillImageAquaryx;
    platform::Ref<platform::Sprite> SkillImageAquaryxOff;
    platform::Ref<platform::Sprite> SkillImageMechlin;
    platform::Ref<platform::Sprite> SkillImageMechlinOff;
    platform::Ref<platform::Sprite> SkillImageMicronis;
    platform::Ref<platform::Sprite> SkillImageMicronisOff;
    platform::Ref<platform::Sprite> SkillImageThornak;
    platform::Ref<platform::Sprite> SkillImageThornakOff;
    platform::Ref<platform::Sprite> SkillImageBuzzmire;
    platform::Ref<platform::Sprite> SkillImageBuzzmireOff;
    // The first animator of the button's hierarchy.
    platform::Ref<platform::Animator> Animator;
    // The fill value, 0 to 1.
    float CurrentRechargeTime = 0.f;
    // The fill follows the skill.
    bool IsActive = false;
    std::string ActualAlien;
    platform::Ref<PlexaRunnerEngine::PlayerController> PlayerController;
    // The fill runs only while this is false.
    bool IsCharged = false;
    platform::Ref<PlexaRunnerEngine::GameCharacterSkill> Skill;

    void Init(bool forceLoad) override;
    void InitControllers(bool /*forceLoad*/) override {}
    void BindEvents() override;
    void UnBindEvents() override;
    void LateUpdate() override;
    virtual void UpdateAction(float deltaTime);
    virtual void HandleOnSkillUsed(PlexaRunnerEngine::GameCharacterSkill* skill);
    // Only the ten aliens' ids change the pictures.
    void ChangeSkillImage(const std::string& alienId);
    void UpdateFillImage();
    // The button's tap.
    void StartSkill();
    void Show();
    void Hide();
    void ShowContainer(bool show);
    void DisableContainer();

  private:
    // The fill the skill's state gives.
    float SkillFill() const;
};

}  // namespace Vorta
