#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/device/DeviceProfile.h"
#include "platform/loop/Event.h"

namespace platform {

class RectTransform;

// An embedded web page over the game. Headless nothing is fetched or drawn: a load finishes
// on the next frame with the status the device profile gives its URL, scripts are recorded,
// and showing or hiding only sets the visible flag. A newer load replaces one in progress.
class WebView : public Behaviour {
    PLATFORM_TYPE(WebView, Behaviour)

    void LoadUrl(const std::string& url);
    // The page's URL becomes `baseUrl`; it always finishes with 200.
    void LoadHtmlString(const std::string& html, const std::string& baseUrl);
    void EvaluateJavaScript(const std::string& script);

    // `completed` runs once the fade is over (at once without a fade).
    void Show(bool fade = false, float duration = 0.f, std::function<void()> completed = {});
    void Hide();
    // Hidden and silent at once; the component goes at the end of the frame.
    void Destroy();

    void HideToolbar(bool animated, bool onTop, bool adjustInset);
    // The page covers this UI rectangle wherever it is laid out; none: the whole screen.
    void UpdateFrame(RectTransform* reference);
    // What the back key does: true (and destroyed) when no listener refused.
    bool RequestClose();

    bool visible() const { return visible_; }
    const std::string& url() const { return url_; }
    const std::string& html() const { return html_; }
    const std::vector<std::string>& scripts() const { return scripts_; }
    bool toolbarShown() const { return toolbarShown_; }
    RectTransform* frameReference() const;

    // The web view, the status code and the error message (empty on success).
    Event<WebView*, int, std::string> OnPageFinished;
    // The web view and the answer, true when it comes in; a listener sets it to refuse.
    Event<WebView*, bool&> OnShouldClose;

  private:
    void StartLoad(WebPageAnswer answer);
    Routine FinishLoad(WebPageAnswer answer);
    Routine Fade(float duration, std::function<void()> completed);

    std::string url_;
    std::string html_;
    std::vector<std::string> scripts_;
    bool visible_ = false;
    bool toolbarShown_ = true;
    Ref<RectTransform> frameReference_;
    RoutineHandle load_;
    RoutineHandle fade_;
};

}  // namespace platform
