#pragma once

#include <string>

#include "platform/loop/AsyncOperation.h"

namespace platform {

// One GET started by Http::Get. Routines await it; once IsDone() its result is fixed: either a
// network error (no HTTP status was received) or a response with a status and a body.
class HttpRequest : public AsyncOperation {
  public:
    bool IsDone() const override { return done_; }

    // DNS, connection, timeout, a body over the size limit, a bad or refused URL.
    bool IsNetworkError() const { return done_ && !error_.empty(); }
    const std::string& Error() const { return error_; }
    // 0 until a response arrives, and on a network error.
    int StatusCode() const { return statusCode_; }
    bool IsHttpError() const { return statusCode_ >= 400; }
    const std::string& Text() const { return text_; }

  private:
    friend class Http;

    void Succeed(int statusCode, std::string text);
    void Fail(std::string error);

    bool done_ = false;
    std::string error_;
    int statusCode_ = 0;
    std::string text_;
};

}  // namespace platform
