#include <bit>
#include <cstdlib>
#include <fstream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/base/Files.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutator.h"

namespace {

constexpr unsigned HangSeconds = 30;
constexpr size_t EdgeSlots = 1 << 18;

thread_local bool isTracing = false;
uintptr_t previousBlock = 0;
std::array<uint8_t, EdgeSlots> hits;        // of each edge in this run
std::array<uint8_t, EdgeSlots> seenCounts;  // a bit for each power of two that its hits have reached in some run

/// Runs an input, and says whether it took an edge that was new, or took one much more or less often than before.
bool ReachesSomethingNew(FuzzTarget& target, const std::string& input) {
    hits.fill(0);
    alarm(HangSeconds);
    isTracing = true;
    target.Run(input);
    isTracing = false;
    alarm(0);

    bool isNew = false;
    for (size_t edge = 0; edge < EdgeSlots; ++edge) {
        if (hits[edge] == 0) continue;
        isNew |= !(seenCounts[edge] & std::bit_floor(hits[edge]));
        seenCounts[edge] |= std::bit_floor(hits[edge]);
    }
    return isNew;
}

void Fuzz(FuzzTarget& target, Mutator mutator, std::chrono::seconds duration, const Path& lastInput) {
    const auto end = std::chrono::steady_clock::now() + duration;
    std::vector<std::string> corpus = target.Seeds();
    for (const std::string& seed : corpus) ReachesSomethingNew(target, seed);

    int runs = 0;
    for (; std::chrono::steady_clock::now() < end; ++runs) {
        std::string input = mutator.Mutate(corpus);
        std::ofstream(lastInput, std::ios::binary) << input;
        if (ReachesSomethingNew(target, input)) corpus.push_back(std::move(input));
    }
    std::filesystem::remove(lastInput);
    fmt::print("{} runs, {} inputs kept, {} edges\n", runs, corpus.size(),
               EdgeSlots - std::ranges::count(seenCounts, 0));
}

}  // namespace

/// The compiler calls this in every basic block of the files under test.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    if (!isTracing) return;
    const auto block = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    uint8_t& count = hits[(block ^ previousBlock) % EdgeSlots];
    count += count < 255;
    previousBlock = block >> 1;
}

int main(int argc, char** argv) {
    std::string name;
    int seconds = 60;
    uint64_t seed = 1;
    Path replay;

    CLI::App app("Feeds the game damaged input, guided by coverage. A fault leaves TARGET.input. See docs/testing.md.");
    app.add_option("target", name, "What to feed")->required()->check(CLI::IsMember(FuzzTarget::Names()));
    app.add_option("--seconds", seconds, "How long to go on [60]");
    app.add_option("--seed", seed, "Of the mutations [1]");
    app.add_option("--replay", replay, "Run this one input")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    const auto target = FuzzTarget::Make(name);
    if (replay.empty()) {
        Fuzz(*target, Mutator(seed), std::chrono::seconds(seconds), name + ".input");
    } else {
        fmt::print("{}\n", target->Run(ReadFile(replay).value()) ? "accepted" : "refused");
    }
}
