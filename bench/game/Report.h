#pragma once

#include <functional>
#include <string_view>

namespace tovrane {

double millisecondsOf(const std::function<void()>& work);

/// Prints figures beside their floors, and remembers whether every target was met.
class Report {
public:
    /// Times the two in turn, and compares their medians.
    void compare(std::string_view name, const std::function<void()>& work, std::string_view floorName,
                 const std::function<void()>& floor, double largestRatio);

    void check(std::string_view name, double figure, double limit, std::string_view unit);

    bool allMet() const { return allMet_; }

private:
    void print(std::string_view line, bool met);

    bool allMet_ = true;
};

}  // namespace tovrane
