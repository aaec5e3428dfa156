/*
 * Reads the seeds and step count from the command line, plays the installations in turn, and lists
 * the screens that were seen.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/Program.h"
#include "soak/Monkey.h"

int main(int argc, char** argv) {
    using namespace tovrane;

    std::uint64_t firstSeed = 1;
    int seeds = 4;
    int steps = 1000;
    CLI::App commandLine("Plays Tovrane at random over a stormy network, and fails at the first fault.");
    commandLine.add_option("--first-seed", firstSeed);
    commandLine.add_option("--seeds", seeds, "How many installations to play, one after another");
    commandLine.add_option("--steps", steps, "Steps for each of them");
    CLI11_PARSE(commandLine, argc, argv);

    logging::setLevel(logging::Level::Error);
    return runProgram([&] {
        Visits visits;
        // A first seed of 7 with 3 seeds plays 7, 8 and 9, all adding to one set. A fault throws
        // past the prints below.
        for (int i = 0; i < seeds; ++i) playLikeAMonkey(firstSeed + i, steps, visits);
        for (const std::string& screen : visits) fmt::print("saw {}\n", screen);
        fmt::print("{} steps without a fault\n", seeds * steps);
    });
}
