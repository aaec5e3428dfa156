/*
 * Adds one-time gifts to the local game and account: coins, items and the hero go to the game,
 * while premium currency, battle speed and the fetched marks go to the account. An invitation code
 * should pass through tidyCode before checkInvitation. The calendar grants refuse a day outside
 * the calendar but do not test whether it was fetched already, which signInProgress and
 * newbieProgress can tell beforehand.
 */
#include "model/rules/Gifts.h"

#include <array>
#include <cctype>
#include <utility>

#include "model/player/GameData.h"
#include "model/player/SerData.h"
#include "model/rules/Prices.h"
#include "tables/TempData.h"

namespace tovrane {
namespace {

constexpr int kNewbieHero = 3;

constexpr std::array<NewbieGift, kCalendarDays> kNewbieGifts{{
    {.coins = 1000},
    {.coins = 3000},
    {.coins = 15000},
    {.coins = 25000},
    {.coins = 50000},
    {.kind = NewbieGift::Kind::BattleSpeed},
    {.kind = NewbieGift::Kind::Hero},
}};
// Stops the build if the table is reordered without kNewbieSpeedDay: the battle speed is at index
// 5, which is day 6.
static_assert(kNewbieGifts[kNewbieSpeedDay - 1].kind == NewbieGift::Kind::BattleSpeed);

bool isCalendarDay(int day) {
    return day >= 1 && day <= kCalendarDays;
}

}  // namespace

std::string tidyCode(std::string_view typed) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = typed.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};

    // The + 1 keeps the last character: for two spaces, ab1 and one more space, first is 2 and the
    // last index is 4, so 3 characters are taken.
    std::string code(typed.substr(first, typed.find_last_not_of(kWhiteSpace) + 1 - first));
    // toupper is undefined for most negative values, which a plain char may hold for bytes above
    // 127.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

std::optional<InvitationRefusal> checkInvitation(const ServerRecord& account, std::string_view code) {
    if (code.size() != kInvitationCodeLength) return InvitationRefusal::WrongLength;
    // The comparison is case-sensitive, so the code has to be tidied first.
    if (code == account.invt_code) return InvitationRefusal::OwnCode;
    return std::nullopt;
}

void acceptInvitation(ServerRecord& account, std::string friendCode) {
    account.friend_code = std::move(friendCode);
    account.yb += kInvitationReward;
}

void grantWelfare(GameData& game, ServerRecord& account, double coins, double yb) {
    game.addGold(coins);
    account.yb += yb;
    account.qqfl = 1;
}

CalendarProgress signInProgress(const ServerRecord& account) {
    return {account.gift_qiri, account.gift_qiri_fetched != 0};
}

CalendarProgress newbieProgress(const ServerRecord& account) {
    return {account.gift_xs, account.gift_xs_fetched != 0};
}

std::optional<SignInGift> grantSignInGift(GameData& game, ServerRecord& account, const TempData& tables, int day) {
    if (!isCalendarDay(day)) return std::nullopt;
    const QdRow& row = tables.getQdById(day);
    SignInGift gift{.coins = row.gold};
    for (const int id : row.equipIds()) gift.items.push_back(EquipItem::fetchEquipById(tables, id).front());

    if (gift.coins > 0) game.addGold(gift.coins);
    game.user.items.insert(game.user.items.end(), gift.items.begin(), gift.items.end());
    account.gift_qiri_fetched = 1;
    return gift;
}

std::optional<NewbieGift> grantNewbieGift(GameData& game, ServerRecord& account, int day) {
    if (!isCalendarDay(day)) return std::nullopt;
    const NewbieGift& gift = kNewbieGifts[day - 1];

    switch (gift.kind) {
        case NewbieGift::Kind::Coins: game.addGold(gift.coins); break;
        case NewbieGift::Kind::BattleSpeed: ++account.speed_rate; break;
        case NewbieGift::Kind::Hero:
            // A player who has bought the hero may be using it.
            if (HeroEntry& hero = game.user.heros[kNewbieHero - 1]; hero.state == Ownership::Locked)
                hero.state = Ownership::Owned;
            break;
    }
    // If day 3 is confirmed when gift_xs is already 4, the mark is left alone, so that day 4 can
    // still be claimed.
    if (day == account.gift_xs) account.gift_xs_fetched = 1;
    return gift;
}

}  // namespace tovrane
