// Is the game winnable, and at what pace? A scripted player who never pays plays the real rules and tables.

#include <atomic>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "pacing/Targets.h"
#include "tables/TempData.h"

namespace tovrane::pacing {
namespace {

struct Options {
    std::size_t seeds = 20;
    std::uint64_t firstSeed = 1;
    int threads = 3;
    bool trace = false;
};

std::vector<Career> playCareers(const Options& options) {
    CheckData checks;
    initGameTemplate(checks);

    // Sized before the threads start and never resized, so each worker can write its own elements
    // without a lock.
    std::vector<Career> careers(options.seeds);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each worker builds its own tables from the shared checks, which are filled before any
        // thread starts.
        const TempData tables(checks);
        // The atomic increment hands each index to one worker only. A worker that draws an index
        // past the end stops, so more threads than seeds do no harm.
        for (std::size_t i = next++; i < careers.size(); i = next++) {
            // The seed depends on the index, not on the thread: a first seed of 5 with 20 games
            // plays seeds 5 to 24, in that order in the result.
            careers[i] = playCareer(tables, options.firstSeed + i, kMostHours);
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < options.threads; ++i) workers.emplace_back(work);
    // The workers refer to locals of this function, so all must end before it returns.
    for (std::thread& worker : workers) worker.join();
    return careers;
}

}  // namespace
}  // namespace tovrane::pacing

int main(int argc, char** argv) {
    using namespace tovrane;
    using namespace tovrane::pacing;

    Options options;
    CLI::App app("Plays whole games and compares their pace with the targets");
    app.add_option("--seeds", options.seeds, "How many games")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", options.firstSeed, "The seed of the first game");
    app.add_option("--threads", options.threads, "How many games at once")->check(CLI::PositiveNumber);
    app.add_flag("--trace", options.trace, "Log every run; best with --seeds 1");
    CLI11_PARSE(app, argc, argv);
    logging::setLevel(options.trace ? logging::Level::Info : logging::Level::Warning);

    fmt::print("Median (range) of {} games at the fastest battle speed, with {} s a run for the menus\n", options.seeds,
               kMenuSecondsPerRun);
    return reportTargets(playCareers(options)) ? 0 : 1;
}
