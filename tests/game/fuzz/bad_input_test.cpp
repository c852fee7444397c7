/*
 * Runs each fuzz target as a test case of its own, feeding it the stored corpus and then
 * mutations, and fails on the first input that throws.
 */
#include <gtest/gtest.h>

#include "game/fuzz/fuzz_targets.h"

namespace tarvexo {
namespace {

constexpr int kMutations = 400;

class BadInput : public testing::TestWithParam<std::string> {};

TEST_P(BadInput, SurvivesItsCorpusAndMutationsOfIt) {
    const auto target = FuzzTarget::Make(GetParam());
    std::vector<std::string> inputs = FuzzTarget::Corpus(GetParam());
    std::minstd_rand random;
    // The default seed makes every run use the same inputs. Mutations join the pool, so later ones
    // can build on earlier ones.
    for (int i = 0; i < kMutations; ++i) inputs.push_back(Mutate(inputs[random() % inputs.size()], random));
    for (const std::string& input : inputs) ASSERT_NO_THROW(target->Feed(input)) << input;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, BadInput, testing::ValuesIn(FuzzTarget::Names()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tarvexo
