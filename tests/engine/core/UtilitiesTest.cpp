/*
 * Covers the engine's small helpers: vector directions, number and sprite conversion for the UI,
 * the debug facade, component look-ups in the hierarchy, camera fog and sound. The vector and
 * number helpers are driven by tables of cases through parameterised suites, the rest by objects
 * built in each test or fixture. Tests of static helpers that work inside an engine declare a
 * TestWorld first, although they do not pass it on. For fog and sound, CreateAwake fills in fields
 * through its callback before the component wakes, so that waking already acts on them.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlexaRunnerEngine/core/CameraFog.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/core/UIUtils.h"
#include "PlexaRunnerEngine/core/VectorUtils.h"
#include "engine/core/RegistryFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"

namespace PlexaRunnerEngine::testing {
namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;
using platform::Vector3;

// ---- directions

struct DirectionCase {
    Vector3 direction;
    // The threshold, compared with x as given and with y and z after scaling the vector to length
    // one.
    float offset;
    VectorDirection expected;
};

class VectorDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(VectorDirectionTest, ClassifiesRawXBeforeNormalisedYAndZ) {
    EXPECT_EQ(VectorUtils::GetVectorDirection(GetParam().direction, GetParam().offset),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, VectorDirectionTest,
    ::testing::Values(DirectionCase{{0, 0, 0}, 0.1f, VectorDirection::Front},
                      DirectionCase{{0.2f, 0.9f, 0}, 0.1f, VectorDirection::Right},
                      DirectionCase{{-0.5f, 0, 0}, 0.1f, VectorDirection::Left},
                      DirectionCase{{0, 2, 0}, 0.1f, VectorDirection::Up},
                      DirectionCase{{0.05f, -0.08f, 0}, 0.1f, VectorDirection::Down},
                      DirectionCase{{0, 0, 5}, 0.1f, VectorDirection::Front},
                      DirectionCase{{0.05f, 0, -0.05f}, 0.1f, VectorDirection::Back}));

struct PredicateCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // A plain function pointer, so one test body can run each of the static predicates.
    bool (*test)(Vector3, float);
    Vector3 direction;
    bool expected;
};

class VectorPredicateTest : public ::testing::TestWithParam<PredicateCase> {};

TEST_P(VectorPredicateTest, ComparesWithTheOffset) {
    EXPECT_EQ(GetParam().test(GetParam().direction, 0.1f), GetParam().expected);
}

// With the offset at 0.1, {0, 0.05, 0} is up because y scales to 1, while {1, 0.05, 0} is not, as
// y stays near 0.05. The x tests skip the scaling, so 0.05 is neither right nor lateral. {1, 0, 0}
// counts as down and back because a component of 0 lies below +0.1. IsLateral and IsVertical
// accept either sign but need the size to pass the offset, so a y of 0 is not vertical.
INSTANTIATE_TEST_SUITE_P(
    Predicates, VectorPredicateTest,
    ::testing::Values(
        // The one-sided tests compare with +offset.
        PredicateCase{"DownOfSideways", &VectorUtils::IsDown, {1, 0, 0}, true},
        PredicateCase{"BackOfSideways", &VectorUtils::IsBack, {1, 0, 0}, true},
        PredicateCase{"LeftOfZero", &VectorUtils::IsLeft, {0, 0, 0}, true},
        PredicateCase{"RightIsRaw", &VectorUtils::IsRight, {0.05f, 0, 0}, false},
        PredicateCase{"UpIsNormalised", &VectorUtils::IsUp, {0, 0.05f, 0}, true},
        PredicateCase{"UpOfSideways", &VectorUtils::IsUp, {1, 0.05f, 0}, false},
        PredicateCase{"FrontIsNormalised", &VectorUtils::IsFront, {0, 0, 0.01f}, true},
        PredicateCase{"LateralLeft", &VectorUtils::IsLateral, {-0.2f, 0, 0}, true},
        PredicateCase{"LateralIsRaw", &VectorUtils::IsLateral, {0.05f, 0, 0}, false},
        PredicateCase{"VerticalDown", &VectorUtils::IsVertical, {0, -0.05f, 0}, true},
        PredicateCase{"VerticalOfSideways", &VectorUtils::IsVertical, {1, 0, 0.2f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- UI numbers

struct NumberCase {
    const char* name;
    // Whole numbers in the table lie below 2^24 and the fractions are sums of powers of two, so a
    // float holds each of them exactly.
    float number;
    const char* expected;
};

class UINumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(UINumberTest, RoundsAndGroupsByThousands) {
    platform::testing::TestWorld world;
    EXPECT_EQ(UIUtils::GetUINumber(GetParam().number), GetParam().expected);
}

// 999.5 and 998.5 are true ties and go to the even neighbour: 999.5 lies between 999 and 1000 and
// gives 1,000, while 998.5 lies between 998 and 999 and gives 998. The minus sign takes no part in
// the grouping.
INSTANTIATE_TEST_SUITE_P(
    Numbers, UINumberTest,
    ::testing::Values(NumberCase{"Zero", 0.f, "0"}, NumberCase{"Small", 12.f, "12"},
                      NumberCase{"Millions", 1234567.f, "1,234,567"},
                      NumberCase{"Negative", -1234.f, "-1,234"},
                      NumberCase{"HalfRoundsToEvenUp", 999.5f, "1,000"},
                      NumberCase{"HalfRoundsToEvenDown", 998.5f, "998"},
                      // No digit survives the grouped format, so the number's own text shows.
                      NumberCase{"RoundsToZero", 0.25f, "0.25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UIUtils, IntegersAndTheFixedAnswers) {
    platform::testing::TestWorld world;
    EXPECT_EQ(UIUtils::GetUINumber(1234567), "1,234,567");
    EXPECT_EQ(UIUtils::GetUINumber(0), "0");
    // A missing address is nullopt and not an empty string, and the SDK level is -1, so callers
    // have to test for both before using them.
    EXPECT_EQ(UIUtils::GetAppUrl(), std::nullopt);
    EXPECT_EQ(UIUtils::GetAndroidSDKInt(), -1);
}

TEST(UIUtils, ASpriteCoversItsTextureAndATextureCopiesASpritesArea) {
    platform::testing::TestWorld world;
    platform::Texture2D texture(4, 2);
    // Red follows x and green follows y, so each pixel has its own colour and a shifted or
    // transposed copy would show. Pixel (3, 1), for example, has red 0.75 and green 0.5.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            texture.SetPixel(x, y, platform::Color{x * 0.25f, y * 0.5f, 0, 1});

    auto sprite = UIUtils::GetSpriteFromTexture2D(&texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), (platform::Rect{0, 0, 4, 2}));
    EXPECT_EQ(sprite->pivot(), (platform::Vector2{0.5f, 0.5f}));
    // The sprite points at the caller's texture and does not copy it, so the texture has to
    // outlive the sprite.
    EXPECT_EQ(sprite->texture(), &texture);

    auto whole = UIUtils::GetTexture2DFromSprite(sprite.get());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->pixels(), texture.pixels());

    // The area starts at x 2, y 1 and is two wide and one high. Pixels (2, 1) and (3, 1) of the
    // sheet therefore become (0, 0) and (1, 0) of the copy.
    platform::Sprite corner("corner", &texture, platform::Rect{2, 1, 2, 1}, {0.5f, 0.5f});
    auto part = UIUtils::GetTexture2DFromSprite(&corner);
    ASSERT_NE(part, nullptr);
    // The size is asserted because the pixel reads below are valid only for a copy of two by one.
    ASSERT_EQ(part->width(), 2);
    ASSERT_EQ(part->height(), 1);
    EXPECT_EQ(part->GetPixel(0, 0), texture.GetPixel(2, 1));
    EXPECT_EQ(part->GetPixel(1, 0), texture.GetPixel(3, 1));

    // A texture without pixels is answered with null, just as a null pointer is, in place of a
    // sprite with an empty area.
    platform::Texture2D empty;
    EXPECT_EQ(UIUtils::GetSpriteFromTexture2D(&empty), nullptr);
    EXPECT_EQ(UIUtils::GetSpriteFromTexture2D(nullptr), nullptr);
    EXPECT_EQ(UIUtils::GetTexture2DFromSprite(nullptr), nullptr);
    // This sprite knows its sheet by path alone, so there is a valid area but nothing to copy
    // from.
    platform::Sprite named("named", "UI/sheet", platform::Rect{0, 0, 4, 2});
    EXPECT_EQ(UIUtils::GetTexture2DFromSprite(&named), nullptr) << "no pixels in memory to copy";
}

TEST(DebugFacade, ReportsTheEnginesDebugBuildFlagAndLog) {
    {
        // The inner block ends this engine before the next one starts, which shows that the flag
        // set here does not carry over.
        platform::testing::TestWorld world;
        EXPECT_FALSE(Debug::isDebugBuild());
        platform::Debug::SetDebugBuild(true);
        EXPECT_TRUE(Debug::isDebugBuild());
        // Comparing addresses proves that the facade hands out the engine's own logger, so lines
        // written through either one land in the same place.
        EXPECT_EQ(&Debug::logger(), &platform::Debug::logger());
    }
    platform::testing::TestWorld fresh;
    EXPECT_FALSE(Debug::isDebugBuild()) << "every new engine starts as a release build";
}

// ---- hierarchy look-ups

class Marker : public platform::Behaviour {
    // Holds no data; the tests tell markers apart by their addresses.
    PLATFORM_TYPE(Marker, platform::Behaviour)
};

class HierarchyTest : public RegistryFixture {
  protected:
    // grandparent (Marker) / parent / from / child (inactive, Marker)
    HierarchyTest()
        : grandparent(world.Create("grandparent")),
          parent(world.Create("parent", grandparent)),
          from(world.Create("from", parent)),
          child(world.Create("child", from)),
          above(grandparent->AddComponent<Marker>()),
          below(child->AddComponent<Marker>()) {
        // The downward look-ups still expect this marker, so inactive children are searched. The
        // upward search treats inactive objects differently.
        child->SetActive(false);
    }

    // The order of these members matters. C++ initialises them as declared here, whatever the
    // constructor's list says, and each object needs its parent to exist, as the markers need
    // their objects.
    GameObject* grandparent;
    GameObject* parent;
    GameObject* from;
    GameObject* child;
    Marker* above;
    Marker* below;
};

TEST_F(HierarchyTest, OneComponentLooksAtItselfThenChildrenThenParents) {
    // The first flag adds the children to the search and the second the parents. The object itself
    // is looked at in either case.
    EXPECT_EQ(GameObjectUtils::GetComponentInHierarchy<Marker>(from, false, false), nullptr);
    EXPECT_EQ(GameObjectUtils::GetComponentInHierarchy<Marker>(from, true, false), below);
    EXPECT_EQ(GameObjectUtils::GetComponentInHierarchy<Marker>(from, false, true), above);
    // Both markers are within reach here, and the child's wins over the grandparent's.
    EXPECT_EQ(GameObjectUtils::GetComponentInHierarchy<Marker>(from, true, true), below);
    EXPECT_EQ(GameObjectUtils::GetComponentInHierarchy<Marker>(nullptr, true, true), nullptr);

    auto* own = from->AddComponent<Marker>();
    EXPECT_EQ(GameObjectUtils::GetComponentInHierarchy<Marker>(from, true, true), own);
}

TEST_F(HierarchyTest, ParentsAreSearchedOnlyWhileActive) {
    // An inactive object is no ancestor to search; its own component still counts.
    parent->SetActive(false);
    // The inactive parent is passed over but does not end the walk, which goes on to the
    // grandparent, whose own flag is still set.
    EXPECT_EQ(GameObjectUtils::GetComponentInHierarchy<Marker>(from, false, true), above);
    // The one marker above now sits on an inactive object, so the search upwards comes back empty.
    grandparent->SetActive(false);
    EXPECT_EQ(GameObjectUtils::GetComponentInHierarchy<Marker>(from, false, true), nullptr);
    EXPECT_EQ(GameObjectUtils::GetComponentInHierarchy<Marker>(grandparent, false, true), above);
}

TEST_F(HierarchyTest, AllComponentsComeFromTheFirstLevelThatHasAny) {
    using Markers = std::vector<Marker*>;
    EXPECT_EQ(GameObjectUtils::GetComponentsInHierarchy<Marker>(from, false, false), Markers{});
    // The object has no marker, so its children answer. The grandparent's marker is not added,
    // although parents were asked for too.
    EXPECT_EQ(GameObjectUtils::GetComponentsInHierarchy<Marker>(from, true, true), Markers{below});
    EXPECT_EQ(GameObjectUtils::GetComponentsInHierarchy<Marker>(from, false, true), Markers{above});
    EXPECT_EQ(GameObjectUtils::GetComponentsInHierarchy<Marker>(nullptr, true, true), Markers{});

    // Two markers on the object itself end the search at the first level. They come back in the
    // order they were added, without the child's or the grandparent's.
    auto* own = from->AddComponent<Marker>();
    auto* second = from->AddComponent<Marker>();
    EXPECT_EQ(GameObjectUtils::GetComponentsInHierarchy<Marker>(from, true, true),
              (Markers{own, second}));
}

// ---- fog

using CameraFogTest = RegistryFixture;

TEST_F(CameraFogTest, SetsTheScenesFogWhenEnabled) {
    auto* fog = CreateAwake<CameraFog>("Camera", [](CameraFog& f) {
        f.FogEnabled = true;
        f.FogDensity = 0.02f;
        f.FogColor = {0.1f, 0.2f, 0.3f, 1.f};
    });

    using platform::RenderSettings;
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), platform::FogMode::Exponential);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.02f);
    EXPECT_EQ(RenderSettings::fogColor(), (platform::Color{0.1f, 0.2f, 0.3f, 1.f}));

    // Neither the changed field nor the disabling touches the scene's fog. The new value arrives
    // when the component is enabled again, so a change at run time needs that switch.
    fog->FogEnabled = false;
    fog->SetEnabled(false);
    EXPECT_TRUE(RenderSettings::fog());
    fog->SetEnabled(true);
    EXPECT_FALSE(RenderSettings::fog());
}

TEST_F(CameraFogTest, TheFirstFrameAppliesItAgain) {
    auto* fog = CreateAwake<CameraFog>("Camera");
    EXPECT_FALSE(platform::RenderSettings::fog());

    // Set after waking but before the first frame, so the step below is what carries the value
    // into the render settings.
    fog->FogEnabled = true;
    world.StepFrames(1);

    EXPECT_TRUE(platform::RenderSettings::fog());
    // The test sets neither density nor colour, so these are the component's defaults.
    EXPECT_FLOAT_EQ(platform::RenderSettings::fogDensity(), 0.003f);
    EXPECT_EQ(platform::RenderSettings::fogColor(), (platform::Color{1, 1, 1, 1}));
}

// ---- sound

class SoundManagerTest : public RegistryFixture {
  protected:
    // These initialisers run after the base fixture has been built, so the world is ready to
    // create objects.
    AudioSource* music = world.Create("Music")->AddComponent<AudioSource>();
    AudioSource* effects = world.Create("Effects")->AddComponent<AudioSource>();
    AudioClip theme{"theme", 30.f};
    AudioClip jump{"jump", 0.5f};
};

TEST_F(SoundManagerTest, PlaysTheSceneMusicWhenCreatedAndStopsItWhenDestroyed) {
    auto* sound = CreateAwake<SoundManager>("Sound", [this](SoundManager& s) {
        s.MusicSource = music;
        s.SceneMusic = &theme;
    });

    EXPECT_EQ(music->clip(), &theme);
    EXPECT_TRUE(music->isPlaying());

    // Destroys the sound manager's component alone. The music source sits on another object and
    // survives, so its state can still be read.
    platform::Object::DestroyImmediate(sound);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundManagerTest, WithoutTheSceneMusicNothingPlays) {
    // The source is set but the clip is not, so waking must leave the source untouched.
    CreateAwake<SoundManager>("Sound", [this](SoundManager& s) { s.MusicSource = music; });

    EXPECT_EQ(music->clip(), nullptr);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundManagerTest, EffectsPlayOnceOnTheEffectsSource) {
    // Added without the callback, so the effects source is still unset and the first PlaySound has
    // nowhere to play.
    auto* sound = world.Create("Sound")->AddComponent<SoundManager>();
    sound->PlaySound(&jump);
    EXPECT_EQ(effects->oneShotCount(), 0);

    sound->FXSource = effects;
    sound->PlaySound(nullptr);
    sound->PlaySound(&jump);
    sound->PlaySound(&jump);

    // Four calls give a count of two: the first had no source and the second no clip, and both
    // were ignored without an error. The same clip played twice counts twice.
    EXPECT_EQ(effects->oneShotCount(), 2);
    EXPECT_TRUE(effects->isPlaying());
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
