/*
 * Listeners note what they hear in a list or a sum, which shows who was reached, and in what
 * circumstances, by each fire.
 */
#include <gmock/gmock.h>

#include "base/Failure.h"
#include "core/EventSystem.h"

namespace tovrane {
namespace {

TEST(EventSystem, ReachesTheListenersOfANameInAnyCase) {
    EventSystem bus;
    std::vector<int> heard;
    const auto first = bus.addEvent(
        "event_show", [&](const Event& event) { heard.push_back(std::any_cast<int>(event.params.at(0))); });
    bus.addEvent("EVENT_OTHER", [&](const Event&) { heard.push_back(0); });

    bus.fire("EVENT_SHOW", {7});
    bus.removeEvent(first);
    // Removing an id a second time does nothing.
    bus.removeEvent(first);
    bus.fire("EVENT_SHOW", {8});

    EXPECT_THAT(heard, testing::ElementsAre(7));
    EXPECT_EQ(first, "1");
    // Ids count on from the two given above, and a removed one is not handed out again.
    EXPECT_EQ(bus.addEvent("EVENT_SHOW", {}), "3");
    EXPECT_THROW(bus.addEvent("", {}), Failure);
}

TEST(EventSystem, ListenersMayComeAndGoDuringAFire) {
    EventSystem bus;
    int calls = 0;
    Subscription first;
    Subscription second;
    first = bus.subscribe("E", [&](const Event&) {
        // The running listener cancels itself and replaces the second before its turn. The old
        // second adds no 10 and the new one waits for the next fire, giving 1 and then 101.
        first.cancel();
        second = bus.subscribe("E", [&](const Event&) { calls += 100; });
        ++calls;
    });
    second = bus.subscribe("E", [&](const Event&) { calls += 10; });

    bus.fire("E");
    EXPECT_EQ(calls, 1);
    bus.fire("E");
    EXPECT_EQ(calls, 101);
}

}  // namespace
}  // namespace tovrane
