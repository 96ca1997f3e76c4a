#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaDiePlayerState.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/VortaFollowTarget.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Vorta::testing {

// Records the pop-ups asked for.
class RecordingPopUps : public PlexaRunnerEngine::PopUpManager {
    PLATFORM_TYPE(RecordingPopUps, PlexaRunnerEngine::PopUpManager)

  public:
    // Builds no window, so the caller gets null back. The ids are kept in the order of the
    // requests, and a repeated request would show up as a second entry.
    PlexaRunnerEngine::UIManager* Show(int popUpId, bool /*dismissPrevious*/) override {
        shown.push_back(popUpId);
        return nullptr;
    }
    std::vector<int> shown;
};

}  // namespace Vorta::testing

// Registration stands at global scope with the full type name, which is why the namespace is
// closed before it and opened again after.
PLATFORM_REGISTER(Vorta::testing::RecordingPopUps, "Vorta.testing.RecordingPopUps") {}

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

TEST(HeroLoseLife, BlinksWhileItRunsOnUnhurtAndReturnsToTheRun) {
    // The first two shaders blink and the third is the control, whose value must stay at 0
    // throughout.
    for (const std::string shader :
         {"Shader Forge/shd_halflambert", "Shader Forge/shd_FX_aquaryx", "Mobile/Diffuse"}) {
        HeroTrack track;
        track.SpawnHero();
        platform::Material material{shader};
        auto* mesh = track.hero->CurrentCharacter->gameObject()
                         ->AddComponent<platform::SkinnedMeshRenderer>();
        mesh->SetSharedMaterial(&material);
        track.hero->ChangeState(S::LoseLife);
        const bool blinks = shader != "Mobile/Diffuse";
        // Fetched after the state has started, so the checks read the material the mesh shows
        // then, which need not be the one set above.
        platform::Material* shown = mesh->materials()[0];
        EXPECT_FLOAT_EQ(shown->GetFloat("_hit"), blinks ? 1.f : 0.f) << shader;
        track.world.StepSeconds(0.125);
        EXPECT_FLOAT_EQ(shown->GetFloat("_hit"), 0.f) << shader;
        // The flash is on at the start, off at 0.125 s and on again at 0.225 s.
        track.world.StepSeconds(0.1);
        EXPECT_FLOAT_EQ(shown->GetFloat("_hit"), blinks ? 1.f : 0.f) << shader;

        // A hurting obstacle meanwhile costs nothing.
        auto* obstacle =
            track.AddObject("Obstacle", PlexaRunnerEngine::ModuleObjectType::Obstacle,
                            track.HeroPosition() + platform::Vector3(0.f, 0.f, 3.f), {2, 2, 1});
        track.ConfigOf(obstacle)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
        // This brings the clock to 0.725 s with the state still running. The next 0.4 s lead to
        // 1.125 s, by when the run must be back and the flash off.
        track.world.StepSeconds(0.5);
        EXPECT_EQ(track.CurrentId(), S::LoseLife) << shader;
        EXPECT_EQ(track.hero->Data.Lives, 1);
        track.world.StepSeconds(0.4);
        EXPECT_EQ(track.CurrentId(), S::Run) << shader;
        EXPECT_FLOAT_EQ(shown->GetFloat("_hit"), 0.f) << shader;
    }
}

class HeroDie : public ::testing::Test {
  protected:
    HeroDie() {
        popUps = track.world.Create("PopUps")->AddComponent<RecordingPopUps>();
        // One torn down with an earlier test's world answers the first read with none.
        auto* manager = VortaPopUpManager::Instance();
        if (!manager) manager = VortaPopUpManager::Instance();
        manager->Manager = popUps;
        // The lambda holds this fixture while the event is static and outlives it, so the
        // destructor has to unsubscribe.
        diedToken = VortaDiePlayerState::OnPlayerDied.Subscribe([this] { ++deaths; });
    }
    ~HeroDie() override { VortaDiePlayerState::OnPlayerDied.Unsubscribe(diedToken); }
    void SetSavedLives(float lives) {
        // Fresh player data replaces whatever an earlier test left in the shared manager. It has
        // to be in place before the death reaches its pop-up.
        auto player = std::make_shared<PlexaRunnerEngine::PlayerData>();
        player->Lives = lives;
        PlexaRunnerEngine::PlayerManager::Instance()->SetPlayer(player);
    }

    // Declared first and so destroyed last, which keeps the world alive while the other members
    // go.
    HeroTrack track;
    RecordingPopUps* popUps = nullptr;
    int deaths = 0;
    int diedToken = 0;
};

TEST_F(HeroDie, StopsDropsOntoTheFloorAndOffersTheContinueWhileLivesAreSaved) {
    // Half a life still counts as a life left, so the continue is offered.
    SetSavedLives(0.5f);
    track.SpawnHero();
    // Lifted to height 3 so that the drop onto the floor can be told from standing still.
    track.hero->transform()->SetPosition({7.5f, 3.f, 5.f});
    auto* camera = track.camera->transform();
    auto* shake = track.camera->GetComponent<PlexaRunnerEngine::CameraShake>();
    const platform::Vector3 cameraAt = camera->position();
    track.hero->ChangeState(S::Die);
    EXPECT_TRUE(shake->enabled());
    track.world.StepSeconds(0.4);
    // One shake, and the camera holds still where it was.
    EXPECT_FALSE(shake->enabled());
    EXPECT_EQ(camera->position(), cameraAt);
    EXPECT_FLOAT_EQ(track.HeroPosition().y, 3.f);
    EXPECT_FLOAT_EQ(track.HeroPosition().z, 5.f);
    // Swipes in all four directions must neither change the state nor move him sideways.
    for (const std::string swipe : {"up", "down", "left", "right"}) track.Swipe(swipe);
    track.world.StepSeconds(0.5);
    EXPECT_EQ(track.CurrentId(), S::Die);
    // Resting 0.7 above the origin of the floor piece he met.
    EXPECT_NEAR(track.HeroPosition().y, -0.5f + 0.7f, 1e-4f);
    EXPECT_TRUE(popUps->shown.empty());
    // The stretches add up to 1.1 s: still in the air at 0.4 s, on the floor without a pop-up at
    // 0.9 s, and the offer by now.
    track.world.StepSeconds(0.2);
    EXPECT_EQ(popUps->shown, std::vector<int>{int(VortaPopUpType::Continue)});
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(track.hero->characterController->enabled());
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 7.5f);
    // Two more seconds show that the death is announced once and not again in later frames.
    track.world.StepSeconds(2.0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(HeroDie, WithoutSavedLivesTheLevelIsFailed) {
    SetSavedLives(0.f);
    track.SpawnHero();
    track.hero->ChangeState(S::Die);
    // Long enough to pass the 1.1 s by which the other death test has its pop-up.
    track.world.StepSeconds(1.2);
    EXPECT_EQ(popUps->shown, std::vector<int>{int(VortaPopUpType::LevelFailed)});
    EXPECT_EQ(track.CurrentId(), S::Die);
}

// A camera trigger held the camera's height before the death; after the continue the camera
// follows the hero's height again.
TEST_F(HeroDie, AContinueLetsAHeldCameraFollowTheHeroAgain) {
    SetSavedLives(1.f);
    platform::GameObject* cameraObject = track.camera->gameObject();
    // The track's camera component is swapped for the game's own on the same object. The pointer
    // in the track must follow, as it would otherwise name a destroyed component.
    platform::Object::DestroyImmediate(track.camera);
    auto* follow = cameraObject->AddComponent<VortaFollowTarget>();
    follow->Offset = {0.f, 3.5f, -7.f};
    follow->FollowSpeed = 10.f;
    track.camera = follow;
    track.SpawnHero();
    track.world.StepFrames(1);
    follow->OnMoveCamera(false, 9.f);
    track.hero->ChangeState(S::Die);
    track.world.StepSeconds(1.2);
    ASSERT_EQ(popUps->shown, std::vector<int>{int(VortaPopUpType::Continue)});

    // The respawn has to undo three things: a disabled follower, the switched-off following and
    // the held height of 9.
    track.hero->RespawnPlayerAtPosition({7.5f, HeroTrack::kStandingY, 30.f});
    EXPECT_TRUE(follow->enabled());
    EXPECT_TRUE(follow->MoveCamera);
    EXPECT_FLOAT_EQ(follow->HoldCamera, 0.f);
    track.world.StepSeconds(1.0);
    // One second at a follow speed of 10 is enough to close the gap to within 0.1 of the offset
    // height.
    EXPECT_NEAR(cameraObject->transform()->position().y, track.HeroPosition().y + 3.5f, 0.1f);
}

}  // namespace
}  // namespace Vorta::testing
