#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Subscription.h"

namespace tovrane {

struct Event {
    /// In upper case.
    std::string name;
    std::vector<std::any> params;
};

/// The event bus. Names are compared without regard to letter case.
class EventSystem {
public:
    using Handle = std::string;
    using Listener = std::function<void(const Event&)>;

    /// Handles count up from "1" and are never reused.
    Handle addEvent(std::string_view eventName, Listener func);
    /// Ignores a handle that is not registered.
    void removeEvent(const Handle& handle);
    void removeAll() { eventListenerList_.clear(); }

    /// `addEvent` for as long as the subscription lives, which must be no longer than the bus does.
    Subscription subscribe(std::string_view eventName, Listener func);

    /// Runs the name's present listeners before it returns, except one that another removes before its turn.
    void fire(std::string_view eventName, std::vector<std::any> params = {});

private:
    struct Entry {
        Handle handle;
        std::string name;
        Listener func;
    };

    std::vector<std::shared_ptr<const Entry>> eventListenerList_;
    std::uint64_t handlesGiven_ = 0;
};

}  // namespace tovrane
