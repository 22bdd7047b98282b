#pragma once

#include <stdexcept>

/// A step that could not be carried out, or an expectation that did not hold.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
