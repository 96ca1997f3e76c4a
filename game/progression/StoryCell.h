#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

class StoryController;
class StorySoundController;

// One panel of a story page, paced by its own appearance animation: it finishes when its
// tagged state ends.
class StoryCell : public UIBaseController {
    PLATFORM_TYPE(StoryCell, UIBaseController)

    static platform::Event<StoryCell*> OnCellShowed;
    static platform::Event<StoryCell*> OnCellSkipped;
    static platform::Event<StoryCell*> OnCellFinished;
    static platform::Event<StoryCell*> OnCellHidden;

    static constexpr const char* DEFAULT_CELL_PATH = "Story/Cells/";
    static constexpr const char* DEFAULT_TRIGGER_SHOW = "show";
    static constexpr const char* DEFAULT_TRIGGER_FINISH = "finish";
    static constexpr const char* DEFAULT_TRIGGER_HIDE = "hide";

    platform::Ref<platform::Animator> Animator;
    std::string TriggerShow = DEFAULT_TRIGGER_SHOW;
    std::string TriggerFinish = DEFAULT_TRIGGER_FINISH;
    std::string TriggerHide = DEFAULT_TRIGGER_HIDE;
    platform::Ref<Vorta::StoryController> StoryController;
    bool IsActive = false;
    bool IsFinished = false;
    std::string Id;

    void Init(bool forceLoad) override;
    void InitControllers(bool) override {}
    // A cell that cannot play its animation finishes on the next frame, so its page goes on.
    virtual void Show();
    // Once only.
    virtual void Finish(bool notifyFinish);
    void FinishWithoutAnimation() { Finish(true); }
    // Without an animator the cell is switched off instead.
    virtual void Hide();
    // Finishes without telling the page, which moves on by itself.
    virtual void Skip(bool notifySkip);
    // Called from the cell's animation with a clip's id. They follow the music switch, effects
    // included, and play through the story's sound controller under this cell's category.
    virtual void PlaySound(const std::string& soundId);
    virtual void PlayLocalizedSound(const std::string& soundId);
    virtual void PlayMusic(const std::string& musicId);

    // None for an empty name.
    static std::string GetCellPath(const std::string& name);
    static StoryCell* LoadCell(const std::string& name);

  private:
    // The story's sound controller while the cell may play, else none.
    StorySoundController* Sounds() const;
};

}  // namespace Vorta
