/*
 * Times work on a steady clock and prints each figure beside its limit. compare() and check()
 * differ in how they come by a verdict, but both hand it to print(), which also folds it into
 * allMet_. One miss therefore holds for the rest of the report.
 */
#include "game/Report.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include <fmt/core.h>

namespace tovrane {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Report::compare(std::string_view name, const std::function<void()>& work, std::string_view floorName,
                     const std::function<void()>& floor, double largestRatio) {
    // Odd, so that index 60 of the sorted figures is the true median, with 60 on either side.
    constexpr std::size_t kRounds = 121;
    std::array<double, kRounds> figures{};
    std::array<double, kRounds> floors{};
    for (std::size_t round = 0; round < kRounds; ++round) {
        // Taking turns lets a slow spell of the machine fall on both sides alike.
        figures[round] = millisecondsOf(work);
        floors[round] = millisecondsOf(floor);
    }
    std::ranges::sort(figures);
    std::ranges::sort(floors);
    // A ratio of two medians: 10 ms over 4 ms gives 2.5. Sorting has already broken up the pairs
    // of each round.
    const double ratio = figures[kRounds / 2] / floors[kRounds / 2];
    print(fmt::format("{:<46}{:>7.1f} ms   {} {:.1f} ms, ratio {:.2f}, at most {}", name, figures[kRounds / 2],
                      floorName, floors[kRounds / 2], ratio, largestRatio),
          ratio <= largestRatio);
}

void Report::check(std::string_view name, double figure, double limit, std::string_view unit) {
    print(fmt::format("{:<46}{:>7.1f} {}   at most {}", name, figure, unit, limit), figure <= limit);
}

void Report::print(std::string_view line, bool met) {
    fmt::print("{}: {}\n", line, met ? "met" : "MISSED");
    // Shows the line at once even through a pipe, and keeps it if a later step ends the process.
    std::fflush(stdout);
    allMet_ &= met;
}

}  // namespace tovrane
