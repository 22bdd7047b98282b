#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// Collects named events. It never fails in a way that the game has to handle.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Events are dropped while this is off.
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};
