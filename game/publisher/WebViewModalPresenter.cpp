/*
 * Shows a legal page in a web view over the game and takes it down again. Both click handlers go
 * through Open, which prepares the view and loads either the online page or the text held by
 * QXPopup. The view is revealed only when OnLoadComplete reports success, and GoToAnchor then
 * moves to the section. The close button and the view's own close request both end in
 * CloseWebView, after which the next Open builds a new view.
 */
#include "game/publisher/WebViewModalPresenter.h"

#include "game/publisher/QXPopup.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/Reachability.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"

PLATFORM_REGISTER(Vorta::WebViewModalPresenter, "Vorta.WebViewModalPresenter") {
    using P = Vorta::WebViewModalPresenter;
    type.Field("_webViewReference", &P::_webViewReference)
        .Field("_closeButton", &P::_closeButton)
        .Field("_headerText", &P::_headerText)
        .Field("_loader", &P::_loader)
        .Method("TermsOfUseClicked", &P::TermsOfUseClicked)
        .Method("PrivacyClicked", &P::PrivacyClicked)
        .Method("OnCloseButtonClicked", &P::OnCloseButtonClicked);
}

namespace Vorta {

void WebViewModalPresenter::TermsOfUseClicked() {
    Open(TERMS_HEADER, QXPopup::TERMS_ANCHOR, true);
}

void WebViewModalPresenter::PrivacyClicked() {
    Open(PRIVACY_HEADER, QXPopup::PRIVACY_ANCHOR, false);
}

void WebViewModalPresenter::Open(const std::string& header, const std::string& anchor, bool terms) {
    if (platform::Text* text = _headerText.Get()) text->SetText(header);
    Activate();
    CheckForWebview();
    platform::WebView* view = _webView.Get();
    view->UpdateFrame(_webViewReference.Get());
    // Subscribed before any load begins, so a page that finishes quickly is not missed.
    view->OnPageFinished.Subscribe(this, &WebViewModalPresenter::OnLoadComplete);
    view->OnShouldClose.Subscribe(this, &WebViewModalPresenter::OnShouldClose);
    const std::string host = QXPopup::PublisherHost();
    // Being online takes both a configured host and a reachable network; otherwise the held text
    // is shown.
    const bool online = !host.empty() && platform::Reachability::internetReachability() !=
                                             platform::NetworkReachability::NotReachable;
    // Empty for the held text, which makes GoToAnchor return without running a script.
    anchor_ = online ? anchor : "";
    if (online) {
        view->LoadUrl(host + QXPopup::LEGAL_PAGE_PATH + "#" + anchor);
        return;
    }
    const QXPopup* popup = QXPopup::Instance();
    const std::string text = !popup ? "" : terms ? popup->termsHTML : popup->privacyHTML;
    // PublisherHost has no trailing path, so the slash is added here; an empty host stays empty
    // instead of becoming a bare slash.
    view->LoadHtmlString(text, host.empty() ? host : host + "/");
}

void WebViewModalPresenter::Activate() {
    if (auto* canvas = GetComponent<platform::Canvas>()) canvas->SetEnabled(true);
}

void WebViewModalPresenter::CheckForWebview() {
    // A view that still exists is reused, so at most one is held at a time.
    if (_webView) return;
    platform::WebView* view = gameObject()->AddComponent<platform::WebView>();
    view->HideToolbar(false, true, false);
    view->UpdateFrame(_webViewReference.Get());
    _webView = view;
}

void WebViewModalPresenter::OnLoadComplete(platform::WebView* webView, int statusCode,
                                           std::string errorMessage) {
    // Handles one finished load per subscription: later navigation inside the page does not start
    // the fade again.
    webView->OnPageFinished.Unsubscribe(this, &WebViewModalPresenter::OnLoadComplete);
    // On failure the view is not shown, while the canvas stays enabled until it is closed.
    if (statusCode < 200 || statusCode > 299) {
        platform::Log::Warning("Something wrong in web view loading: " + errorMessage);
        return;
    }
    // The callback runs after the fade, when this presenter may already be gone; the reference is
    // tested there instead of using a raw this.
    platform::Ref<WebViewModalPresenter> self(this);
    webView->Show(true, FADE_DURATION, [self] {
        if (self) self->GoToAnchor();
    });
}

// Only the section this presenter opened is ever put into a script, and only while the page
// still stands at it: nothing read from the page's address reaches the script.
void WebViewModalPresenter::GoToAnchor() {
    platform::WebView* view = _webView.Get();
    if (!view || anchor_.empty()) return;
    const std::string& url = view->url();
    const auto hash = url.rfind('#');
    // The part after the last # must equal the anchor exactly: an address ending in
    // "#textBox_tou_a" passes for the terms, one ending in "#top" or with no # does not.
    if (hash == std::string::npos || url.compare(hash + 1, std::string::npos, anchor_) != 0) return;
    view->EvaluateJavaScript("window.location.href = '#" + anchor_ + "'");
}

bool WebViewModalPresenter::OnClose(platform::WebView* webView) {
    // Unsubscribed first, while the view still exists; CloseWebView destroys it.
    webView->OnShouldClose.Unsubscribe(this, &WebViewModalPresenter::OnShouldClose);
    CloseWebView();
    return true;
}

void WebViewModalPresenter::OnShouldClose(platform::WebView* webView, bool& answer) {
    // The event takes its reply through this reference; OnClose returns true, so the request to
    // close is granted.
    answer = OnClose(webView);
}

void WebViewModalPresenter::OnCloseButtonClicked() {
    CloseWebView();
}

void WebViewModalPresenter::CloseWebView() {
    if (auto* canvas = GetComponent<platform::Canvas>()) canvas->SetEnabled(false);
    if (platform::WebView* view = _webView.Get()) view->Destroy();
    // Cleared so that CheckForWebview creates a new view next time. Closing again with no view
    // held just disables the canvas.
    _webView.Reset();
}

}  // namespace Vorta
