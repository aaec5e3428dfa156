/*
 * Words the coin messages and runs the purchase of a storage level, which the bag and the
 * warehouse share. A purchase that goes through plays a sound, shows the price and fires the gold
 * event; a refused one shows only a tip.
 */
#include "screens/growth/CoinTips.h"

#include <utility>

#include "base/NumberText.h"
#include "core/Globals.h"

namespace tovrane {
namespace {

constexpr const char* noteOn(Privilege card) {
    switch (card) {
        case Privilege::MonthCard: return "(天枢令加成)";
        case Privilege::PermanentCard: return "(天机令加成)";
        case Privilege::Both: return "(双令加成)";
        default: return "";
    }
}

}  // namespace

// With a card and a vipRate above 0, the card's note comes first and the vip one after it.
std::string spentText(double coins, Discount discount) {
    return "消耗金币 -" + numberText(coins) + noteOn(discount.card) + (discount.vipRate > 0 ? "(vip加成)" : "");
}

void showCoinShortage(std::string tip) {
    showTip(std::move(tip));
    mUIManager->showChargeTipDialog();
}

bool expandStorage(GameData& game, Facility storage) {
    const auto result = buyLevel(game, storage);
    if (const auto* refusal = std::get_if<LevelRefusal>(&result)) {
        showTip(*refusal == LevelRefusal::TooFewCoins ? "升级费用不足。" : "不能继续升级。");
        return false;
    }
    playEffect("God_sword1");
    showTip(spentText(std::get<double>(result)));
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return true;
}

}  // namespace tovrane
