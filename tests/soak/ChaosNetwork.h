#pragma once

#include <functional>
#include <vector>

#include "base/RandomSource.h"
#include "drive/InstantTransport.h"

namespace tovrane {

/// Carries requests to the real service, then delays, reorders, drops and garbles some of the replies.
class ChaosNetwork final : public HttpTransport {
public:
    explicit ChaosNetwork(RandomSource& random) : random_(random) {}

    void send(HttpRequest request, Completion done) override;
    void poll() override;

    /// Until this is set, every reply arrives whole and at once.
    bool stormy = false;

private:
    struct Delayed {
        int pollsLeft = 0;
        std::function<void()> deliver;
    };

    void garble(HttpResponse& response);

    RandomSource& random_;
    InstantTransport real_;
    std::vector<Delayed> delayed_;
};

}  // namespace tovrane
