/*
 * Feeds hand-set frame rates to a performance checker and moves LOD elements in front of a camera,
 * then reads back the priority, band and active state that result. The fixture creates a counter
 * together with the checker that reads it, so a test writes a rate and asks for a decision without
 * running frames. An element is set up asleep, and activating its object makes it pick a band and
 * join the manager's list. The current priority links the two halves: it settles whether an
 * element may stay on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlexaRunnerEngine/track/LODElement.h"
#include "PlexaRunnerEngine/track/PerformanceChecker.h"
#include "PlexaRunnerEngine/track/RunnerLODManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

using P = PerformancePriority;

class PerformanceTest : public ::testing::Test {
  protected:
    // Each call also makes a new counter and points the fixture at it, so a checker made earlier
    // keeps its old counter and no longer follows Sample(). The ranges share the limits 15 and 25,
    // and an average above 60 fits none of them.
    PerformanceChecker* MakeChecker(bool continuous) {
        counter = world.Create("FPS")->AddComponent<FPSCounter>();
        auto* checker = world.Create("Checker")->AddComponent<PerformanceChecker>();
        checker->FPSCounter = counter;
        checker->ContinuousCheck = continuous;
        checker->MinSamplesToCheckPriority = 0;
        checker->Priorities = {
            {P::Normal, {15.f, 25.f}}, {P::Low, {25.f, 60.f}}, {P::High, {0.f, 15.f}}};
        checker->Init();
        return checker;
    }
    bool Sample(PerformanceChecker* checker, float fps) {
        counter->FPS = fps;
        return checker->CheckPerformance();
    }

    platform::testing::TestWorld world;
    FPSCounter* counter = nullptr;
};

TEST_F(PerformanceTest, TheFifthSampleDecidesOnTheAverageOfTheLastFive) {
    PerformanceChecker* checker = MakeChecker(true);
    EXPECT_EQ(checker->MinSamplesToCheckPriority, 5) << "0 on the scene object works as 5";
    for (float fps : {30.f, 30.f, 30.f, 30.f}) EXPECT_FALSE(Sample(checker, fps));
    // (4 * 30 + 20) / 5 = 28. Sampling and averaging are called separately here, so the average
    // can be read on its own.
    counter->FPS = 20.f;
    checker->TakeSample();
    EXPECT_FLOAT_EQ(checker->AnalyseSamples(), 28.f);

    PerformanceChecker* deciding = MakeChecker(true);
    std::vector<P> heard;
    const int token =
        PerformanceChecker::OnChangePriority.Subscribe([&](P p) { heard.push_back(p); });
    // The fifth 20 completes the set, and the average of 20 lies in 15 to 25, which is Normal.
    for (float fps : {20.f, 20.f, 20.f, 20.f}) Sample(deciding, fps);
    EXPECT_TRUE(Sample(deciding, 20.f));
    EXPECT_EQ(deciding->GetCurrentPriority(), P::Normal);
    // Exactly 25 lies in both ranges: the configs are walked Low first.
    for (float fps : {25.f, 25.f, 25.f, 25.f, 25.f}) Sample(deciding, fps);
    EXPECT_EQ(deciding->GetCurrentPriority(), P::Low);
    EXPECT_EQ(deciding->Samples->size(), 5u) << "the window slides by whole windows";
    // An average in no range keeps the priority and raises nothing.
    for (float fps : {90.f, 90.f, 90.f, 90.f, 90.f}) EXPECT_FALSE(Sample(deciding, fps));
    // Fifteen samples raise two events, one for each change of priority.
    EXPECT_EQ(heard, (std::vector<P>{P::Normal, P::Low}));
    // The event is static, so the subscription would outlive `heard`, which the lambda holds by
    // reference.
    PerformanceChecker::OnChangePriority.Unsubscribe(token);
}

TEST_F(PerformanceTest, WithoutContinuousCheckEveryDecisionNeedsAFreshSet) {
    PerformanceChecker* checker = MakeChecker(false);
    // The average of 10 gives High and empties the samples. The four 40s after it are one short of
    // a new set, so High stays although 40 lies in the Low range.
    for (float fps : {10.f, 10.f, 10.f, 10.f, 10.f}) Sample(checker, fps);
    EXPECT_EQ(checker->GetCurrentPriority(), P::High);
    EXPECT_TRUE(checker->Samples->empty());
    for (float fps : {40.f, 40.f, 40.f, 40.f}) Sample(checker, fps);
    EXPECT_EQ(checker->GetCurrentPriority(), P::High);
}

// Adds a main camera that stays where it was created, so an element's z serves as its distance.
class LODTest : public PerformanceTest {
  protected:
    LODTest() {
        platform::GameObject* eye = world.Create("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
    }
    // The world goes without messages: the manager lets go of the element events first.
    ~LODTest() override {
        // The base fixture destroys the world after this body, so the manager's object still
        // exists here. The pointer stays null in tests that do not call Manager().
        if (manager) manager->gameObject()->SetActive(false);
    }
    RunnerLODManager* Manager() {
        manager = RunnerLODManager::Instance();
        return manager;
    }
    // An element at z with bands below 20 and 50, asleep until its object is activated.
    LODElement* MakeElement(float z, P priority) {
        platform::GameObject* root = world.Create("Tree");
        root->SetActive(false);
        root->transform()->SetPosition({0.f, 0.f, z});
        auto* element = root->AddComponent<LODElement>();
        element->Priority = priority;
        // The bands go in farthest first, so finding 20 at index 0 later shows that they were
        // sorted.
        for (float distance : {50.f, 20.f}) {
            platform::GameObject* band = world.Create("Band", root);
            auto* config = root->AddComponent<LODConfig>();
            config->MaxDistance = distance;
            config->LODTransform = band->transform();
            element->LODConfigs.emplace_back(config);
        }
        return element;
    }

    RunnerLODManager* manager = nullptr;
};

TEST_F(LODTest, AnElementShowsTheBandOfItsDistance) {
    LODElement* element = MakeElement(10.f, P::High);
    element->gameObject()->SetActive(true);
    EXPECT_EQ(element->CurrentLODIndex, 0);
    EXPECT_TRUE(element->LODConfigs[0]->LODTransform->gameObject()->activeSelf());
    EXPECT_EQ(element->LODConfigs[0]->MaxDistance, 20.f) << "bands are sorted nearest first";
    EXPECT_FALSE(element->LODConfigs[1]->LODTransform->gameObject()->activeSelf());

    element->transform()->SetPosition({0.f, 0.f, 30.f});
    // The result tells whether the band changed: at 30 the index goes from 0 to 1, and a second
    // call at the same place returns false.
    EXPECT_TRUE(element->ApplyCorrectLOD());
    EXPECT_EQ(element->CurrentLODIndex, 1);
    EXPECT_FALSE(element->ApplyCorrectLOD());
    // The limit is exclusive: 50 is not below 50, so no band fits, the index becomes -1 and the
    // last band is hidden.
    element->transform()->SetPosition({0.f, 0.f, 50.f});
    element->ApplyCorrectLOD();
    EXPECT_EQ(element->CurrentLODIndex, -1);
    EXPECT_FALSE(element->LODConfigs[1]->LODTransform->gameObject()->activeSelf());
}

TEST_F(LODTest, AnElementBelowTheCurrentPrioritySwitchesItselfOff) {
    RunnerLODManager* manager = Manager();
    manager->PerformanceChecker = MakeChecker(true);
    manager->Init(true);
    // Set directly, as no samples are taken here. At High a Normal element is turned away; at Low
    // the same element is admitted when its object is activated again.
    manager->PerformanceChecker->CurrentPriority = P::High;

    LODElement* normal = MakeElement(10.f, P::Normal);
    normal->gameObject()->SetActive(true);
    EXPECT_FALSE(normal->gameObject()->activeSelf());
    EXPECT_TRUE(manager->LODElements->empty());

    manager->PerformanceChecker->CurrentPriority = P::Low;
    normal->gameObject()->SetActive(true);
    EXPECT_TRUE(normal->gameObject()->activeSelf());
    EXPECT_EQ(manager->LODElements->size(), 1u);
}

TEST_F(LODTest, AtMostOneElementChangesBandPerFrame) {
    RunnerLODManager* manager = Manager();
    manager->Init(true);
    LODElement* first = MakeElement(10.f, P::High);
    LODElement* second = MakeElement(10.f, P::High);
    first->gameObject()->SetActive(true);
    second->gameObject()->SetActive(true);
    first->transform()->SetPosition({0.f, 0.f, 30.f});
    second->transform()->SetPosition({0.f, 0.f, 30.f});
    manager->StartLODProcess();

    int frames = 0;
    // The frame in which the first element gets its turn is left open; the limit of 100 keeps the
    // loop finite.
    while (first->CurrentLODIndex != 1 && frames < 100) {
        world.StepFrames(1);
        ++frames;
    }
    // Both elements belong in band 1 now. A sum of 1 means one is there and the other still at 0;
    // two moves in one frame would give 2.
    ASSERT_EQ(first->CurrentLODIndex + second->CurrentLODIndex, 1) << "one of the two has moved";
    world.StepFrames(1);
    EXPECT_EQ(second->CurrentLODIndex, 1);
    manager->FinishLODProcess();
}

}  // namespace
}  // namespace PlexaRunnerEngine
