#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

// A real HTTP server for tests, on 127.0.0.1 and a free port, served from a background
// thread from construction until destruction. Unknown paths answer 404.
class LoopbackHttpServer {
  public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Answers GET `path` with `body` and `status`, after `delay` if one is given (a delay
    // is cut short when the server stops). Registering a path again replaces its route.
    void Route(const std::string& path, std::string body, int status = 200,
               std::chrono::milliseconds delay = std::chrono::milliseconds(0));

    // The path of every request received so far (query strings left off), in arrival order.
    std::vector<std::string> RequestedPaths();

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    std::string Url(std::string_view path) const { return BaseUrl() + std::string(path); }

  private:
    struct Reply {
        std::string body;
        int status = 200;
        std::chrono::milliseconds delay{0};
    };

    void Serve(const httplib::Request& request, httplib::Response& response);
    void WaitUntilRunning();

    httplib::Server server_;
    int port_ = -1;
    std::atomic<bool> listenEnded_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> requested_;
};

}  // namespace platform
