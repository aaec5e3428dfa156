/*
 * Merges one item into another: in mixture the main item's fields take their share of the sum,
 * then the two seals may turn into a runic word, and last the added item's forge factor is
 * applied. The word's bonuses come after the share and so count in full. A main item that is
 * itself a material keeps its attributes and seal.
 */
#include <algorithm>
#include <string_view>

#include "model/Rounding.h"
#include "model/items/EquipItem.h"

namespace tovrane {
namespace {

using Item = EquipItem;

/// A merge keeps this share of the two items' sum.
constexpr double kMergeShare = 0.75;

struct Bonus {
    ItemStat stat;
    double amount;
};

/// The order of the seals matters: the main item's comes first.
struct RunicWord {
    std::string_view mainSeal, addedSeal, word;
    std::vector<Bonus> bonuses;
    bool piercing = false;
};

// The rows form two rings of five, in which each added seal is the main seal of another row. 天
// with 龙 added gives 飞翔, but 龙 with 天 added matches nothing.
const RunicWord kRunicWords[] = {
    {"天", "龙", "飞翔", {{&Item::speed, 100}, {&Item::avoid, 20}, {&Item::exp_up, 0.5}}},
    {"龙", "力", "豪腕", {{&Item::damage, 100}, {&Item::crit_rate, 0.5}, {&Item::crit_dmg_rate, 0.5}}},
    {"力", "石", "巨人", {{&Item::max_hp, 100}, {&Item::armor, 40}, {&Item::shield, 70}}},
    {"石", "星", "不动", {{&Item::resistdebuff, 1}, {&Item::dmglimit, 30}, {&Item::spike, 25}}},
    {"星", "天", "未来", {{&Item::exp_up, 1}, {&Item::drop_up, 1}, {&Item::heal_rate, 1}}},
    {"圣", "魔", "中庸", {{&Item::hp_drain, 40}, {&Item::counter, 0.25}, {&Item::dmg_break, 25}}},
    {"魔", "风", "疾驱", {{&Item::speed, 150}, {&Item::slow, 0.75}, {&Item::speed_break, 25}}},
    {"风", "水", "暴雨", {{&Item::max_hp, 100}, {&Item::damage, 50}, {&Item::spikerate, 0.25}}},
    {"水", "邪", "侵蚀", {{&Item::armor_break, 25}}, true},
    {"邪", "圣", "正义", {{&Item::hit, 100}, {&Item::max_hp, 100}, {&Item::armor, 100}}},
};

void combineAttributes(Item& main, const Item& added) {
    forEachItemField([&](const char*, auto member, auto rule) {
        auto& value = main.*member;
        // Rounded after the share: 10 and 11 give 15.75, so 16.
        if constexpr (rule == FieldRule::Whole) value = nearest((value + added.*member) * kMergeShare);
        if constexpr (rule == FieldRule::Real) value = (value + added.*member) * kMergeShare;
        if constexpr (rule == FieldRule::Either) value = value || added.*member;
    });
    if (main.element <= Element::None) main.element = added.element;
    main.twohand = main.pos == Slot::Weapon && (main.twohand || added.twohand);
    if (!added.isMaterial()) main.rank = std::max(main.rank, added.rank);
}

void inscribe(Item& item, const RunicWord& runic) {
    item.runic = runic.word;
    for (const Bonus& bonus : runic.bonuses) item.*bonus.stat += bonus.amount;
    if (runic.piercing) item.ignorearmor = item.ignoreresist = true;
    ++item.mix_num;
}

/// A merge always uses the seal up, whether or not it makes a word.
void combineSeals(Item& main, const Item& added) {
    const auto* match = std::ranges::find_if(kRunicWords, [&](const RunicWord& runic) {
        return runic.mainSeal == main.seal && runic.addedSeal == added.seal;
    });
    if (match != std::end(kRunicWords)) {
        inscribe(main, *match);
    } else if (main.runic.empty()) {
        // The name alone moves over, since the stats of the added item are already in the sum.
        main.runic = added.runic;
    }
    main.seal.clear();
}

}  // namespace

bool EquipItem::mixture(EquipItem& other) {
    if (!checkInvalid() || !other.checkInvalid()) return false;
    if (!isMaterial()) {
        combineAttributes(*this, other);
        combineSeals(*this, other);
    }
    is_new = false;
    is_precious = is_precious || other.is_precious;
    // Gear fed with a material does not count the merge. Gear fed with gear adds the other's count
    // and one, on top of the one that a new word adds.
    if (isMaterial() || !other.isMaterial()) mix_num += other.mix_num + 1;
    resetSecret();
    // Dividing by the share undoes it: 100 and 20 give 90, and a forgerate of 1.5 doubles that to
    // 180, which is 1.5 times the full sum. forge starts with checkInvalid, so resetSecret comes
    // first.
    if (!isMaterial() && other.forgerate > 0) forge(other.forgerate / kMergeShare, true);
    return true;
}

}  // namespace tovrane
