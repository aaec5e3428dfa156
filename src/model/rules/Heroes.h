#pragma once

#include <string>

#include "model/player/UserRecords.h"

// Heroes are numbered from 1 to `kHeroCount`; any other number is a failure.

namespace tovrane {

struct GameData;
struct UserData;

Ownership heroState(const UserData& user, int id);

/// In coins.
double heroPrice(int id);

enum class HeroUnlock { Done, AlreadyOwned, TooFewCoins };

/// The price is not booked as spending.
HeroUnlock unlockHero(GameData& game, int id);

/// Puts an owned hero in use, with its picture for the battles. False, changing nothing, for a locked one.
bool useHero(UserData& user, int id, std::string portrait);

}  // namespace tovrane
