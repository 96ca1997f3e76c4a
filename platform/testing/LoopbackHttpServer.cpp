#include "platform/testing/LoopbackHttpServer.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// The only address this server may ever listen on.
constexpr const char* kLoopback = "127.0.0.1";

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    // One request per connection: an idle keep-alive connection would hold stop() for the
    // keep-alive timeout.
    server_.set_keep_alive_max_count(1);
    // Routes are looked up per request, so tests can add them while the server runs.
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    });
    port_ = server_.bind_to_any_port(kLoopback);
    if (port_ < 0) throw std::runtime_error("LoopbackHttpServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        listenEnded_ = true;
    });
    WaitUntilRunning();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_.stop();
    thread_.join();
}

void LoopbackHttpServer::Route(const std::string& path, std::string body, int status,
                               std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    routes_[path] = Reply{std::move(body), status, delay};
}

std::string LoopbackHttpServer::BaseUrl() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(port_);
}

std::vector<std::string> LoopbackHttpServer::RequestedPaths() {
    std::lock_guard lock(mutex_);
    return requested_;
}

void LoopbackHttpServer::Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    requested_.push_back(request.path);
    auto route = routes_.find(request.path);
    if (route == routes_.end()) {
        response.status = 404;
        response.set_content("no route", "text/plain");
        return;
    }
    Reply reply = route->second;
    stopping_.wait_for(lock, reply.delay, [this] { return stopped_; });
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
}

void LoopbackHttpServer::WaitUntilRunning() {
    // stop() does nothing until the accept loop has started, so the destructor must not
    // run before it has.
    while (!server_.is_running()) {
        if (listenEnded_) {
            thread_.join();
            throw std::runtime_error("LoopbackHttpServer: the server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace platform
