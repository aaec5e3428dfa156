/*
 * Words the bonuses on coins, as tips or as a suffix; an empty optional adds no text.
 */
#include "screens/battle/BonusTexts.h"

#include "base/NumberText.h"
#include "core/Globals.h"
#include "model/rules/CoinBonus.h"

namespace tovrane {
namespace {

// `forPrivilege` must hold a value, since it is dereferenced unchecked; both callers test it
// first. `vipText` asks the same of `forVip`.
std::string privilegeText(const CoinBonus& bonus) {
    /// In the order of `Privilege`.
    constexpr const char* kCards[] = {"", "天枢令", "天机令", "双令"};
    return kCards[static_cast<int>(bonus.privilege)] + ("加成+" + numberText(*bonus.forPrivilege));
}

std::string vipText(const CoinBonus& bonus) {
    return "vip加成+" + numberText(*bonus.forVip);
}

}  // namespace

void showBonusTips(const CoinBonus& bonus) {
    if (bonus.forPrivilege) showTip(privilegeText(bonus));
    if (bonus.forVip) showTip(vipText(bonus));
}

std::string bonusSuffix(const CoinBonus& bonus) {
    std::string text;
    if (bonus.forPrivilege) text += "(" + privilegeText(bonus) + ")";
    if (bonus.forVip) text += "\n(" + vipText(bonus) + ")";
    return text;
}

}  // namespace tovrane
