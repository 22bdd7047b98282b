#pragma once

#include <functional>
#include <optional>
#include <string>

/// Lets the player review the game in the store that it came from.
class StoreReviewService {
public:
    /// Gets what `LaunchReviewFlow` needs, or nothing on an error.
    using Done = std::function<void(const std::optional<std::string>&)>;

    virtual ~StoreReviewService() = default;

    /// Whether there is a store at all.
    virtual bool IsAvailable() const = 0;
    virtual void RequestReviewFlow(Done done) = 0;
    virtual void LaunchReviewFlow(const std::string& information) = 0;
};
