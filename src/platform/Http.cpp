/*
 * Turns an address into an `HttpRequest` that the caller polls. `Send` answers offline and local
 * requests itself with an already finished request, and hands the rest to libcurl. A real transfer
 * has a multi handle of its own and advances only inside `IsDone`, where callbacks fill the
 * response and `Finish` settles its result. Until `IsDone` returns true, the response may be
 * partial and still reads as failed.
 */
#include "platform/Http.h"

#include <algorithm>
#include <cctype>

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/Parse.h"

namespace {

using Result = HttpResponse::Result;

constexpr long MaxRedirects = 5;

class FinishedRequest final : public HttpRequest {
public:
    explicit FinishedRequest(HttpResponse response) { _response = std::move(response); }

    bool IsDone() override { return true; }
};

class CurlRequest final : public HttpRequest {
public:
    // Nothing is sent yet: the first `IsDone` starts the transfer. libcurl keeps a pointer to
    // `_response`, so the object must stay at its address, as it does behind the `unique_ptr` from
    // `Send`.
    CurlRequest(const std::string& address, std::chrono::milliseconds timeLimit) {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(timeLimit.count(), 1));  // 0 would mean no limit
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up waits for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_response);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlRequest::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &_response);
        if (curl_multi_add_handle(_multi.get(), easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    // libcurl wants the easy handle detached before either is cleaned up. The members then go in
    // reverse order of declaration, the easy handle first.
    ~CurlRequest() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    bool IsDone() override {
        if (_isDone) return true;

        int count = 0;
        if (curl_multi_perform(_multi.get(), &count) != CURLM_OK) {
            // A multi error has no `CURLcode` of its own, so this one stands in and the result is
            // `Failed`.
            Finish(CURLE_FAILED_INIT);
        } else if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            Finish(message->data.result);
        }
        return _isDone;
    }

private:
    static size_t OnBody(char* bytes, size_t, size_t count, void* response) {
        std::string& body = static_cast<HttpResponse*>(response)->body;
        // Taking fewer bytes than offered makes libcurl abort, which ends as `Failed`. A body of
        // exactly 4194304 bytes still passes; what arrived before the abort stays in `body`.
        if (body.size() + count > Http::MaxBodySize) return 0;
        body.append(bytes, count);
        return count;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, void* response) {
        auto& headers = static_cast<HttpResponse*>(response)->headers;
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            headers.clear();  // those were a redirect's
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Only the first colon splits, so the time in "Date: Tue, 01 Jan 2030 10:00:00 GMT"
            // stays whole. A repeated header keeps its last value, and the blank line that ends
            // the headers is skipped.
            std::string name(line.substr(0, colon));
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            headers[name] = Trim(line.substr(colon + 1));
        }
        return count;
    }

    void Finish(CURLcode code) {
        _isDone = true;
        if (code != CURLE_OK) {
            _response.result = code == CURLE_OPERATION_TIMEDOUT ? Result::TimedOut : Result::Failed;
            _response.error = curl_easy_strerror(code);
            return;
        }
        long status = 0;
        // After redirects this is the status of the last response. A 404 counts as answered too.
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.result = Result::Answered;
        _response.status = static_cast<int>(status);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    bool _isDone = false;
};

bool IsLoopback(std::string_view address) {
    const std::vector<std::string_view> pieces = Split(address, ":/");
    return pieces.size() > 1 && (pieces[1] == "localhost" || pieces[1] == "127.0.0.1");
}

// Loopback does not count, which is why `IsReachable` tests for loopback addresses first.
bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // unknown: let the request find out
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address is listed with a null `ifa_addr`.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

std::optional<int64_t> HttpResponse::Date() const {
    const auto header = headers.find("date");
    const time_t seconds = header == headers.end() ? -1 : curl_getdate(header->second.c_str(), nullptr);
    // `curl_getdate` gives -1 for text it cannot read; dates before 1970 are dropped with it,
    // while 0 is valid.
    return seconds < 0 ? std::nullopt : std::optional<int64_t>(seconds);
}

Http::Http(Clock clock) : _clock(std::move(clock)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Http::~Http() {
    // Each request must be destroyed before this, since libcurl's global state has to outlive its
    // handles.
    curl_global_cleanup();
}

std::unique_ptr<HttpRequest> Http::Send(const std::string& address, std::chrono::milliseconds timeLimit) const {
    HttpResponse response;
    // Tested first, so that even the local address fails while offline; `result` keeps its
    // default, `Failed`.
    if (_isOffline) {
        response.error = "the device is offline";
    } else if (address == LocalAddress) {
        response.result = Result::Answered;
        response.status = 200;
        // Written in the form that `Date` parses: a clock at 0 gives "Thu, 01 Jan 1970 00:00:00
        // GMT", which reads back as 0.
        response.headers["date"] = fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(_clock()));
    } else {
        return std::make_unique<CurlRequest>(address, timeLimit);
    }
    return std::make_unique<FinishedRequest>(std::move(response));
}

bool Http::IsReachable(std::string_view address) const {
    return !_isOffline && (address == LocalAddress || IsLoopback(address) || HasNetworkInterface());
}
