#include "base/Failure.h"

#include <cstdio>
#include <utility>

#include <backward.hpp>
#include <fmt/core.h>

namespace tovrane {

namespace {

constexpr std::size_t kDeepestTrace = 48;

ErrorHook& errorHook() {
    static ErrorHook hook = G_TRACKBACK;
    return hook;
}

}  // namespace

/// Only addresses are taken when the failure is raised; names are looked up if somebody asks.
struct Failure::Trace {
    Trace() { calls.load_here(kDeepestTrace); }
    backward::StackTrace calls;
};

Failure::Failure(const std::string& message) : std::runtime_error(message), trace_(std::make_shared<Trace>()) {}

std::string Failure::traceback() const {
    backward::StackTrace calls = trace_->calls;
    backward::TraceResolver resolver;
    resolver.load_stacktrace(calls);
    std::string text;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const backward::ResolvedTrace call = resolver.resolve(calls[i]);
        // Everything inside this constructor is how the trace was taken, not how the game got here.
        if (call.object_function.starts_with("tovrane::Failure::Failure")) {
            text.clear();
        } else {
            text += fmt::format("  {} at {}:{}\n", call.object_function, call.source.filename, call.source.line);
        }
    }
    return text;
}

void G_TRACKBACK(const std::exception& error) {
    // A library's exception has no trace of its own, so it gets that of the dispatch that caught it.
    const auto* failure = dynamic_cast<const Failure*>(&error);
    const std::string traceback = failure != nullptr ? failure->traceback() : Failure("").traceback();
    fmt::print(stderr, "{0:-<40}\nERROR: {1}\n\n{2}{0:-<40}\n", "", error.what(), traceback);
}

ErrorHook setErrorHook(ErrorHook hook) {
    return std::exchange(errorHook(), std::move(hook));
}

void reportError(const std::exception& error) {
    errorHook()(error);
}

}  // namespace tovrane
