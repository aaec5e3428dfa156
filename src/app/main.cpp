/*
 * Parses the command line, builds the services the game runs on and hands them to the app, which
 * the desktop loop then drives until it returns. All of them are locals of `play`, so they are
 * destroyed in reverse order: the app goes before the transport, audio, bridge and clock made
 * ahead of it. An exception from `play` becomes an error line and a failing exit status in
 * `runProgram`.
 */
#include <CLI/CLI.hpp>

#include "app/Installation.h"
#include "app/LaunchOptions.h"
#include "app/MyApp.h"
#include "base/BuildConfig.h"
#include "base/Program.h"
#include "base/RandomSource.h"
#include "platform/audio/AudioDevice.h"
#include "platform/net/CurlTransport.h"
#include "platform/system/DesktopLoop.h"
#include "platform/system/NativeBridge.h"
#include "platform/system/Window.h"

namespace tovrane {
namespace {

void play(const LaunchOptions& options) {
    const SystemClock clock;
    Installation installation(options.dataDir ? *options.dataDir : defaultDataDirectory(options.server), options.server,
                              clock);

    const Size proportions = screenProportions(options.size);
    // With `--size` the window has exactly that size, while the stage below still gets the bounded
    // proportions. Without it both start from the same proportions and the window is fitted to the
    // display.
    const Size size = options.size.value_or(proportions);
    Window window("Tovrane", {size.width, size.height},
                  options.size ? Window::Kind::Desktop : Window::Kind::FittedToDisplay);

    SeededRandom random(seedFromTime(clock.now()));
    CurlTransport transport;
    const auto audio = openAudioDevice(searchFolders(installation.directory()));
    DesktopBridge bridge;

    MyApp app(installation.host(random, transport, *audio, bridge), installation.directory());
    // This must precede `run`, which creates the first scene on the stage.
    app.stage().resize({{}, proportions});
    app.run();
    runDesktopLoop(window, app, proportions);
}

}  // namespace
}  // namespace tovrane

int main(int argc, char** argv) {
    CLI::App commandLine("Tovrane: climb the tower of a hundred floors.");
    commandLine.set_version_flag("--version", std::string(tovrane::TVRN_VERSION));
    tovrane::LaunchOptions options;
    tovrane::addLaunchOptions(commandLine, options);
    // The macro returns from `main` on a bad argument, and also after `--help` or `--version`, so
    // no window opens in those cases.
    CLI11_PARSE(commandLine, argc, argv);

    return tovrane::runProgram([&] { tovrane::play(options); });
}
