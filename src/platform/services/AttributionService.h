#pragma once

#include <string>

/// Finds out which campaign an installation came from.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Initialize(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void Start() = 0;
};
