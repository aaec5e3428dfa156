#include "Hosting.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include "base/Hash.h"
#include "base/Signing.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"
#include "server/store/Ladder.h"
#include "server/store/Scores.h"

namespace tovrane::server {
namespace {

constexpr int kLadderPositions = 3000;

}  // namespace

std::string signedTarget(const std::string& query) {
    return fmt::format("/cp.php?{}&key={}", query, getSecretKey(query));
}

int runMeasurements(const std::function<bool()>& measure) {
    try {
        return measure() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

std::string tokenOf(std::int64_t player) {
    return fmt::format("token-{}", player);
}

std::string populate(const std::filesystem::path& file, std::int64_t players, std::size_t recordBytes) {
    const std::string record = fmt::format(R"({{"uname":"{}"}})", std::string(recordBytes, 'x'));
    Database database(file);
    Transaction sql(database, Access::Write);
    for (std::int64_t id = 1; id <= players; ++id) {
        createAccount(sql, sha256Hex(std::to_string(id)), sha256Hex(tokenOf(id)), std::to_string(id), 1);
        keepBestScore(sql, "chaos0", {id, id * 7919 % 100'003, "player", 1, 1}, record, 1);
        saveLadderRecord(sql, id, record);
        if (id <= kLadderPositions) takeSeat(sql, {id, id, 0});
    }
    sql.execute("UPDATE accounts SET yb = 1000000000");
    sql.commit();
    return file;
}

void allowManyConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// The shell says its number before it becomes the service.
Hosted::Hosted(const std::string& database, const std::string& program)
    : process({"sh", "-c", R"(echo $$ && exec "$0" serve --db "$1" --port 0)", program, database}),
      pid(std::stoi(process.readLine())) {
    const std::string greeting = process.readLine();
    origin = greeting.substr(greeting.find("http"));
    origin.pop_back();
}

}  // namespace tovrane::server
