/*
 * Keeps the application's facts in one process-wide state that its accessors read and write.
 * Quitting takes two steps: Quit only leaves a request for the loop's owner to read, while the
 * quitting flag is set later, when the engine raises the quit message. Each new engine calls
 * Reset.
 */
#include "platform/loop/Application.h"

namespace platform {
namespace {

struct AppState {
    // Any value not above zero means that no rate is set.
    int targetFrameRate = -1;
    bool quitRequested = false;
    bool quitting = false;
    bool paused = false;
    bool focused = true;
    bool editor = false;
    std::string persistentDataPath;
};

AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
int Application::EffectiveFrameRate() {
    int rate = State().targetFrameRate;
    // Engine::Step divides 1.0 by this result, so it must stay above zero: -1 and 0 both give 30,
    // while 60 stays 60.
    return rate > 0 ? rate : kDefaultFrameRate;
}

bool Application::isPlaying() {
    return true;
}
bool Application::isQuitting() {
    return State().quitting;
}
bool Application::isPaused() {
    return State().paused;
}
bool Application::isFocused() {
    return State().focused;
}
void Application::Quit() {
    State().quitRequested = true;
}
bool Application::QuitRequested() {
    return State().quitRequested;
}

// The reference follows the live state: after the next Reset it reads the new engine's folder, so
// copy the string to keep the old one.
const std::string& Application::persistentDataPath() {
    return State().persistentDataPath;
}
const std::string& Application::platform() {
    static const std::string name = "Android";
    return name;
}
const std::string& Application::version() {
    static const std::string v = "1.0";
    return v;
}

bool Application::isEditor() {
    return State().editor;
}
void Application::SetEditor(bool editor) {
    State().editor = editor;
}

void Application::Reset(std::string persistentDataPath) {
    // The whole state is replaced, so a frame rate or quit request set before an engine is
    // constructed doesn't carry over into it.
    State() = AppState{};
    State().persistentDataPath = std::move(persistentDataPath);
}
void Application::SetQuitting() {
    State().quitting = true;
}
void Application::SetPaused(bool paused) {
    State().paused = paused;
}
void Application::SetFocused(bool focused) {
    State().focused = focused;
}

}  // namespace platform
