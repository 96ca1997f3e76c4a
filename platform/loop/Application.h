#pragma once

#include <string>

namespace platform {

// Application-wide facts and requests: frame rate, quitting, the persistent data folder.
class Application {
  public:
    // Frames per second before the game sets its own.
    static constexpr int kDefaultFrameRate = 30;

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // The frame rate the loop actually steps at (the default when none is set).
    static int EffectiveFrameRate();

    static bool isPlaying();
    static bool isQuitting();
    static bool isPaused();
    static bool isFocused();
    // Asks the loop to stop after the current frame.
    static void Quit();
    static bool QuitRequested();

    static const std::string& persistentDataPath();
    static const std::string& platform();
    static const std::string& version();
    // Running inside the editor: never in the game or in `vorta`, which leave it off; tests
    // switch it on. A new engine starts outside the editor.
    static bool isEditor();
    static void SetEditor(bool editor);

    // Driven by the engine only.
    static void Reset(std::string persistentDataPath);
    static void SetQuitting();
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
};

}  // namespace platform
