#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Service.h"

/// What a GET came to.
struct HttpResponse {
    enum class Result {
        Answered,  // whatever the status code
        TimedOut,
        Failed,  // no connection, a bad certificate, a bad address
    };

    Result result = Result::Failed;
    int status = 0;
    std::map<std::string, std::string> headers;  // by lower-case name
    std::string body;
    std::string error;  // what went wrong, unless answered

    /// The Date header in seconds since 1970 (UTC); nothing when it is absent or is no HTTP date.
    std::optional<int64_t> Date() const;
};

/// A GET under way. Destroying it abandons the transfer.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Moves the transfer on without blocking. Call it once a frame until it is true.
    virtual bool IsDone() = 0;
    const HttpResponse& Response() const { return _response; }

protected:
    HttpResponse _response;
};

/// The HTTP client. It speaks http and https, with certificates verified. The address "local:" is answered at once
/// from the device's clock, with a Date header and no body, and nothing leaves the machine.
class Http : public Service<Http> {
public:
    static constexpr std::string_view LocalAddress = "local:";
    static constexpr size_t MaxBodySize = 4 << 20;  // bytes; a longer answer fails

    /// The device's clock, in seconds since 1970 (UTC).
    using Clock = std::function<int64_t()>;

    explicit Http(Clock clock);
    ~Http();

    std::unique_ptr<HttpRequest> Send(const std::string& address, std::chrono::milliseconds timeLimit) const;

    /// Whether the device has a network on which `address` could be reached. Sends nothing.
    bool IsReachable(std::string_view address) const;

    /// While set, nothing is reachable and every request fails, as on a device in flight mode.
    void SetOffline(bool isOffline) { _isOffline = isOffline; }

private:
    Clock _clock;
    bool _isOffline = false;
};
