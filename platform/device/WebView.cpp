/*
 * Imitates a web page with two routines: load_ raises OnPageFinished a frame after a load, and
 * fade_ delays the callback of Show. Starting either one stops its predecessor, so a replaced load
 * or fade never reports. RequestClose lets listeners refuse before it calls Destroy, which ends
 * both.
 */
#include "platform/device/WebView.h"

#include "platform/core/TypeBuilder.h"
#include "platform/device/DeviceSystem.h"
#include "platform/ui/RectTransform.h"

PLATFORM_REGISTER(platform::WebView, "WebView") {}

namespace platform {
namespace {

WebPageAnswer AnswerFor(const std::string& url) {
    const auto& pages = DeviceSystem::Profile().webPages;
    // The fragment is cut off before the lookup, so "page#top" finds the entry for "page". Without
    // a '#', find gives npos and substr keeps the whole URL.
    auto it = pages.find(url.substr(0, url.find('#')));
    return it == pages.end() ? WebPageAnswer{} : it->second;
}

}  // namespace

void WebView::LoadUrl(const std::string& url) {
    url_ = url;
    html_.clear();
    StartLoad(AnswerFor(url));
}

void WebView::LoadHtmlString(const std::string& html, const std::string& baseUrl) {
    url_ = baseUrl;
    html_ = html;
    StartLoad(WebPageAnswer{});
}

void WebView::EvaluateJavaScript(const std::string& script) {
    scripts_.push_back(script);
}

void WebView::StartLoad(WebPageAnswer answer) {
    StopRoutine(load_);
    load_ = StartRoutine(FinishLoad(std::move(answer)));
}

Routine WebView::FinishLoad(WebPageAnswer answer) {
    // The wait lets a caller subscribe to OnPageFinished after it has started the load.
    co_await NextFrame{};
    OnPageFinished.Raise(this, answer.statusCode, answer.errorMessage);
}

void WebView::Show(bool fade, float duration, std::function<void()> completed) {
    visible_ = true;
    // A fade cut short here or in Hide drops its callback uncalled.
    StopRoutine(fade_);
    if (fade)
        fade_ = StartRoutine(Fade(duration, std::move(completed)));
    else if (completed)
        completed();
}

Routine WebView::Fade(float duration, std::function<void()> completed) {
    co_await WaitForSeconds{duration};
    if (completed) completed();
}

void WebView::Hide() {
    visible_ = false;
    StopRoutine(fade_);
}

void WebView::HideToolbar(bool, bool, bool) {
    toolbarShown_ = false;
}

void WebView::UpdateFrame(RectTransform* reference) {
    frameReference_ = reference;
}

RectTransform* WebView::frameReference() const {
    return frameReference_.Get();
}

bool WebView::RequestClose() {
    bool answer = true;
    // Listeners share this one variable by reference; with none, it stays true and the view
    // closes.
    OnShouldClose.Raise(this, answer);
    if (answer) Destroy();
    return answer;
}

void WebView::Destroy() {
    Hide();
    // Routines stop now because the component itself lives on until the end of the frame.
    StopAllRoutines();
    Object::Destroy(this);
}

}  // namespace platform
