// Built only with the windowed backend; a headless-only `vorta` has no use for it.
#if VORTA_WINDOW
#include "app/WindowRun.h"

#include <SDL.h>

#include <cmath>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "platform/input/TouchStroke.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"
#include "platform/window/FrameRenderer.h"
#include "platform/window/PngFile.h"
#include "platform/window/Window.h"
#include "platform/window/WindowInput.h"

namespace vorta_app {
namespace {

// The frame just played has reached `time`: as script events are, a screenshot is taken with
// the first frame at or after its time.
bool Reached(double time) {
    return time <= platform::Time::unscaledTime() + 1e-9;
}

// The frame about to start reaches `time`: an injected touch is delivered with it.
bool DueInNextFrame(double time) {
    return time <= platform::Time::unscaledTime() +
                       1.0 / platform::Application::EffectiveFrameRate() + 1e-9;
}

}  // namespace

std::unique_ptr<WindowRun> WindowRun::Open(const RunOptions& options, std::string& error) {
    auto window = platform::Window::Open("Vorta", options.windowWidth, options.windowHeight, error);
    if (!window) return nullptr;
    std::unique_ptr<platform::FrameRenderer> renderer;
    try {
        renderer = std::make_unique<platform::FrameRenderer>();
    } catch (const std::runtime_error& e) {
        error = e.what();
        return nullptr;
    }
    return std::unique_ptr<WindowRun>(
        new WindowRun(options, std::move(window), std::move(renderer)));
}

WindowRun::WindowRun(const RunOptions& options, std::unique_ptr<platform::Window> window,
                     std::unique_ptr<platform::FrameRenderer> renderer)
    : options_(options),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      input_(std::make_unique<platform::WindowInput>()) {}

WindowRun::~WindowRun() = default;

bool WindowRun::Take(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptEvent::Kind::Drag:
            QueueDrag(event);
            return true;
        case ScriptEvent::Kind::Close:
            pending_.emplace(platform::Time::unscaledTime(), Pending{Pending::Kind::Close, {}});
            return true;
        default:
            return false;
    }
}

// The mouse makes the stroke a scripted touch drag makes: the same points at the same times.
void WindowRun::QueueDrag(const ScriptEvent& event) {
    const platform::Vector2 from(event.x, event.y), to(event.toX, event.toY);
    const double start = platform::Time::unscaledTime();
    const int frames = platform::TouchStroke::Frames();
    pending_.emplace(start, Pending{Pending::Kind::Press, from});
    for (int i = 1; i < frames; ++i)
        pending_.emplace(start + platform::TouchStroke::Step() * i,
                         Pending{Pending::Kind::Move,
                                 platform::LerpUnclamped(from, to, float(i) / float(frames))});
    pending_.emplace(start + platform::TouchStroke::Step() * frames,
                     Pending{Pending::Kind::Release, to});
}

void WindowRun::BeginFrame() {
    PushDueEvent();
    Pump();
}

// One a frame, as the finger they become takes them: delivered with the frame a touch injected
// at their time would be.
void WindowRun::PushDueEvent() {
    if (pending_.empty() || !DueInNextFrame(pending_.begin()->first)) return;
    const Pending due = pending_.begin()->second;
    pending_.erase(pending_.begin());
    SDL_Event event{};
    if (due.kind == Pending::Kind::Close) {
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
        return;
    }
    const platform::Vector2 at = platform::WindowInput::ToWindow(due.screenPoint, window_->size());
    const int x = int(std::lround(at.x)), y = int(std::lround(at.y));
    if (due.kind == Pending::Kind::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        const bool press = due.kind == Pending::Kind::Press;
        event.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = press ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void WindowRun::Pump() {
    const platform::Vector2 size = window_->size();
    for (SDL_Event event; SDL_PollEvent(&event);) input_->Handle(event, size);
    input_->EndOfEvents();
}

void WindowRun::EndFrame() {
    int width = 0, height = 0;
    window_->PixelSize(width, height);
    renderer_->Draw(width, height);
    if (!screenshotTaken_ && !options_.screenshot.empty() && options_.screenshotAt &&
        Reached(*options_.screenshotAt))
        TakeScreenshot();
    window_->Swap();
    if (!options_.fixedStep) Pace();
}

void WindowRun::Finish() {
    if (options_.screenshot.empty() || screenshotTaken_) return;
    // A swapped back buffer holds nothing defined: the last frame is drawn again.
    int width = 0, height = 0;
    window_->PixelSize(width, height);
    renderer_->Draw(width, height);
    TakeScreenshot();
}

// A failed write costs the picture, not the run.
void WindowRun::TakeScreenshot() {
    screenshotTaken_ = true;
    std::string error;
    if (!platform::PngFile::Write(options_.screenshot, window_->ReadPixels(), error))
        std::cerr << "vorta: --screenshot: " << error << "\n";
}

// Sleeps to the next frame's wall time. A run that falls more than a frame behind (a slow
// frame, a dragged window) starts afresh from now instead of rushing to catch up.
void WindowRun::Pace() {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / platform::Application::EffectiveFrameRate()));
    const auto now = Clock::now();
    if (nextFrame_ == Clock::time_point{}) nextFrame_ = now;
    nextFrame_ += frame;
    if (nextFrame_ > now)
        std::this_thread::sleep_until(nextFrame_);
    else if (now - nextFrame_ > frame)
        nextFrame_ = now;
}

}  // namespace vorta_app
#endif
