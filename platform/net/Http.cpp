/*
 * Runs HTTP GETs through one libcurl multi handle without a thread of its own. Get() sets up a
 * transfer and queues it; Pump() or WaitForInFlight() later drives them all through Advance(),
 * during which libcurl hands body bytes to OnBody. Finished transfers leave the shared list and
 * settle their HttpRequest. The list owns each transfer while libcurl knows its handle, so a
 * handle has to be removed from the multi handle before its transfer is freed.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace platform {
namespace {

// One GET in progress. libcurl keeps raw pointers to this object and its error buffer, so it must
// not move: it is not copyable, and the list holds it by unique_ptr so that growth moves only the
// pointer.
struct Transfer {
    Transfer(std::shared_ptr<HttpRequest> request, std::size_t maxBodyBytes)
        : easy(curl_easy_init()), request(std::move(request)), maxBodyBytes(maxBodyBytes) {}
    ~Transfer() { curl_easy_cleanup(easy); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy;
    // Held here too, so a request whose caller let go still finishes and is freed cleanly.
    std::shared_ptr<HttpRequest> request;
    // Copied at the start, so a later SetMaxBodyBytes leaves this transfer alone.
    std::size_t maxBodyBytes;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

struct HttpState {
    HttpState() = default;
    HttpState(const HttpState&) = delete;
    HttpState& operator=(const HttpState&) = delete;
    // The order matters: detach the handles, free them, then the multi handle, and libcurl's
    // global state last. Without a multi handle the list is empty, as Start() adds nothing until
    // one exists.
    ~HttpState() {
        for (auto& transfer : transfers) curl_multi_remove_handle(multi, transfer->easy);
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
        if (globalReady) curl_global_cleanup();
    }

    bool globalReady = false;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;  // in start order
    std::size_t maxBodyBytes = Http::kDefaultMaxBodyBytes;
};

HttpState& State() {
    static HttpState state;
    return state;
}

// Set up on first use, so a run that never fetches never starts libcurl; null if it can't.
CURLM* Multi() {
    auto& state = State();
    // A failed start leaves the flag false, so the next request tries again.
    if (!state.globalReady) state.globalReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (state.globalReady && !state.multi) state.multi = curl_multi_init();
    return state.multi;
}

// libcurl calls this for each chunk of the body. The check below compares with the room left,
// which cannot wrap because the body never exceeds the limit: with 90 of 100 bytes held, a chunk
// of 10 fits and one of 11 aborts.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Returning less than was given makes libcurl abort the transfer.
    if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;
    }
    try {
        transfer.body.append(data, bytes);
    } catch (const std::exception&) {
        return 0;  // an exception must not unwind through libcurl
    }
    return bytes;
}

long TimeoutMilliseconds(double seconds) {
    // Written as a negation so that NaN also lands here.
    if (!(seconds > 0)) return 0;  // libcurl's "no timeout"
    // Rounded up: a tiny positive timeout must not turn into 0, which would mean none.
    return static_cast<long>(std::clamp(std::ceil(seconds * 1000.0), 1.0, double(INT_MAX)));
}

// Redirects have their own protocol list; limiting only the first URL would still let a server
// redirect to another scheme. The string options replace the bit masks from libcurl 7.85 on.
CURLcode AllowOnlyWeb(CURL* easy) {
#if LIBCURL_VERSION_NUM >= 0x075500
    CURLcode code = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (code != CURLE_OK) return code;
    return curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    const long web = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    CURLcode code = curl_easy_setopt(easy, CURLOPT_PROTOCOLS, web);
    if (code != CURLE_OK) return code;
    return curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, web);
#endif
}

CURLcode Configure(Transfer& transfer, const std::string& url, double timeoutSeconds) {
    CURL* easy = transfer.easy;
    // The braced list is evaluated in full, in order, before the loop starts, so every option is
    // attempted and the first failure is the one reported.
    for (CURLcode code : {
             curl_easy_setopt(easy, CURLOPT_URL, url.c_str()),
             AllowOnlyWeb(easy),
             curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L),
             curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L),
             // No SIGALRM for name-lookup timeouts: a signal would hit the whole game.
             curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L),
             curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(timeoutSeconds)),
             curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody),
             curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer),
             curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error),
         }) {
        if (code != CURLE_OK) return code;
    }
    return CURLE_OK;
}

// Adds a transfer for `request`: the reason it could not start, or empty once it runs.
std::string Start(const std::shared_ptr<HttpRequest>& request, const std::string& url,
                  double timeoutSeconds) {
    CURLM* multi = Multi();
    if (!multi) return "libcurl could not start";
    auto& state = State();
    auto transfer = std::make_unique<Transfer>(request, state.maxBodyBytes);
    if (!transfer->easy) return "libcurl could not create a transfer";
    if (CURLcode code = Configure(*transfer, url, timeoutSeconds); code != CURLE_OK)
        return curl_easy_strerror(code);
    // Stored before libcurl learns of the handle: if growing the list throws, libcurl is not left
    // with a handle that is about to be freed.
    state.transfers.push_back(std::move(transfer));
    if (CURLMcode code = curl_multi_add_handle(multi, state.transfers.back()->easy);
        code != CURLM_OK) {
        // The handle was never added, so it can be freed without removing it.
        state.transfers.pop_back();
        return curl_multi_strerror(code);
    }
    return {};
}

int ResponseCode(CURL* easy) {
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

std::string ErrorText(const Transfer& transfer, CURLcode result) {
    // Checked first because libcurl itself would only report a failed write. Its error buffer
    // comes next, being more specific than the generic text for the code.
    if (transfer.tooLarge)
        return "response body is larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    if (transfer.error[0] != '\0') return transfer.error;
    return curl_easy_strerror(result);
}

}  // namespace

// Nothing is sent yet; the transfer moves only when pumped. A failed start is reported through the
// returned request, which is then already done.
std::shared_ptr<HttpRequest> Http::Get(const std::string& url, double timeoutSeconds) {
    auto request = std::make_shared<HttpRequest>();
    std::string error;
    try {
        error = Start(request, url, timeoutSeconds);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!error.empty()) request->Fail(std::move(error));
    return request;
}

void Http::SetMaxBodyBytes(std::size_t bytes) {
    State().maxBodyBytes = bytes;
}

void Http::Pump() {
    if (!State().transfers.empty()) Advance();
}

void Http::WaitForInFlight() {
    auto& state = State();
    while (!state.transfers.empty()) {
        Advance();
        // Advance() may have just finished the last one; polling then would wait for nothing.
        if (state.transfers.empty()) break;
        // libcurl wakes sooner than this when a transfer's own timeout is due.
        CURLMcode code = curl_multi_poll(state.multi, nullptr, 0, 1000, nullptr);
        // Emptying the list here is also what ends the loop after a polling error.
        if (code != CURLM_OK) FailAll(curl_multi_strerror(code));
    }
}

int Http::InFlightCount() {
    return static_cast<int>(State().transfers.size());
}

// Callers make sure the list is not empty, which also means the multi handle exists.
void Http::Advance() {
    try {
        int running = 0;
        CURLMcode code = curl_multi_perform(State().multi, &running);
        if (code == CURLM_OK)
            CollectFinished();
        else
            FailAll(curl_multi_strerror(code));
    } catch (const std::exception& e) {
        // Only allocation can throw here; fail everything rather than leave requests hanging.
        FailAll(e.what());
    }
}

void Http::CollectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(State().multi, &queued)) {
        // Both fields are read before Finish() removes the handle, because removal invalidates the
        // message.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void Http::Finish(void* easy, int result) {
    auto& transfers = State().transfers;
    auto found = std::find_if(transfers.begin(), transfers.end(),
                              [&](const auto& transfer) { return transfer->easy == easy; });
    if (found == transfers.end()) return;
    // Taken out of the list before erase() invalidates `found`; the local owner then keeps the
    // handle and body alive until the request is settled.
    std::unique_ptr<Transfer> transfer = std::move(*found);
    transfers.erase(found);
    curl_multi_remove_handle(State().multi, transfer->easy);
    auto code = static_cast<CURLcode>(result);
    // Any HTTP status counts as success here: a 404 arrives as a response with its body, and only
    // transfer errors go to Fail().
    if (code == CURLE_OK)
        transfer->request->Succeed(ResponseCode(transfer->easy), std::move(transfer->body));
    else
        transfer->request->Fail(ErrorText(*transfer, code));
}

void Http::FailAll(const std::string& error) {
    auto& state = State();
    // Emptied up front, so no request is still counted as in flight while the failures are handed
    // out.
    auto transfers = std::move(state.transfers);
    state.transfers.clear();
    for (auto& transfer : transfers) {
        curl_multi_remove_handle(state.multi, transfer->easy);
        transfer->request->Fail(error);
    }
}

}  // namespace platform
