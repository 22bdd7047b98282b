#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

/// Work of a service that may span frames. The caller looks at it once a frame.
struct ServiceTask {
    enum class State { Running, Completed, Faulted, Unavailable };

    State state = State::Running;
    std::string message;  // what went wrong, or what is missing
};
using ServiceTaskPtr = std::shared_ptr<const ServiceTask>;

/// The service has noticed that the configuration changed, or could not look.
struct ConfigUpdate {
    std::vector<std::string> updatedKeys;
    std::string error;
};

/// Texts by key that the game's operator can change after its release. Fetched values are read only once they have
/// been activated.
class RemoteConfigService : public Object {
public:
    /// Ends `Unavailable` on a device that lacks something the service needs.
    virtual ServiceTaskPtr CheckDependencies() = 0;
    /// May answer with values fetched less than `cacheExpiration` ago, but never with older ones than `updated` told
    /// of.
    virtual ServiceTaskPtr Fetch(std::chrono::seconds cacheExpiration) = 0;
    virtual ServiceTaskPtr Activate() = 0;

    virtual std::vector<std::string> Keys() const = 0;
    /// Empty for an absent key. May throw.
    virtual std::string Value(std::string_view key) const = 0;

    /// Stops all work of the service.
    virtual void Dispose() = 0;

    Signal<const ConfigUpdate&> updated;
};
