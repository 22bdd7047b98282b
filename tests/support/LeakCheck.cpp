#include "engine/host/LeakCheck.h"

#include <gtest/gtest.h>

namespace {

/// Looks for leaks once the tests are over, before the program's exit handlers run.
class LeakCheck final : public testing::Environment {
public:
    void TearDown() override { LookForLeaksNow(); }
};

[[maybe_unused]] testing::Environment* const registered = testing::AddGlobalTestEnvironment(new LeakCheck);

}  // namespace
