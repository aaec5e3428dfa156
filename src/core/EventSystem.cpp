/*
 * Keeps all listeners in one list in order of registration and calls the matching ones in that
 * order, on the caller's stack. Names are put in upper case both on registering and on firing,
 * which makes a plain comparison enough.
 */
#include "core/EventSystem.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "base/Failure.h"

namespace tovrane {

namespace {

std::string upperCase(std::string_view text) {
    std::string upper(text);
    // `toupper` is undefined for negative values other than EOF, hence the unsigned cast.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

EventSystem::Handle EventSystem::addEvent(std::string_view eventName, Listener func) {
    require(!eventName.empty(), "an event needs a name");
    Handle handle = std::to_string(++handlesGiven_);
    eventListenerList_.push_back(std::make_shared<Entry>(Entry{handle, upperCase(eventName), std::move(func)}));
    return handle;
}

void EventSystem::removeEvent(const Handle& handle) {
    std::erase_if(eventListenerList_, [&](const auto& entry) { return entry->handle == handle; });
}

Subscription EventSystem::subscribe(std::string_view eventName, Listener func) {
    return Subscription([this, handle = addEvent(eventName, std::move(func))] { removeEvent(handle); });
}

void EventSystem::fire(std::string_view eventName, std::vector<std::any> params) {
    const Event event{upperCase(eventName), std::move(params)};
    // Delivery runs over this separate list, so listeners may add or remove others without
    // upsetting the loop. One added meanwhile waits for the next event.
    std::vector<std::weak_ptr<const Entry>> addressees;
    std::ranges::copy_if(eventListenerList_, std::back_inserter(addressees),
                         [&](const auto& entry) { return entry->name == event.name; });
    for (const auto& addressee : addressees) {
        // The lock keeps the entry alive during its call, so a listener can remove itself.
        if (const auto entry = addressee.lock()) entry->func(event);
    }
}

}  // namespace tovrane
