#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace tovrane {

class Node;
struct Task;

/// The description of a timed change. It is a value: the same action can be run many times and on many nodes.
class Action {
public:
    /// Advances one play. Once that is over, gives the seconds it did not need.
    using Play = std::function<std::optional<double>(double seconds)>;
    /// `task` tells a play that it was stopped from inside one of its own callbacks.
    using Starter = std::function<Play(Node& target, const Task& task)>;

    explicit Action(Starter starter) : starter_(std::move(starter)) {}

    Play start(Node& target, const Task& task) const { return starter_(target, task); }

private:
    Starter starter_;
};

}  // namespace tovrane
