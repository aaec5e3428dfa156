/*
 * Replaces chance with a queue of numbers, which real and integer take from the front through
 * next; a draw that does not suit the call fails at once.
 */
#pragma once

#include <deque>
#include <initializer_list>

#include "base/Failure.h"
#include "base/RandomSource.h"

namespace tovrane {

/// Hands out the given draws in order, reals and integers alike, and fails on one draw too many.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<double> draws = {}) : draws_(draws) {}

    void append(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
    bool exhausted() const { return draws_.empty(); }

    double real() override {
        const double draw = next();
        // A 0 in the script passes as a real as well as an integer.
        require(draw >= 0 && draw < 1, "a real was drawn where the script has an integer");
        return draw;
    }

    int integer(int lowest, int highest) override {
        const double draw = next();
        // integer(1, 6) takes 3 but refuses 7 and 2.5. The range is tested first, so the cast
        // meets only values that fit an int.
        require(draw >= lowest && draw <= highest && draw == static_cast<int>(draw),
                "the scripted draw is not an integer of the range asked for");
        return static_cast<int>(draw);
    }

private:
    double next() {
        require(!draws_.empty(), "more draws than the script holds");
        const double draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

    std::deque<double> draws_;
};

}  // namespace tovrane
