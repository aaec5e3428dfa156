/*
 * Parses the command line and runs the one command it names, within the parse itself: each add
 * function registers a subcommand whose callback does the work. The options write into one
 * Arguments, which main keeps alive until the parse is over. Serving runs the service until a
 * signal comes, upgrading changes the schema and ends, and the other commands open an Operator on
 * the database and print its answer. What a callback throws reaches the handlers in main.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/BuildConfig.h"
#include "base/Failure.h"
#include "base/Log.h"
#include "base/Signing.h"
#include "server/Operator.h"
#include "server/Service.h"
#include "server/http/HttpServer.h"
#include "server/store/Location.h"
#include "server/store/Schema.h"

namespace tovrane::server {
namespace {

constexpr unsigned kDatabaseThreads = 8;

struct Arguments {
    ServiceOptions service;
    std::string settingsFile;
    std::int64_t player = 0;
    std::int64_t amount = 0;
    std::string card;
};

/// The length of the signing constant that the game's builds share.
constexpr std::size_t kSecretKeyLength = 18;

void serve(ServiceOptions options, const std::string& settingsFile) {
    require(isLoopback(options.address) || !usesDefaultSecretKey(),
            "Set TOVRANE_SECRET_KEY to a constant of your own before listening beyond loopback");
    require(secretKey().size() == kSecretKeyLength,
            fmt::format("TOVRANE_SECRET_KEY must be the {} characters that the game's builds sign with, not {}",
                        kSecretKeyLength, secretKey().size()));
    // Each connection to it would be a database of its own, and the service has several.
    require(options.database != ":memory:", "--db :memory: cannot be served: name a SQLite file");
    if (!settingsFile.empty()) options.settings = loadSettings(settingsFile);
    // hardware_concurrency returns 0 when it cannot tell the number.
    options.networkThreads = std::max(std::thread::hardware_concurrency(), 1U);
    options.databaseThreads = kDatabaseThreads;

    // Blocked before any thread starts, so that the signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Threads inherit the mask of the one that starts them. A signal that comes while the service
    // is still starting stays pending, and sigwait then takes it at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    {
        // The inner block destroys the service before the last line is logged, so "Stopped"
        // appears only once its destructor has finished.
        const Service service(options);
        logging::info("tovrane-server {} serves {} at schema version {} on {}", TVRN_VERSION,
                      describeLocation(options.database), latestSchemaVersion(), service.url());
        fmt::print("Listening on {}\n", service.url());
        // Into a pipe or a file stdout is fully buffered, so without the flush a reader might not
        // see the address while the service runs.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        logging::info("Stopping on {}: finishing the actions under way", received == SIGTERM ? "SIGTERM" : "SIGINT");
    }
    logging::info("Stopped");
}

CLI::App* addCommand(CLI::App& app, Arguments& arguments, const std::string& name, const std::string& description) {
    CLI::App* command = app.add_subcommand(name, description);
    command
        ->add_option("--db", arguments.service.database,
                     "A SQLite file, a postgresql:// URL, or libpq's key=value settings such as 'host=db dbname=game'")
        ->required();
    return command;
}

void addServe(CLI::App& app, Arguments& arguments) {
    CLI::App* command = addCommand(app, arguments, "serve", "Run the service until SIGTERM");
    command->add_option("--port", arguments.service.port, "The port; 0 takes any free one")->required();
    command->add_option("--listen", arguments.service.address, "The IP address to listen on")->capture_default_str();
    command->add_option("--config", arguments.settingsFile, "A settings file")->check(CLI::ExistingFile);
    // The callback runs after the options are parsed, so it must refer to the arguments: a copy
    // made here would hold only their defaults.
    command->callback([&] { serve(arguments.service, arguments.settingsFile); });
}

void addUpgrade(CLI::App& app, Arguments& arguments) {
    addCommand(app, arguments, "upgrade", "Bring the database's schema up to date, and exit")->callback([&] {
        fmt::print("The database has schema version {}\n", upgradeSchema(arguments.service.database));
    });
}

// `run` gets the open desk and the parsed command, and returns what to print. The database is
// opened inside the callback, since its location is not known before the parse. `run` itself is
// copied into the callback, because the caller's own is gone by the time the command runs.
template <class Run>
CLI::App* addOperatorCommand(CLI::App& app, Arguments& arguments, const std::string& name,
                             const std::string& description, Run run) {
    CLI::App* command = addCommand(app, arguments, name, description);
    command->add_option("--player", arguments.player, "The id shown on the player's hub")->required();
    return command->callback([&arguments, command, run] {
        Operator desk(arguments.service.database);
        fmt::print("{}\n", run(desk, *command));
    });
}

void addGrant(CLI::App& app, Arguments& arguments) {
    const auto run = [&](Operator& desk, const CLI::App& command) {
        // All three options write the same amount, so only the counts tell which was given:
        // --coins 500 stores 500 and counts for --coins alone. The group requires exactly one, so
        // when neither of the first two was given it is --equip.
        if (command.count("--yb")) return desk.grantYb(arguments.player, arguments.amount);
        if (command.count("--coins")) return desk.grantCoins(arguments.player, arguments.amount);
        return desk.grantEquip(arguments.player, arguments.amount);
    };
    auto* gift = addOperatorCommand(app, arguments, "grant", "Send a player a gift", run)->add_option_group("gift");
    gift->add_option("--yb", arguments.amount, "Premium currency");
    gift->add_option("--coins", arguments.amount, "Coins");
    gift->add_option("--equip", arguments.amount, "One item of this equipment row");
    gift->require_option(1);
}

void addCharge(CLI::App& app, Arguments& arguments) {
    const auto run = [&](Operator& desk, const CLI::App&) { return desk.charge(arguments.player, arguments.amount); };
    addOperatorCommand(app, arguments, "charge", "Raise the total that sets a player's VIP level", run)
        ->add_option("--amount", arguments.amount, "What to add to the total")
        ->required();
}

void addCard(CLI::App& app, Arguments& arguments) {
    const auto run = [&](Operator& desk, const CLI::App&) {
        // The check on --kind admits only month and permanent, so whatever is not month is
        // permanent.
        return desk.giveCard(arguments.player, arguments.card == "month" ? Card::Month : Card::Permanent);
    };
    addOperatorCommand(app, arguments, "card", "Give a player a privilege card", run)
        ->add_option("--kind", arguments.card, "The card")
        ->check(CLI::IsMember({"month", "permanent"}))
        ->required();
}

}  // namespace
}  // namespace tovrane::server

int main(int argc, char** argv) {
    using namespace tovrane::server;
    CLI::App app("The web service of Tovrane");
    app.set_version_flag(
        "--version", fmt::format("tovrane-server {}, schema version {}", tovrane::TVRN_VERSION, latestSchemaVersion()));
    Arguments arguments;
    for (const auto add : {addServe, addUpgrade, addGrant, addCharge, addCard}) add(app, arguments);
    app.require_subcommand(1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version arrive here too, as exceptions for which exit prints the text and
        // returns 0. ParseError is itself a std::exception, so its handler must come first.
        return app.exit(error);
    } catch (const std::exception& error) {
        tovrane::logging::error("{}", error.what());
        return EXIT_FAILURE;
    }
}
