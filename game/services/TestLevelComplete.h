#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// A tester's level shortcuts, only in a debug build: a quick triple tap opens the debug
// canvas; key E completes the level, key A unlocks every level, keypad 1 the first chapter.
class TestLevelComplete : public platform::Behaviour {
    PLATFORM_TYPE(TestLevelComplete, platform::Behaviour)

  public:
    // A touch shorter than this counts as a tap.
    static constexpr float TAP_TIME = 0.2f;
    static constexpr float CHECK_DELAY = 0.3f;
    static constexpr const char* FIRST_CHAPTER_LAST_LEVEL = "LVL_0029";

    platform::Ref<platform::GameObject> Canvas;
    float touchDuration = 0.f;
    platform::Touch touch1;

    void Update() override;
    // Shows the canvas when the last touch was the third quick tap.
    virtual platform::Routine Check();
    void CompleteLevel();
    void UnlockAllLevels();
    void Quit();

  private:
    void HideCanvas();
    void CheckTouches();
};

}  // namespace Vorta
