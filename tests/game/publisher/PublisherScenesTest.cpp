/*
 * Runs the packaged start-up scenes in a test world and drives them as a player would: load a
 * scene, step frames or seconds, click buttons by name, then look at the live components and the
 * active scene. The click helper answers with an empty string when the click went through and with
 * some text when it did not, so the checks compare it with an empty string. Scene changes are
 * awaited with an explicit step, which makes the step counts part of what is expected. Each test
 * builds its own world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/publisher/AndroidPermissions.h"
#include "game/publisher/BannerOnLoad.h"
#include "game/publisher/DFP.h"
#include "game/publisher/DFPManager.h"
#include "game/publisher/MarketingLifecycleController.h"
#include "game/publisher/QXPopup.h"
#include "game/publisher/QXPrompt.h"
#include "game/publisher/WebViewModalPresenter.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DeviceSystem.h"
#include "platform/device/VideoPlayer.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

using platform::UiAutomation;

// The packaged start-up scenes, loaded on their own on the packaged resources, whose
// publisher host is empty: the legal check fails and the stored acceptance decides.
TEST(AgreementScene, ANewPlayerAcceptsOnceTheCoverIsGone) {
    platform::testing::TestWorld world;
    ASSERT_FALSE(world.LoadScene("Scenes/QXPopupAgreement").empty());
    EXPECT_NE(UiAutomation::TryClickButtonNamed("AcceptButton"), "")
        << "the cover takes the click while the check runs";
    // By the end of these two frames the check has ended without a host and the cover is gone, so
    // the click refused above succeeds below.
    world.StepFrames(2);
    QXPopup* popup = QXPopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nextSceneName, "PreSplash");
    EXPECT_TRUE(popup->UseCached());
    for (const char* label : {"TermsButton", "PrivacyButton", "AcceptButton"}) {
        SCOPED_TRACE(label);
        platform::GameObject* button = platform::GameObject::Find(label);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->GetComponentInChildren<platform::Text>()->text().empty());
    }
    EXPECT_EQ(UiAutomation::TryClickButtonNamed("AcceptButton"), "");
    EXPECT_EQ(platform::Prefs::GetInt(QXPopup::AGREEMENT_ACCEPTED_PREF), 1);
    // The default of -1 tells a stored 0 from a missing key: accepting without a server date still
    // writes the preference.
    EXPECT_EQ(platform::Prefs::GetInt(QXPopup::TERMS_UPDATE_PREF, -1), 0);
    world.StepFrames(1);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "PreSplash");
    EXPECT_EQ(QXPopup::Instance(), popup) << "the legal object is kept for the pages";
}

// A player who accepted before: the cold start passes every publisher scene by itself, in
// build order 0, 1, 6, 5 (no ads host is set: no banner, so the banner scene moves on at
// once), then the splash.
TEST(ColdStart, AnAcceptedAgreementLeadsThroughThePreSplashAndTheAdScenesToTheSplash) {
    platform::testing::TestWorld world;
    platform::Prefs::SetInt(QXPopup::AGREEMENT_ACCEPTED_PREF, 1);
    std::vector<int> loaded;
    // Subscribed before the first load, so that build index 0 is recorded as well.
    platform::SceneManager::sceneLoaded().Subscribe(
        [&](platform::Scene scene) { loaded.push_back(scene.buildIndex()); });
    platform::SceneManager::LoadScene(0);
    // Steps until the splash, build index 2, is the last scene loaded, and gives up after 1000
    // frames so that a stuck scene fails the comparison below instead of hanging. The empty test
    // comes first because back() on an empty vector is undefined.
    for (int frame = 0; frame < 1000 && (loaded.empty() || loaded.back() != 2); ++frame)
        world.StepFrames(1);
    EXPECT_EQ(loaded, (std::vector<int>{0, 1, 6, 5, 2}));
    EXPECT_TRUE(world.log().Contains("No ads host is set: the ad configuration is not downloaded"));
    EXPECT_FALSE(DFP::Instance()->Initialized());
    EXPECT_NE(DFPManager::Instance(), nullptr) << "kept across the scene loads";
    EXPECT_NE(world.world().FindObjectOfType<MarketingLifecycleController>(), nullptr);
}

TEST(AgreementScene, ThePagesOpenOverTheAgreementAndClose) {
    platform::testing::TestWorld world;
    world.LoadScene("Scenes/QXPopupAgreement");
    world.StepFrames(2);
    auto* presenter = QXPopup::Instance()->GetComponent<WebViewModalPresenter>();
    ASSERT_EQ(UiAutomation::TryClickButtonNamed("PrivacyButton"), "");
    world.StepSeconds(0.2);
    ASSERT_NE(presenter->_webView.Get(), nullptr);
    EXPECT_TRUE(presenter->_webView->html().find("textBox_priv_a") != std::string::npos)
        << "no host: the packaged privacy text";
    EXPECT_EQ(presenter->_headerText->text(), "PRIVACY POLICY");
    EXPECT_EQ(UiAutomation::TryClickButtonNamed("CloseButton"), "");
    // No step lies between the click and this check: closing drops the web view within the click
    // itself.
    EXPECT_EQ(presenter->_webView.Get(), nullptr);
    EXPECT_EQ(UiAutomation::TryClickButtonNamed("TermsButton"), "") << "the modal canvas is closed";
}

TEST(PreSplashScene, HidesItsWindowsAsksForStorageAndPlaysBothLogos) {
    platform::testing::TestWorld world;
    ASSERT_FALSE(world.LoadScene("Scenes/PreSplash").empty());
    auto* permissions = world.world().FindObjectOfType<AndroidPermissions>(true);
    ASSERT_NE(permissions, nullptr);
    EXPECT_FALSE(permissions->initialWindow->activeSelf());
    EXPECT_FALSE(permissions->tryAgainWindow->activeSelf());
    EXPECT_FALSE(permissions->finalWindow->activeSelf());
    world.StepSeconds(1.2);
    EXPECT_EQ(platform::DeviceSystem::Current()->permissionRequests(),
              std::vector<std::string>{AndroidPermissions::STORAGE_PERMISSION});
    auto* player = world.world().FindObjectOfType<platform::VideoPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->length(), 3.0);
    // That makes 6.2 seconds since the load. The first clip of 3 seconds is over by then, and the
    // same player object has gone on to the second.
    world.StepSeconds(5.0);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->length(), 2.0) << "the second logo";
}

TEST(AdPromptScene, BlackensItsBackgroundAndLeadsThroughTheBannerSceneToTheSplash) {
    platform::testing::TestWorld world;
    ASSERT_FALSE(world.LoadScene("Scenes/QXAdPrompt").empty());
    world.StepFrames(1);
    auto* prompt = world.world().FindObjectOfType<QXPrompt>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->nextScene, "Banner");
    EXPECT_GT(prompt->waitTime, 0.f);
    EXPECT_EQ(prompt->backgroundImage->color(), (platform::Color{0.f, 0.f, 0.f, 1.f}));
    // The click sets the loading flag at once; the step after it brings Banner up.
    EXPECT_EQ(UiAutomation::TryClickButtonNamed("SkipButton"), "");
    EXPECT_TRUE(prompt->_loadingNextScene);
    world.StepFrames(1);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Banner");
    auto* banner = world.world().FindObjectOfType<BannerOnLoad>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->NextScene, "Splash");
    EXPECT_NE(banner->backgroundImage.Get(), nullptr);
    // With no ads host in the packaged resources the banner scene has nothing to wait for, so one
    // frame is enough to reach the splash.
    world.StepFrames(1);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Splash");
}

}  // namespace
}  // namespace Vorta
