/*
 * Builds the text that describes an item: get_explain joins the heading, the stat lines of
 * getProp, the wrapped description and the price lines. Most stat lines come from a table of
 * member pointers, whose order is the order in the text. GameData stores the result as the item's
 * dictionary entry.
 */
#include "base/NumberText.h"
#include "base/Utf8.h"
#include "model/items/EquipItem.h"
#include "model/items/StatLines.h"

namespace tovrane {
namespace {

using enum StatForm;

struct Line {
    std::string_view label;
    ItemStat stat;
    StatForm form;
};

/// The lines between an item's element and its resistances.
constexpr Line kLines[] = {
    {"命中", &EquipItem::hit, Plain},
    {"速度", &EquipItem::speed, Plain},
    {"暴击率", &EquipItem::crit_rate, Percent},
    {"暴击伤害", &EquipItem::crit_dmg_rate, Percent},
    {"追加：毒", &EquipItem::poison, Percent},
    {"追加：晕眩", &EquipItem::stun, Percent},
    {"追加：麻痹", &EquipItem::paralyze, Percent},
    {"追加：失明", &EquipItem::blind, Percent},
    {"追加：恐惧", &EquipItem::fear, Percent},
    {"追加：迟缓", &EquipItem::slow, Percent},
    {"追加：武器破坏", &EquipItem::dmg_break, TwoDecimals},
    {"追加：护甲破坏", &EquipItem::armor_break, TwoDecimals},
    {"追加：速度破坏", &EquipItem::speed_break, TwoDecimals},
    {"捕获", &EquipItem::capture, Percent},
    {"HP吸收", &EquipItem::hp_drain, Plain},
    {"击败时HP回复", &EquipItem::hp_defeat, Plain},
    {"格挡", &EquipItem::shield, Plain},
    {"护甲", &EquipItem::armor, Plain},
    {"伤害上限", &EquipItem::dmglimit, TwoDecimals},
    {"暴击闪避", &EquipItem::crit_red, Percent},
    {"闪避", &EquipItem::avoid, Plain},
    {"反击", &EquipItem::counter, Percent},
    {"伤害反射", &EquipItem::spike, Plain},
    {"伤害比例反射", &EquipItem::spikerate, Percent},
    {"最大HP", &EquipItem::max_hp, Plain},
    {"HP自动回复", &EquipItem::auto_heal, Plain},
    {"HP回复率", &EquipItem::heal_rate, Percent},
    {"经验值获取率", &EquipItem::exp_up, Percent},
    {"金钱获取率", &EquipItem::gold_up, Percent},
    {"物品掉落率", &EquipItem::drop_up, Percent},
};

// Indexed by the number of the Slot, so both must keep the same order.
constexpr std::array<std::string_view, 6> kSlotNames{"武器", "盾牌", "上装", "下装", "配件", "材料"};

/// Cuts the description into rows of nine characters.
constexpr int kDescriptionSplit = 8;

std::string asLines(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& line : words) text += line + '\n';
    return text;
}

std::string heading(const EquipItem& item) {
    std::string text = item.name;
    // A seal ends the line that it shares with the name, so a word after it starts a new one.
    if (!item.seal.empty()) text += " [" + item.seal + "]\n";
    if (!item.runic.empty()) text += " 【" + item.runic + "】\n";
    return text + '\n' + asLines(item.kindWords()) + '\n';
}

}  // namespace

std::vector<std::string> EquipItem::kindWords() const {
    std::vector<std::string> words;
    // A negative slot becomes a huge number in the cast, so this one test rejects it as well as a
    // slot past the table.
    if (const auto slot = static_cast<std::size_t>(pos); slot < kSlotNames.size()) words.emplace_back(kSlotNames[slot]);
    if (twohand) words.emplace_back("双持");
    if (!isMaterial()) words.push_back("等级 " + numberText(rank));
    return words;
}

std::vector<std::string> EquipItem::priceWords() const {
    // An item with perfect set shows no prices unless it is immortal; an immortal one shows its
    // selling price and, for the merge, that it cannot be done.
    if (perfect != 0 && !isImmortal()) return {};
    return {"出售价格 " + numberText(get_sell_price()),
            "合成费用 " + (isImmortal() ? "无法合成" : numberText(get_mix_price()))};
}

std::string EquipItem::getProp() const {
    std::string text;
    // A stat of 0 writes nothing, so the text holds just what the item has.
    appendStatLine(text, "伤害", damage, Plain);
    appendPiercingLines(text, ignorearmor, ignoreresist);
    if (element != Element::None) text.append(elementName(element)).append("攻击属性\n");
    for (const Line& line : kLines) appendStatLine(text, line.label, this->*line.stat, line.form);
    for (std::size_t i = 0; i < kElements.size(); ++i) {
        // The two tables run in parallel: entry i of kResistances is the stat for the element in
        // entry i of kElements.
        appendStatLine(text, std::string(elementName(kElements[i])) + "耐性", this->*kResistances[i], Plain);
    }
    appendStatLine(text, "异常状态耐性", resistdebuff, BarePercent);
    return text + '\n';
}

std::string EquipItem::get_explain() const {
    return heading(*this) + getProp() + CutStringUTF8(desc, kDescriptionSplit, SubStringGetTotalIndex(desc)) + '\n' +
           asLines(priceWords());
}

}  // namespace tovrane
