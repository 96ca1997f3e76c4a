/*
 * Drives the HTTP client against a loopback server and checks how replies, failures and limits
 * show up on a request. The usual path is to register a route, start a request, wait until nothing
 * is in flight and then read the result. Requests in flight and the body limit belong to Http as a
 * whole, not to one request, so the fixture drains and resets them after each test. A failed
 * transfer reports an error text with status 0, whereas an HTTP error keeps its status and body.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/net/Http.h"
#include "platform/testing/LoopbackHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A port on 127.0.0.1 that is bound but never listened on, so a connection to it is
// refused, and no other process can take it while the test runs.
class ClosedPort {
  public:
    ClosedPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The address was zeroed, so port 0 asks the system for a free port. Its number exists
        // only after bind, which is why getsockname comes second.
        if (fd_ < 0 || ::bind(fd_, generic, length) != 0 ||
            ::getsockname(fd_, generic, &length) != 0)
            throw std::runtime_error("cannot bind a loopback port");
        port_ = ntohs(address.sin_port);
    }
    // Closing the socket gives the port back, so the object must outlive the request that relies
    // on the refusal.
    ~ClosedPort() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int Port() const { return port_; }

  private:
    int fd_;
    int port_ = 0;
};

class HttpTest : public ::testing::Test {
  protected:
    // Runs before the fixture's members are destroyed, so the server is still there while leftover
    // requests finish. The limit is restored for the tests that follow.
    void TearDown() override {
        Http::WaitForInFlight();
        Http::SetMaxBodyBytes(Http::kDefaultMaxBodyBytes);
    }

    // A request as the headless loop sees it on the next frame.
    static std::shared_ptr<HttpRequest> Fetch(const std::string& url, double timeout = 10) {
        // Get only starts the request; after the wait it is done, whether it succeeded or failed.
        auto request = Http::Get(url, timeout);
        Http::WaitForInFlight();
        return request;
    }

    LoopbackHttpServer server_;
};

TEST_F(HttpTest, SuccessfulReplyCarriesStatusAndBody) {
    server_.Route("/config", R"({"speed": 12})");
    auto request = Fetch(server_.Url("/config"));
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_FALSE(request->IsHttpError());
    EXPECT_EQ(request->Text(), R"({"speed": 12})");
}

TEST_F(HttpTest, HttpStatusesAreNotNetworkErrors) {
    struct Case {
        int status;
        bool httpError;
    };
    // The boundary lies between 399 and 400. A 302 is reported as it came and is no error.
    for (Case c : {Case{200, false}, Case{302, false}, Case{399, false}, Case{400, true},
                   Case{404, true}, Case{500, true}, Case{503, true}}) {
        SCOPED_TRACE(c.status);
        std::string path = "/status/" + std::to_string(c.status);
        server_.Route(path, "body " + std::to_string(c.status), c.status);
        auto request = Fetch(server_.Url(path));
        ASSERT_TRUE(request->IsDone());
        EXPECT_FALSE(request->IsNetworkError()) << request->Error();
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->IsHttpError(), c.httpError);
        EXPECT_EQ(request->Text(), "body " + std::to_string(c.status));
    }
    auto unknown = Fetch(server_.Url("/nowhere"));
    EXPECT_EQ(unknown->StatusCode(), 404);
    EXPECT_TRUE(unknown->IsHttpError());
    EXPECT_FALSE(unknown->IsNetworkError());
}

TEST_F(HttpTest, RefusedConnectionIsANetworkError) {
    ClosedPort closed;
    auto request = Fetch("http://127.0.0.1:" + std::to_string(closed.Port()) + "/");
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NE(request->Error(), "");
    // No status line was received, so the status stays 0 and the failure does not count as an HTTP
    // error as well.
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_FALSE(request->IsHttpError());
}

TEST_F(HttpTest, SlowServerHitsTheRequestTimeout) {
    // The server holds its answer for 5 seconds while the request gives up after 0.2, so the
    // timeout decides the outcome.
    server_.Route("/slow", "too late", 200, 5s);
    auto request = Fetch(server_.Url("/slow"), 0.2);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_EQ(request->Text(), "");
}

TEST_F(HttpTest, BodiesOverTheLimitAbortAsNetworkErrors) {
    struct Case {
        std::size_t limit;
        std::size_t size;
        bool tooLarge;
    };
    // The limit is inclusive: with 1024 allowed, a body of 1024 bytes arrives and one of 1025 is
    // aborted.
    const Case cases[] = {
        {1024, 0, false},
        {1024, 1024, false},
        {1024, 1025, true},
        {64 * 1024, 1024 * 1024, true},  // arrives in many pieces
        {Http::kDefaultMaxBodyBytes, 1024 * 1024, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
        Http::SetMaxBodyBytes(c.limit);
        std::string path = "/body/" + std::to_string(c.size);
        server_.Route(path, std::string(c.size, 'x'));
        auto request = Fetch(server_.Url(path));
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->IsNetworkError(), c.tooLarge) << request->Error();
        // An aborted body leaves nothing behind: neither the 200 the server sent nor the part
        // already received may show.
        EXPECT_EQ(request->StatusCode(), c.tooLarge ? 0 : 200);
        EXPECT_EQ(request->Text().size(), c.tooLarge ? 0 : c.size);
    }
}

TEST_F(HttpTest, OnlyWellFormedHttpUrlsAreFetched) {
    const std::string local = "127.0.0.1:" + std::to_string(server_.Port());
    // The other schemes mostly point at the port of the running server, so a failure there cannot
    // be blamed on a port with no listener. Port 99999 is beyond the largest possible one, 65535.
    const std::string urls[] = {
        "file:///etc/hostname",
        "ftp://" + local + "/",
        "dict://" + local + "/word",
        "gopher://" + local + "/",
        "",
        "http://",
        "http://127.0.0.1:99999/",
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        auto request = Fetch(url);
        ASSERT_TRUE(request->IsDone());
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_NE(request->Error(), "");
        EXPECT_EQ(request->StatusCode(), 0);
        EXPECT_EQ(request->Text(), "");
    }
}

TEST_F(HttpTest, WaitingBeforeAFrameLandsEveryReplyOnThatFrame) {
    server_.Route("/fast", "fast", 200, 50ms);
    server_.Route("/slow", "slow", 200, 300ms);
    auto fast = Http::Get(server_.Url("/fast"), 10);
    auto slow = Http::Get(server_.Url("/slow"), 10);

    // Pumping never blocks, so on its own it cannot outwait a delayed reply.
    Http::Pump();
    EXPECT_FALSE(fast->IsDone());
    EXPECT_FALSE(slow->IsDone());
    // Both requests still count as in flight after the pump; the wait below has to last for the
    // slower one, about 300 ms.
    EXPECT_EQ(Http::InFlightCount(), 2);

    Http::WaitForInFlight();
    EXPECT_EQ(Http::InFlightCount(), 0);
    ASSERT_TRUE(fast->IsDone());
    ASSERT_TRUE(slow->IsDone());
    EXPECT_EQ(fast->Text(), "fast");
    EXPECT_EQ(slow->Text(), "slow");
}

TEST_F(HttpTest, DroppedRequestsStillFinishAndAreFreed) {
    server_.Route("/slow", "slow", 200, 100ms);
    server_.Route("/big", std::string(256 * 1024, 'x'));
    // The returned shared pointer dies at the end of the statement, so from here on only the
    // client itself can keep the request alive.
    std::weak_ptr<HttpRequest> slow = Http::Get(server_.Url("/slow"), 10);
    std::weak_ptr<HttpRequest> big = Http::Get(server_.Url("/big"), 10);
    std::weak_ptr<HttpRequest> refused = Http::Get("ftp://127.0.0.1/", 10);
    // The ftp request counts too: a rejected URL is also finished through the pump or the wait,
    // not inside Get.
    EXPECT_EQ(Http::InFlightCount(), 3);

    Http::Pump();
    Http::WaitForInFlight();
    EXPECT_EQ(Http::InFlightCount(), 0);
    // An expired pointer shows that the client let go of its own reference once the request had
    // finished.
    EXPECT_TRUE(slow.expired());
    EXPECT_TRUE(big.expired());
    EXPECT_TRUE(refused.expired());
}

}  // namespace
}  // namespace platform
