/*
 * Checks the container of transform options: which alien buttons and tutorial arrows it shows, how
 * its panels follow the charge, and what a tap on a button does to the device and the portrait.
 * The device is a double that records requests and never transforms, so the tests call the
 * container or raise the static device events themselves. Arrows appear and panels disappear after
 * a delay, so several checks depend on how much time has been stepped since the last call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/TransformationManagerOptions.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/hud/HudPortrait.h"
#include "game/ui/hud/TriggerRecorder.h"
#include "game/ui/hud/UIHUDTransformContainerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"

namespace Vorta::testing {
namespace {

using Position = TransformationManager::AlienSelectionPosition;

// A device that only remembers what it was asked for.
class DeviceDouble : public TransformationManager {
    PLATFORM_TYPE(DeviceDouble, TransformationManager)

  public:
    // Does not call the base, so no transformation starts and a dead or missing hero makes no
    // difference to what is recorded.
    void TransformIntoAlien(AlienSelectionPosition position, bool random) override {
        asked.emplace_back(position, random);
    }

    // Requests in the order they came: the position, then whether it was random.
    std::vector<std::pair<AlienSelectionPosition, bool>> asked;
};

}  // namespace
}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::DeviceDouble, "Tests.DeviceDouble") {}

namespace Vorta::testing {
namespace {

using Triggers = std::set<std::string>;

// The container with four option buttons (left, centre, right and a fourth), each with its
// alien's picture and a tutorial arrow, the four panels, the skill button and the portrait.
class TransformOptions : public ::testing::Test {
  protected:
    // The device has its team and options record, and the container its buttons, before the Init
    // at the end.
    TransformOptions() {
        device = world.Create("Device")->AddComponent<DeviceDouble>();
        // The index of a member is his position: 0 left, 1 centre, 2 right.
        device->CharactersTeam = {"Buzzmire", "Quadrox", "Dashrex"};
        // A fresh record shows every team member, which is the state the tests start from.
        device->Options = std::make_shared<TransformationManagerOptions>();
        portrait = AddPortrait(world, {"Kade", "Buzzmire", "Quadrox", "Dashrex"});

        platform::GameObject* root = world.Create("Options");
        container = root->AddComponent<UIHUDTransformContainerController>();
        container->BackgroundContainer = recorder.Attach(world.Create("Background", root));
        container->MidOptionsContainer = recorder.Attach(world.Create("Mid", root));
        container->AllOptionsContainer = recorder.Attach(world.Create("All", root));
        platform::GameObject* glow = world.Create("Glow", root);
        container->GlowContainer = recorder.Attach(glow);
        container->GlowContainerImage = glow->AddComponent<platform::Image>();
        container->LowChargeSprite = &low;
        container->MidChargeSprite = &mid;
        container->HighChargeSprite = &high;
        platform::GameObject* skillObject = world.Create("Skill", root);
        skill = skillObject->AddComponent<UIHUDSkillsController>();
        // The skill button has its own animator, apart from the four panels, so PanelTriggers does
        // not report it.
        skill->Animator = recorder.Attach(world.Create("SkillContainer", skillObject));
        container->AlienPowerController = skill;

        // One button more than the team has members, to cover a position where nobody stands.
        for (int position = 0; position < 4; ++position) {
            platform::GameObject* button = world.Create(
                "Option" + std::to_string(position), container->AllOptionsContainer->gameObject());
            auto* option = button->AddComponent<UIHUDTransformController>();
            option->AlienPosition = Position(position);
            option->PortraitController = portrait;
            option->Arrow = world.Create("Arrow", button);
            platform::GameObject* alien = world.Create("Alien", button);
            option->Avatar = alien->AddComponent<UIHUDAlien>();
            // Picks the transformation_ pictures for the buttons, as opposed to the hud_ pictures
            // of the portrait.
            option->Avatar->AvatarType = CharacterAvatarType::Transformation;
            // The alien component is not told about this avatar; it has to find it below itself. A
            // test later reaches the image through both.
            auto* avatar = world.Create("Avatar", alien)->AddComponent<UIAlienAvatar>();
            avatar->Avatar = avatar->gameObject()->AddComponent<platform::Image>();
            container->TransformOptions.push_back(option);
        }
        container->Init(device, true);
    }

    UIHUDTransformController* Option(int index) const {
        return container->TransformOptions[index].Get();
    }
    // Reads the button's own flag, because the buttons sit under the all-options panel, which is
    // off at the start.
    std::vector<bool> Visible() const {
        std::vector<bool> shown;
        for (const auto& option : container->TransformOptions)
            shown.push_back(option->gameObject()->activeSelf());
        return shown;
    }
    std::vector<bool> Arrows() const {
        std::vector<bool> shown;
        for (const auto& option : container->TransformOptions)
            shown.push_back(option->Arrow->activeSelf());
        return shown;
    }
    // Background, mid-options, all-options, glow.
    std::vector<platform::Animator*> PanelList() const {
        return {container->BackgroundContainer.Get(), container->MidOptionsContainer.Get(),
                container->AllOptionsContainer.Get(), container->GlowContainer.Get()};
    }
    std::vector<bool> Panels() const {
        std::vector<bool> on;
        for (platform::Animator* panel : PanelList())
            on.push_back(panel->gameObject()->activeSelf());
        return on;
    }
    // Each panel's triggers since the last look, after a frame.
    std::vector<Triggers> PanelTriggers() {
        // Moves the clock by a frame, which counts towards the delays the tests measure.
        world.StepFrames(1);
        std::vector<Triggers> fired;
        for (platform::Animator* panel : PanelList())
            fired.push_back(TriggerRecorder::Fired(panel));
        return fired;
    }
    std::string Glow() const {
        platform::Sprite* sprite = container->GlowContainerImage->sprite();
        return sprite ? sprite->name() : "(none)";
    }

    platform::testing::TestWorld world;
    TriggerRecorder recorder;
    platform::Sprite low{"low", "hud", {}};
    platform::Sprite mid{"mid", "hud", {}};
    platform::Sprite high{"high", "hud", {}};
    DeviceDouble* device = nullptr;
    UIHUDCharacterPortraitController* portrait = nullptr;
    UIHUDTransformContainerController* container = nullptr;
    UIHUDSkillsController* skill = nullptr;
};

TEST_F(TransformOptions, ButtonsShowTheirAliensAsTheRecordSaysAndAFourthIsAlwaysHidden) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string alien = device->CharactersTeam[i];
        EXPECT_EQ(Option(i)->Avatar->CharacterDataId, alien);
        EXPECT_EQ(Option(i)->Avatar->Avatar->Avatar->sprite()->name(),
                  "transformation_" + Lower(alien));
    }
    // The button keeps an empty id, and so no record ever makes it visible.
    EXPECT_EQ(Option(3)->Avatar->CharacterDataId, "") << "no team member stands there";

    struct Case {
        TransformationContainerOptions record;
        std::vector<bool> visible;
    };
    using O = TransformationContainerOptions;
    // Even ShowAll leaves the fourth button hidden. With a team of three, the centre is index 1,
    // and first and last are 0 and 2.
    const std::vector<Case> cases = {
        {O::ShowAll, {true, true, true, false}},
        {O::ShowCenter, {false, true, false, false}},
        {O::ShowFistAndLast, {true, false, true, false}},
        {O::ShowNone, {false, false, false, false}},
    };
    EXPECT_EQ(Visible(), cases[0].visible) << "every member at initialisation";
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.record));
        TransformationManagerOptions options;
        options.SetOptions(c.record);
        // The flag says that this is not a tutorial's record, so the buttons change without any
        // arrow.
        TransformationManager::OnOptionsChanged.Raise(options, false);
        EXPECT_EQ(Visible(), c.visible);
    }
    // Follows the ShowNone case, so the buttons are all hidden. Treating a missing record as a
    // fresh one would bring three of them back.
    container->SetOptions(nullptr, false);
    EXPECT_EQ(Visible(), cases.back().visible) << "a missing record changes nothing";

    // A forced initialisation takes the device's record again, as a level's start does.
    device->Options->SetOptions(O::ShowCenter);
    // The flag forces the initialisation although the container has already been through one.
    container->Init(device, true);
    EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(TransformOptions, ATutorialsRecordPointsTheArrowHalfASecondLaterUntilArrowsAreDisabled) {
    const std::vector<bool> none(4, false);
    TransformationManagerOptions centre;
    centre.SetOptions(TransformationContainerOptions::ShowCenter);
    TransformationManager::OnOptionsChanged.Raise(centre, true);
    // At 0.4 s the arrow is still pending and at 0.6 s it is out, which places the delay between
    // the two.
    world.StepSeconds(0.4);
    EXPECT_EQ(Arrows(), none);
    world.StepSeconds(0.2);
    EXPECT_EQ(Arrows(), (std::vector<bool>{false, true, false, false}));
    TransformationManager::OnDisableTutorialArrows.Raise();
    EXPECT_EQ(Arrows(), none);

    // No time passes between this record and the ordinary one below, so the arrow is still pending
    // when the second arrives. The later record must cancel it as well as hide arrows already out.
    TransformationManager::OnOptionsChanged.Raise(centre, true);
    TransformationManagerOptions all;
    TransformationManager::OnOptionsChanged.Raise(all, false);
    world.StepSeconds(0.6);
    EXPECT_EQ(Arrows(), none) << "an ordinary record hides every arrow";
}

TEST_F(TransformOptions, PanelsFollowTheChargeAndGoOutOnceTransformed) {
    using S = TransformContainerState;
    // Clears whatever the panels recorded during initialisation.
    PanelTriggers();
    EXPECT_EQ(Panels(), std::vector<bool>(4, false));
    container->ShowMidChargedOptions();
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(PanelTriggers(), (std::vector<Triggers>{{"in"}, {"in"}, {}, {"in"}}));
    EXPECT_EQ(Glow(), "mid");
    EXPECT_EQ(container->CurrentState, S::MidCharged);

    // With the flag set only the glow changes, to the high picture; the mid panel stays and the
    // all-options panel remains off.
    container->ShowFullChargedOptions(true);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, false, true})) << "glow only";
    EXPECT_EQ(PanelTriggers(), (std::vector<Triggers>{{"in"}, {}, {}, {"in"}}));
    EXPECT_EQ(Glow(), "high");

    container->ShowFullChargedOptions(false);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, true, true})) << "the mid panel goes";
    // The background and the glow are triggered again although they are already on. The mid panel
    // is switched off at once, with no trigger of its own.
    EXPECT_EQ(PanelTriggers(), (std::vector<Triggers>{{"in"}, {}, {"in"}, {"in"}}));
    EXPECT_EQ(container->CurrentState, S::FullyCharged);

    container->ShowTransformedOptions();
    // Only the background and the all-options panel play out. The glow gets no trigger but goes
    // off with them later.
    EXPECT_EQ(PanelTriggers(), (std::vector<Triggers>{{"out"}, {}, {"out"}, {}}));
    EXPECT_EQ(container->CurrentState, S::Transformed);
    EXPECT_TRUE(skill->IsActive) << "the alien's skill button is shown";
    EXPECT_EQ(TriggerRecorder::Fired(skill->Animator.Get()), Triggers{"in"});
    // The frame stepped by PanelTriggers comes on top: with 0.8 s the panels are still short of
    // their one second, and the next 0.2 s takes them past it.
    world.StepSeconds(0.8);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, true, true}));
    world.StepSeconds(0.2);
    EXPECT_EQ(Panels(), std::vector<bool>(4, false));

    container->ShowDischargedOptions();
    // The glow's picture changes although its panel is off, so it is right the next time the panel
    // comes on.
    EXPECT_EQ(Glow(), "low");
    EXPECT_FALSE(skill->IsActive);
    EXPECT_EQ(Panels(), std::vector<bool>(4, false));
}

TEST_F(TransformOptions, PanelsShownWithinASecondOfTheirHideStay) {
    container->ShowFullChargedOptions(false);
    container->ShowTransformedOptions();
    world.StepSeconds(0.5);
    container->ShowMidChargedOptions();  // the gauge shown again during the transformation
    // Ends 1.5 s after the hide was asked for, well past its one second, so a hide that had not
    // been cancelled would show. The all-options panel is left from the full charge, which makes
    // four.
    world.StepSeconds(1.0);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(TransformOptions, ATapAsksTheDeviceAndShowsThePortraitUnlessTheHeroIsDead) {
    Option(2)->TransformIntoAlien();
    EXPECT_EQ(Shown(portrait), "hud_dashrex");
    EXPECT_EQ(device->asked, (decltype(device->asked){{Position::Right, false}}));

    // From now on this button's own position does not count; the device is asked for a member
    // drawn at random.
    Option(1)->RandomTransform = true;
    // If the draws are even, the chance that 200 taps miss a member is about 3 * (2/3)^200, near 2
    // in 10^35, so the limit does not make the test unsteady.
    std::set<int> drawn;
    // Taps until every member has been drawn; a draw outside the team ends the loop too.
    for (int tap = 0; tap < 200 && drawn.size() < 3; ++tap) {
        Option(1)->TransformIntoAlien();
        drawn.insert(int(device->asked.back().first));
        EXPECT_TRUE(device->asked.back().second) << "a random request says so";
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2})) << "left, centre and right are drawn";
    // The last position asked for is an index into the team, so 0 must give hud_buzzmire. This
    // ties the portrait and the request to the same draw.
    EXPECT_EQ(Shown(portrait),
              "hud_" + Lower(device->CharactersTeam[size_t(device->asked.back().first)]))
        << "the portrait shows the member drawn";

    auto* hero = world.Create("Hero")->AddComponent<PlexaRunnerEngine::PlayerController>();
    auto* die = world.Create("Die")->AddComponent<PlexaRunnerEngine::RunPlayerState>();
    die->Id = PlexaRunnerEngine::PlayerStateEnum::Die;
    // The death state is the hero's only active one, and he is handed to the player manager, where
    // the button can find him.
    hero->ActiveStates = {die};
    VortaPlayerManager::Instance()->SetPlayerController(hero);
    // Sets a known picture, hud_vorta. A portrait that followed the tap would become hud_buzzmire,
    // since option 0 is the left one.
    portrait->ShowPortrait("Kade");
    device->asked.clear();
    Option(0)->TransformIntoAlien();
    EXPECT_EQ(Shown(portrait), "hud_vorta") << "the dead hero keeps his portrait";
    EXPECT_EQ(device->asked, (decltype(device->asked){{Position::Left, false}}))
        << "the device decides what a dead hero's request does";

    // Never joins the container's list, so no Init gives it a device. The count stays at 1, the
    // dead hero's request.
    auto* unset = world.Create("Unset")->AddComponent<UIHUDTransformController>();
    unset->TransformIntoAlien();
    EXPECT_EQ(device->asked.size(), 1u) << "without a device a tap does nothing";
}

TEST_F(TransformOptions, APortraitShowsTheFirstRecordOfAnIdAndOtherwiseKeepsItsPicture) {
    // Quadrox now has two records, this one in front of the HUD one from the set-up. The first
    // match decides, so the picture is transformation_quadrox and not hud_quadrox.
    portrait->CharacterPortraits.insert(portrait->CharacterPortraits.begin(),
                                        {"Quadrox", CharacterAvatarType::Transformation});
    // This id has a record, while Pyrokin has none; neither yields a picture, and the portrait
    // keeps the one it has.
    portrait->CharacterPortraits.push_back({"Nobody", CharacterAvatarType::HUD});
    portrait->ShowPortrait("Quadrox");
    EXPECT_EQ(Shown(portrait), "transformation_quadrox");
    for (const char* id : {"", "Pyrokin", "Nobody"}) {
        SCOPED_TRACE(id);
        portrait->ShowPortrait(id);
        EXPECT_EQ(Shown(portrait), "transformation_quadrox");
    }
}

}  // namespace
}  // namespace Vorta::testing
