#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/items/EquipItem.h"

// What the service gives once: for a friend's code, for the welfare code and for each day of the two calendars.
// The grants follow the service's confirmation, and none of them saves.

namespace tovrane {

class TempData;
struct GameData;
struct ServerRecord;

/// A typed code as it is sent: without the white space around it, and in upper case.
std::string tidyCode(std::string_view typed);

enum class InvitationRefusal { WrongLength, OwnCode };

/// Why a tidied code is not worth sending.
std::optional<InvitationRefusal> checkInvitation(const ServerRecord& account, std::string_view code);
void acceptInvitation(ServerRecord& account, std::string friendCode);

void grantWelfare(GameData& game, ServerRecord& account, double coins, double yb);

/// Where a player stands in a calendar of seven days, which are counted from 1.
struct CalendarProgress {
    int today = 0;
    bool fetched = false;

    bool isClaimed(int day) const { return day < today || (day == today && fetched); }
    bool isOpen(int day) const { return day == today && !fetched; }
};

CalendarProgress signInProgress(const ServerRecord& account);
CalendarProgress newbieProgress(const ServerRecord& account);

struct SignInGift {
    int coins = 0;
    ItemList items;
};

/// Equipment is added whatever room there is. A day that the calendar lacks changes nothing.
std::optional<SignInGift> grantSignInGift(GameData& game, ServerRecord& account, const TempData& tables, int day);

struct NewbieGift {
    enum class Kind { Coins, BattleSpeed, Hero };

    Kind kind = Kind::Coins;
    int coins = 0;
};

/// Grants the gift of `day`, the account's present day when it was claimed, if the calendar has that day. The day is
/// marked fetched unless the account has moved on to another since.
std::optional<NewbieGift> grantNewbieGift(GameData& game, ServerRecord& account, int day);

}  // namespace tovrane
