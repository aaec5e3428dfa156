#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tovrane {

/// An internal consistency failure: it abandons the operation in progress and reaches the error hook.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message);

    /// The calls that led to the failure, innermost first, one a line.
    std::string traceback() const;

private:
    struct Trace;
    std::shared_ptr<const Trace> trace_;
};

inline void require(bool condition, std::string_view message) {
    if (!condition) [[unlikely]]
        throw Failure(std::string(message));
}

using ErrorHook = std::function<void(const std::exception&)>;

/// The game's error hook: prints the message and a traceback between dashed lines, and nothing more.
void G_TRACKBACK(const std::exception& error);

/// Installs the hook that `guarded` reports to, `G_TRACKBACK` at first, and returns the one it replaces.
ErrorHook setErrorHook(ErrorHook hook);

void reportError(const std::exception& error);

/// Runs one touch, timer, action or reply. An error that escapes it goes to the hook, and the game goes on.
template <class Operation>
void guarded(Operation&& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        reportError(error);
    }
}

}  // namespace tovrane
