#pragma once

#include <optional>

// An acupoint is known by its kind, 1 to `kAcupointCount`.

namespace tovrane {

struct AcupointRow;
struct AcupointUnlockRow;
struct GameData;
struct UserData;

inline constexpr int kStarsPerTier = 10;

/// Where an acupoint stands among its steps.
struct AcupointProgress {
    int level = 0;
    const AcupointRow* current = nullptr;  ///< Null before the first step.
    const AcupointRow* next = nullptr;     ///< Null at the top.

    /// Those gained in the current tier.
    int stars() const { return level == 0 ? 0 : (level - 1) % kStarsPerTier + 1; }
};

AcupointProgress acupointProgress(const UserData& user, int kind);

/// The trial that has to be cleared for every step of this step's tier.
const AcupointUnlockRow& gateOf(const AcupointRow& step);

enum class AcupointRaise { Done, AtTheTop, TooFewPills, TierClosed };

/// Spends the next step's pills. With no pill at all, that is the refusal even at a closed tier.
AcupointRaise raiseAcupoint(GameData& game, int kind);

/// An order to turn pills of one kind into as many of another. 0 stands for a choice not made.
struct PillConversion {
    static constexpr int kPricePerPill = 5;

    int from = 0, to = 0, amount = 0;

    /// In premium currency; 0 until all three are chosen.
    int price() const { return from != 0 && to != 0 ? amount * kPricePerPill : 0; }
};

enum class ConversionRefusal { NoSource, NoTarget, SameKind, TooFewPills, TooLittleYb, NoAmount };

/// The first reason, in the order above, not to ask the service for the price.
std::optional<ConversionRefusal> checkConversion(const UserData& user, double yb, const PillConversion& order);

/// Moves the pills of an order that has been paid for.
void convertPills(GameData& game, const PillConversion& order);

}  // namespace tovrane
