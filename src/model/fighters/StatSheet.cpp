/*
 * Writes a fighter's stat sheet as text: damage and piercing, attack elements, a table of getters,
 * then the resistances. Plain attributes are rows of that table, read through member function
 * pointers, so a new one needs a row and no new code. Lines that depend on an element or on the
 * two piercing flags are written out in the function.
 */
#include "model/fighters/Battler.h"
#include "model/items/StatLines.h"

namespace tovrane {
namespace {

using enum StatForm;

struct Line {
    std::string_view label;
    // Every getter in the table must fit this signature; one that takes an argument, such as
    // `get_resist`, cannot be a row.
    double (Battler::*value)() const;
    StatForm form;
    // Handed on to `appendStatLine` with the value; only critical damage names a baseline of its
    // own.
    double neutral = 0;
};

/// The lines between a fighter's elements and its resistances.
constexpr Line kLines[] = {
    {"命中", &Battler::get_hit, TwoDecimals},
    {"速度", &Battler::get_speed, TwoDecimals},
    {"暴击率", &Battler::get_crit_rate, Percent},
    {"暴击伤害", &Battler::get_crit_dmg_rate, Percent, Battler::kBaseCritMultiplier},
    {"追加：毒", &Battler::get_poison, Percent},
    {"追加：晕眩", &Battler::get_stun, Percent},
    {"追加：麻痹", &Battler::get_paralyze, Percent},
    {"追加：失明", &Battler::get_blind, Percent},
    {"追加：恐惧", &Battler::get_fear, Percent},
    {"追加：迟缓", &Battler::get_slow, Percent},
    {"追加：武器破坏", &Battler::get_dmg_break, TwoDecimals},
    {"追加：护甲破环", &Battler::get_armor_break, TwoDecimals},
    {"追加：速度破环", &Battler::get_speed_break, TwoDecimals},
    {"捕获", &Battler::get_capture, Percent},
    {"HP吸收", &Battler::get_hp_drain, TwoDecimals},
    {"击败时HP回复", &Battler::get_hp_defeat, TwoDecimals},
    {"格挡", &Battler::get_shield, TwoDecimals},
    {"护甲", &Battler::get_armor, TwoDecimals},
    {"伤害上限", &Battler::get_dmglimit, TwoDecimals},
    {"暴击闪避", &Battler::get_crit_red, Percent},
    {"闪避", &Battler::get_avoid, TwoDecimals},
    {"反击", &Battler::get_counter, Percent},
    {"伤害反射", &Battler::get_spike, TwoDecimals},
    {"伤害比例反射", &Battler::get_spikerate, Percent},
    {"最大HP", &Battler::get_hp_max, TwoDecimals},
    {"HP自动回复", &Battler::get_auto_heal, TwoDecimals},
    {"HP回复率", &Battler::get_heal_rate, Percent},
    {"经验值获取率", &Battler::get_exp_rate, Percent},
    {"金币获取率", &Battler::get_gold_rate, Percent},
    {"物品获取率", &Battler::get_drop_rate, Percent},
};

}  // namespace

std::string Battler::get_explain() const {
    std::string text;
    appendStatLine(text, "伤害", get_damage(), TwoDecimals);
    appendPiercingLines(text, get_ignorearmor(), get_ignoreresist());
    // `kElements` leaves out `Element::None`, so that value, whose name is empty, never gets a
    // line.
    for (Element element : kElements) {
        if (has_element(element)) text.append(elementName(element)).append("属性攻击\n");
    }
    for (const Line& line : kLines) appendStatLine(text, line.label, (this->*line.value)(), line.form, line.neutral);
    for (Element element : kElements) {
        // The name is a `string_view`, which cannot be joined to a literal with `+`, hence the
        // copy into a string.
        appendStatLine(text, std::string(elementName(element)) + "・耐性", get_resist(element), TwoDecimals);
    }
    appendStatLine(text, "异常状态耐性", get_resistdebuff(), BarePercent);
    return text;
}

}  // namespace tovrane
