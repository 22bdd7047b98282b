/*
 * Runs one test for each name in FuzzTarget::Names(), first on the target's seeds and then on
 * mutations of them.
 */
#include <gtest/gtest.h>

#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutator.h"

namespace {

class Fuzzing : public testing::TestWithParam<std::string> {};

TEST_P(Fuzzing, TheGameAcceptsTheSeedsAndSurvivesTheirMutations) {
    const auto target = FuzzTarget::Make(GetParam());
    const std::vector<std::string> seeds = target->Seeds();
    for (const std::string& seed : seeds) EXPECT_TRUE(target->Run(seed)) << seed;

    Mutator mutator(1);
    for (int runs = GetParam() == "record_played" ? 8 : 150; runs > 0; --runs) {
        const std::string input = mutator.Mutate(seeds);
        // The result of Run is ignored, so a mutated input may be refused; an exception fails the
        // test.
        ASSERT_NO_THROW(target->Run(input)) << input;
    }
}

INSTANTIATE_TEST_SUITE_P(, Fuzzing, testing::ValuesIn(FuzzTarget::Names()),
                         [](const auto& test) { return test.param; });

}  // namespace
