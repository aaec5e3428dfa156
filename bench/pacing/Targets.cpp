/*
 * Sums up many simulated careers and prints how they compare with the pacing aimed for.
 * reportTargets() draws one figure at a time from each career through spreadOf(), and check()
 * prints the line and gives the verdict. At least one career is needed, as a spread takes the
 * first, middle and last of the sorted values.
 */
#include "pacing/Targets.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

namespace tovrane::pacing {

namespace {

/// A stage is clearly later than the one before when it takes this many times the hours.
constexpr double kClearlyLater = 1.25;

struct Target {
    double least, most;
};

/// In hours, in the order of `kStages`.
constexpr std::array<Target, kStages.size()> kClearTargets{{{2, 6}, {0, 60}, {0, 60}, {0, 60}, {0, kMostHours}}};
constexpr Target kFirstRunFloors{5, 12};
constexpr Target kRunsToEarlyFloor{1, 10};

struct Spread {
    double median, lowest, highest;
};

// `figure` may be a lambda or a pointer to a member, as with the floor of the first run, whose int
// becomes a double.
Spread spreadOf(const std::vector<Career>& careers, const std::function<double(const Career&)>& figure) {
    std::vector<double> values;
    for (const Career& career : careers) values.push_back(figure(career));
    std::ranges::sort(values);
    // With five values both indices are 2; with four they are 1 and 2, and the median is their
    // mean. A milestone never reached is infinite and sorts last, so once half of the careers lack
    // it the median is infinite too.
    return {(values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2, values.front(), values.back()};
}

bool check(const std::string& name, Spread spread, Target target) {
    // The median alone decides, both ends included. The lowest and highest are printed for
    // information.
    const bool met = target.least <= spread.median && spread.median <= target.most;
    fmt::print("{:<44}{:>6.1f} {:<17} target {:<15}{}\n", name, spread.median,
               fmt::format("({:.1f} to {:.1f})", spread.lowest, spread.highest),
               fmt::format("{:.3g} to {:.3g}", target.least, target.most), met ? "met" : "MISSED");
    return met;
}

}  // namespace

bool reportTargets(const std::vector<Career>& careers) {
    bool met = check("floor on which the first run ends", spreadOf(careers, &Career::firstRunFloor), kFirstRunFloors);
    // The call is made even after a miss, as &= does not short-circuit, so the report always has
    // all its lines.
    met &= check(fmt::format("runs to tower floor {}", kEarlyFloor),
                 spreadOf(careers, [](const Career& career) { return career.earlyFloor.runs; }), kRunsToEarlyFloor);

    double hoursBefore = 0;
    for (std::size_t stage = 0; stage < kStages.size(); ++stage) {
        const Spread hours = spreadOf(careers, [&](const Career& career) { return career.clears[stage].hours; });
        const Spread runs = spreadOf(careers, [&](const Career& career) { return career.clears[stage].runs; });
        Target target = kClearTargets[stage];
        // Raises the lower end by the stage before: a median of 4 h there asks for at least 5 h
        // here. For the first stage it is 0, and the target's own 2 h hold.
        target.least = std::max(target.least, kClearlyLater * hoursBefore);
        met &= check(fmt::format("hours to clear {} ({:.0f} runs)", kStages[stage].name, runs.median), hours, target);
        // Takes the measured median and not the target, so each stage is judged against how the
        // one before really went.
        hoursBefore = hours.median;
    }
    return met;
}

}  // namespace tovrane::pacing
