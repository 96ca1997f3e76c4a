#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/HttpRequest.h"

namespace platform {

// HTTP GET for the game, on one thread: requests advance only inside Pump() or
// WaitForInFlight(), which the frame loop calls. Only http and https URLs are fetched;
// every failure becomes the request's result, nothing throws.
class Http {
  public:
    static constexpr std::size_t kDefaultMaxBodyBytes = 8 * 1024 * 1024;

    // Starts a GET. A timeout of zero or less means none. The request finishes even when
    // the caller drops the returned pointer.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds);

    // Bodies larger than this abort the request as a network error; applies to requests
    // started afterwards.
    static void SetMaxBodyBytes(std::size_t bytes);

    // Advances every transfer as far as it can without blocking.
    static void Pump();
    // Blocks until every in-flight request has finished or reached its own timeout.
    static void WaitForInFlight();
    static int InFlightCount();

  private:
    static void Advance();
    static void CollectFinished();
    static void Finish(void* easy, int result);
    static void FailAll(const std::string& error);
};

}  // namespace platform
