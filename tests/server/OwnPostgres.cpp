/*
 * Creates a throwaway PostgreSQL cluster in a temporary folder, starts it, and can suspend and
 * resume its processes with signals. The commands go through run(), which works inside that folder
 * and under an account that PostgreSQL accepts. Freezing and thawing find the processes afresh
 * through the server's pid file and /proc.
 */
#include "server/OwnPostgres.h"

#include <csignal>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "base/Failure.h"
#include "support/ChildProcess.h"

namespace tovrane::server {
namespace {

// Only names the socket file in the server's own folder, as no TCP address is listened on, so
// several servers can share the number.
constexpr int kPort = 5432;

int parentOf(const std::filesystem::path& process) {
    std::ifstream stat(process / "stat");
    std::string line;
    std::getline(stat, line);
    // The name, in parentheses, may hold spaces; the state and the parent follow it.
    int parent = 0;
    char state = 0;
    // From "812 (postgres) S 640 ..." this reads S and 640. If the process has ended meanwhile,
    // the line is empty and the parent stays 0, which matches no server.
    std::sscanf(line.c_str() + line.rfind(')') + 1, " %c %d", &state, &parent);
    return parent;
}

}  // namespace

std::filesystem::path OwnPostgres::programs() {
    std::filesystem::path newest;
    std::error_code ignored;
    // Without that folder the error code leaves nothing to iterate over, and the result is an
    // empty path.
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored)) {
        const auto folder = version.path() / "bin";
        if (std::filesystem::exists(folder / "initdb") && folder > newest) newest = folder;
    }
    return newest;
}

OwnPostgres::OwnPostgres(Syncs syncs) {
    // PostgreSQL refuses to run as root.
    if (getuid() == 0) require(ChildProcess({"chown", "postgres", home_.path()}).wait() == 0, "cannot chown");
    run("initdb", {"-D", "data", "-U", "tovrane", "--auth=trust", "--encoding=UTF8", "--locale=C", "--no-sync"});
    // --wait returns only once the server is up, so a test can connect as soon as the constructor
    // ends.
    run("pg_ctl", {"start", "-D", "data", "-l", "log", "--wait", "--silent", "-o",
                   fmt::format("-k '{}' -p {} -c listen_addresses= -c fsync={}", home_.path().string(), kPort,
                               syncs == Syncs::Yes ? "on" : "off")});
}

OwnPostgres::~OwnPostgres() {
    // Suspended processes could not act on the request to stop.
    thaw();
    try {
        run("pg_ctl", {"stop", "-D", "data", "-m", "immediate"});
    } catch (const std::exception&) {
        // The folder goes anyway; a server left without it soon finds that out.
    }
}

std::string OwnPostgres::url() const {
    return fmt::format("postgresql:///postgres?host={}&port={}&user=tovrane", home_.path().string(), kPort);
}

void OwnPostgres::freeze() {
    // The first process, once stopped, starts no others.
    kill(processes().front(), SIGSTOP);
    // Listed again now that no new process can appear, so those started just before the first
    // signal are caught too.
    for (const int process : processes()) kill(process, SIGSTOP);
    isFrozen_ = true;
}

void OwnPostgres::thaw() {
    if (!isFrozen_) return;
    for (const int process : processes()) kill(process, SIGCONT);
    isFrozen_ = false;
}

void OwnPostgres::run(const std::string& program, std::vector<std::string> arguments) const {
    std::vector<std::string> command = {"env", "--chdir=" + home_.path().string()};
    // Root switches to the postgres account, which the constructor made the owner of the folder.
    if (getuid() == 0) command.insert(command.end(), {"runuser", "-u", "postgres", "--"});
    command.push_back(programs() / program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    require(ChildProcess(command).wait() == 0, fmt::format("{} failed; see {}", program, (home_ / "log").string()));
}

/// The server's first process, and then the others that it started.
std::vector<int> OwnPostgres::processes() const {
    std::ifstream file(home_ / "data" / "postmaster.pid");
    int server = 0;
    file >> server;
    // A missing or empty pid file leaves 0, and kill() with 0 would signal the test's own process
    // group.
    require(server > 0, "the server has no process");
    std::vector<int> found = {server};
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Names made of digits alone are processes; only direct children of the server count.
        if (name.find_first_not_of("0123456789") == std::string::npos && parentOf(entry.path()) == server) {
            found.push_back(std::stoi(name));
        }
    }
    return found;
}

}  // namespace tovrane::server
