#pragma once

#include <cstdint>
#include <random>

namespace tovrane {

/// The one source of every random draw of the game.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// Uniform in [0, 1).
    virtual double real() = 0;
    /// Uniform from `lowest` to `highest`, both included.
    virtual int integer(int lowest, int highest) = 0;
};

/// Gives the same draws for a seed with every standard library.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    double real() override;
    int integer(int lowest, int highest) override;

private:
    std::mt19937_64 engine_;
};

/// The seed of a launch: the first six digits of the clock's seconds written backwards.
std::uint64_t seedFromTime(std::int64_t seconds);

}  // namespace tovrane
