#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/device/WebView.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Vorta {

// Shows the terms of use or the privacy policy in a web view inside the modal canvas on its
// object. Online the live page loads and, once shown, jumps to its section; offline (or with
// no publisher host set) the text the legal object holds is shown, with no jump. A page that
// fails to load stays hidden behind the open canvas, whose close button still works. Each
// opening makes a new web view; each close destroys it.
class WebViewModalPresenter : public platform::Behaviour {
    PLATFORM_TYPE(WebViewModalPresenter, platform::Behaviour)

  public:
    static constexpr const char* TERMS_HEADER = "TERMS OF USE";
    static constexpr const char* PRIVACY_HEADER = "PRIVACY POLICY";
    static constexpr float FADE_DURATION = 0.1f;

    platform::Ref<platform::RectTransform> _webViewReference;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::Text> _headerText;
    platform::Ref<platform::GameObject> _loader;

    platform::Ref<platform::WebView> _webView;

    void TermsOfUseClicked();
    void PrivacyClicked();
    void Activate();
    void CheckForWebview();
    void OnLoadComplete(platform::WebView* webView, int statusCode, std::string errorMessage);
    void GoToAnchor();
    bool OnClose(platform::WebView* webView);
    void OnCloseButtonClicked();

  private:
    void Open(const std::string& header, const std::string& anchor, bool terms);
    void OnShouldClose(platform::WebView* webView, bool& answer);
    void CloseWebView();

    // The section of the page opened last; the only text a jump may carry.
    std::string anchor_;
};

}  // namespace Vorta
