/*
 * Builds the world for one driven game from the command line, then feeds it commands from standard
 * input and writes the answers to standard output.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "base/Program.h"
#include "base/RandomSource.h"
#include "drive/CheckedAudio.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/InstantTransport.h"
#include "platform/system/NativeBridge.h"

namespace tovrane {
namespace {

/// Silence, unless the environment picks one of SDL's outputs, such as the one that records to a file.
std::unique_ptr<AudioDevice> chooseAudio() {
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) return std::make_unique<CheckedAudio>();
    return openAudioDevice(ResourceFolders({packagedResources()}));
}

void drive(const LaunchOptions& options, std::uint64_t seed) {
    // Starts at the real time and from then on moves only when the driver advances it.
    ManualClock clock(SystemClock().now());
    SeededRandom random(seed);
    InstantTransport transport;
    const auto audio = chooseAudio();
    DesktopBridge bridge;
    // The driver keeps references to everything above, so it is declared last and destroyed first.
    Driver driver(options, {clock, random, transport, *audio, bridge});
    runCommands(driver, std::cin, std::cout);
}

}  // namespace
}  // namespace tovrane

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Tovrane off screen: reads one command a line, and answers each with a line of JSON.");
    tovrane::LaunchOptions options;
    tovrane::addLaunchOptions(commandLine, options);
    // A fixed default, so runs without the option draw from the same seed.
    std::uint64_t seed = 1;
    commandLine.add_option("--seed", seed, "The seed of the game's random draws")->type_name("N");
    // Returns from main on a bad option or a call for help, before any game starts.
    CLI11_PARSE(commandLine, argc, argv);

    return tovrane::runProgram([&] { tovrane::drive(options, seed); });
}
