#include "platform/net/HttpRequest.h"

#include <utility>

namespace platform {

void HttpRequest::Succeed(int statusCode, std::string text) {
    statusCode_ = statusCode;
    text_ = std::move(text);
    done_ = true;
}

void HttpRequest::Fail(std::string error) {
    // An empty reason would read as success.
    error_ = error.empty() ? "network error" : std::move(error);
    done_ = true;
}

}  // namespace platform
