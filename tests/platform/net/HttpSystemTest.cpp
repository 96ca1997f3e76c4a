/*
 * Runs a coroutine that awaits an HTTP request inside a headless world and records the frame on
 * which it resumes.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/loop/Time.h"
#include "platform/net/Http.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

class Fetcher : public Behaviour {
    PLATFORM_TYPE(Fetcher, Behaviour)
    std::string url;
    int frame = -1;
    std::string body;
    Routine Fetch() {
        auto request = Http::Get(url, 5.0);
        co_await request;
        frame = Time::frameCount();
        body = request->Text();
    }
};

TEST(HttpSystem, HeadlessLoopWaitsSoAReplyLandsOnTheNextFrame) {
    LoopbackHttpServer server;
    server.Route("/slow", "done", 200, std::chrono::milliseconds(150));
    TestWorld world;
    auto* fetcher = world.Create("fetcher")->AddComponent<Fetcher>();
    fetcher->url = server.Url("/slow");
    fetcher->StartRoutine(fetcher->Fetch());
    // The reply takes 150 ms, far longer than two unpaced frames, so frame 1 is reached with the
    // body only if the loop waits for it. A frame of -1 would mean the coroutine did not resume.
    world.StepFrames(2);
    EXPECT_EQ(fetcher->frame, 1);
    EXPECT_EQ(fetcher->body, "done");
}

}  // namespace
}  // namespace platform::testing
