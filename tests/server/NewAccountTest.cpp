#include <fmt/core.h>

#include "server/ServiceFixture.h"
#include "server/http/AddressLimit.h"

namespace tovrane::server {
namespace {

TEST_ON_EACH_DATABASE(NewAccounts);

/// The status of a first login of `installation`, sent with `headers`, its action written as `action`.
long firstLogin(const std::string& url, const std::string& installation, std::vector<std::string> headers = {},
                const std::string& action = "login") {
    Client client(url, installation);
    client.headers = std::move(headers);
    return client.sendSigned(fmt::format("act={}&pt=0&u={}", action, installation)).status;
}

TEST_P(NewAccounts, AnAddressOpensABurstAndThenOneEveryThreeSecondsWhateverTheSpellingAndPlayersComeBackFreely) {
    settings.newAccounts = {};
    restart();
    const std::vector<std::string> fromOne = {"X-Forwarded-For: 192.0.2.1"};
    Client returning(service->url(), "returning");
    returning.headers = fromOne;
    returning.login();
    // The action is decoded before it is compared, so no spelling of it passes.
    for (int index = 1; index < 20; ++index) {
        EXPECT_EQ(firstLogin(service->url(), fmt::format("new-{}", index), fromOne, index % 2 ? "%6cogin" : "login"),
                  200);
    }
    for (const char* action : {"login", "%6cogin", "%6C%6f%67%69%6E"}) {
        EXPECT_EQ(firstLogin(service->url(), "one-too-many", fromOne, action), 429) << action;
    }
    EXPECT_EQ(returning.sendSigned("act=login&pt=0&u=returning").status, 200);
    EXPECT_EQ(returning.send("getDailyTask").ret(), 1);
    EXPECT_EQ(firstLogin(service->url(), "from-another", {"X-Forwarded-For: 192.0.2.2"}), 200);

    clock.advance(3);
    EXPECT_EQ(firstLogin(service->url(), "one-too-many", fromOne), 200);
    EXPECT_EQ(firstLogin(service->url(), "and-another", fromOne), 429);
    // The refused installation was not made an account.
    EXPECT_EQ(numberOf("SELECT COUNT(*) FROM accounts"), 1 + 19 + 1 + 1);
}

TEST_P(NewAccounts, NoLimitWhenTheBurstIsNought) {
    for (int index = 0; index < 30; ++index) EXPECT_EQ(firstLogin(service->url(), fmt::format("new-{}", index)), 200);
}

TEST(AddressOfARequest, IsThePeersOrTheLastForwardedAddressBehindATrustedProxy) {
    const AddressLimit limit({.trustedProxies = {"198.51.100.9", "2001:db8:f::9"}});
    struct Case {
        std::string peer;
        std::string forwardedFor;
        std::string counted;
    };
    for (const Case& entry : std::vector<Case>{
             {"203.0.113.5", "", "203.0.113.5"},
             // This host's own clients, for which no proxy speaks, are not limited.
             {"127.0.0.1", "", ""},
             {"::1", "", ""},
             // An untrusted peer names whom it likes.
             {"203.0.113.5", "192.0.2.7", "203.0.113.5"},
             {"127.0.0.1", "192.0.2.7", "192.0.2.7"},
             {"::1", "192.0.2.7", "192.0.2.7"},
             {"198.51.100.9", "192.0.2.7", "192.0.2.7"},
             {"2001:db8:f::9", "192.0.2.7", "192.0.2.7"},
             {"::ffff:198.51.100.9", "192.0.2.7", "192.0.2.7"},
             // The client wrote what comes before the proxy's address.
             {"127.0.0.1", "10.1.1.1, 203.0.113.8,192.0.2.7", "192.0.2.7"},
             {"127.0.0.1", "junk,,\t192.0.2.7 ", "192.0.2.7"},
             {"127.0.0.1", "::ffff:192.0.2.7", "192.0.2.7"},
             // What the proxy added is not an address: the peer counts.
             {"127.0.0.1", "192.0.2.7, junk", "127.0.0.1"},
             {"127.0.0.1", "192.0.2.999", "127.0.0.1"},
             {"127.0.0.1", "192.0.2.7,", "127.0.0.1"},
             {"127.0.0.1", std::string(4000, ','), "127.0.0.1"},
             // An IPv6 subscriber has a /64.
             {"2001:db8:1:2::1", "", "2001:db8:1:2::/64"},
             {"127.0.0.1", "2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
         }) {
        EXPECT_EQ(limit.addressOf({.peer = entry.peer, .forwardedFor = entry.forwardedFor}), entry.counted)
            << entry.peer << " forwarding " << entry.forwardedFor;
    }
    EXPECT_ANY_THROW(AddressLimit({.trustedProxies = {"proxy.example"}}));
}

TEST(AddressLimit, RemembersABoundedNumberOfAddressesAndForgetsThoseThatCouldActAgain) {
    AddressLimit limit({.burst = 2, .everySeconds = 5, .addresses = 100});
    constexpr UnixTime kStart = 1'800'000'000;
    using Verdict = AddressLimit::Verdict;
    for (int address = 0; address < 100; ++address) {
        EXPECT_EQ(limit.admit(fmt::format("192.0.2.{}", address), kStart), Verdict::Admitted);
    }
    // A flood of new addresses is refused while as many are remembered; those remembered keep their counts.
    for (int address = 100; address < 10'000; ++address) {
        ASSERT_EQ(limit.admit(fmt::format("198.51.{}.{}", address / 256, address % 256), kStart),
                  Verdict::TooManyAddresses);
    }
    EXPECT_EQ(limit.admit("192.0.2.0", kStart), Verdict::Admitted);
    EXPECT_EQ(limit.admit("192.0.2.0", kStart), Verdict::TooOften);
    // 5 s on, the others could have their whole burst again, and so are forgotten to make room.
    EXPECT_EQ(limit.admit("203.0.113.1", kStart + 5), Verdict::Admitted);
    EXPECT_EQ(limit.admit("192.0.2.0", kStart + 5), Verdict::Admitted);
    EXPECT_EQ(limit.admit("192.0.2.0", kStart + 5), Verdict::TooOften);
    // A clock set back far holds an address up for one pause at most.
    EXPECT_EQ(limit.admit("203.0.113.1", kStart - 1'000'000), Verdict::TooOften);
    EXPECT_EQ(limit.admit("203.0.113.1", kStart - 1'000'000 + 5), Verdict::Admitted);
}

}  // namespace
}  // namespace tovrane::server
