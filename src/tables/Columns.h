/*
 * Ties column names to row members, one list per row type. The row's type picks the overload,
 * which hands the callback each name with a reference to its cell: readRow passes a mutable row
 * and fills the cell whose name matches a JSON key, while rowDigest passes a const row and writes
 * the cells out in list order. A new member therefore needs a line here, or its column is refused
 * on loading and its value stays out of the digest.
 */
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "tables/GameTemplate.h"

// The column list of each row type: `forEachColumn(row, column)` calls `column(name, cell)` for every column.
// Loading, the refusal of unknown columns and the row digests all follow these lists.

namespace tovrane {

// Strips const, so that one list serves both the row being filled and the const row being
// digested. The match is otherwise exact: a type derived from a listed row finds no list.
template <class T, class Row>
concept RowOf = std::same_as<std::remove_const_t<T>, Row>;

// Takes any row with these six members; the lists of the rows built on StatColumns end with a call
// to it. The callback is passed on as an lvalue, so it may keep state across the calls.
void forEachStatColumn(auto& row, auto&& column) {
    column("max_hp", row.max_hp);
    column("damage", row.damage);
    column("hit", row.hit);
    column("speed", row.speed);
    column("avoid", row.avoid);
    column("armor", row.armor);
}

// The callback must compile for ints, doubles, bools and strings alike. EquipRow has stat members
// of its own and lists them here itself, so a stat added to forEachStatColumn does not reach it.
void forEachColumn(RowOf<EquipRow> auto& row, auto&& column) {
    column("id", row.id);
    column("name", row.name);
    column("image", row.image);
    column("desc", row.desc);
    column("pos", row.pos);
    column("rank", row.rank);
    column("perfect", row.perfect);
    column("element", row.element);
    column("forgerate", row.forgerate);
    // A bool loads from an integer, true when above 0, and enters the digest text as 1 or, when
    // false, not at all. A table value of 2 is thus digested as 1.
    column("twohand", row.twohand);
    column("ignorearmor", row.ignorearmor);
    column("ignoreresist", row.ignoreresist);
    column("damage", row.damage);
    column("hit", row.hit);
    column("speed", row.speed);
    column("avoid", row.avoid);
    column("armor", row.armor);
    column("shield", row.shield);
    column("max_hp", row.max_hp);
    column("resist1", row.resist1);
    column("resist2", row.resist2);
    column("resist3", row.resist3);
    column("resist4", row.resist4);
    column("resist5", row.resist5);
    column("dmglimit", row.dmglimit);
    column("spike", row.spike);
    column("hp_drain", row.hp_drain);
    column("hp_defeat", row.hp_defeat);
    column("auto_heal", row.auto_heal);
    column("dmg_break", row.dmg_break);
    column("armor_break", row.armor_break);
    column("speed_break", row.speed_break);
    column("spikerate", row.spikerate);
    column("heal_rate", row.heal_rate);
    column("counter", row.counter);
    column("crit_rate", row.crit_rate);
    column("crit_dmg_rate", row.crit_dmg_rate);
    column("crit_red", row.crit_red);
    column("poison", row.poison);
    column("stun", row.stun);
    column("paralyze", row.paralyze);
    column("blind", row.blind);
    column("fear", row.fear);
    column("slow", row.slow);
    column("resistdebuff", row.resistdebuff);
    column("capture", row.capture);
    column("exp_up", row.exp_up);
    column("gold_up", row.gold_up);
    column("drop_up", row.drop_up);
    column("weight", row.weight);
    column("successrate", row.successrate);
}

void forEachColumn(RowOf<ItemRow> auto& row, auto&& column) {
    column("id", row.id);
    column("name", row.name);
    column("des", row.des);
    column("icon", row.icon);
    column("color", row.color);
    column("canSell", row.canSell);
    column("sellPrice", row.sellPrice);
    column("stackMax", row.stackMax);
    column("type", row.type);
    column("useType", row.useType);
    column("giftboxID", row.giftboxID);
}

void forEachColumn(RowOf<EnemyRow> auto& row, auto&& column) {
    column("id", row.id);
    column("name", row.name);
    column("image", row.image);
    column("lv", row.lv);
    column("rank", row.rank);
    column("boss", row.boss);
    column("lastboss", row.lastboss);
    column("des", row.des);
    column("floor", row.floor);
    column("extra", row.extra);
    column("hp", row.hp);
}

void forEachColumn(RowOf<HeroRow> auto& row, auto&& column) {
    column("id", row.id);
    column("name", row.name);
    column("text", row.text);
    forEachStatColumn(row, column);
}

void forEachColumn(RowOf<HeadFrameRow> auto& row, auto&& column) {
    column("id", row.id);
    column("name", row.name);
    column("icon", row.icon);
    column("cost", row.cost);
    // An enum loads from an integer without a check that it names a value, and a row lacking the
    // column keeps 0, which is no MoneyType; checkMoneyTypes reports such rows.
    column("mtype", row.mtype);
    column("maxhp", row.maxhp);
}

void forEachColumn(RowOf<LightLevelRow> auto& row, auto&& column) {
    column("id", row.id);
    column("lv", row.lv);
    column("xiuweiexp", row.xiuweiexp);
}

void forEachColumn(RowOf<LightAttributeRow> auto& row, auto&& column) {
    column("id", row.id);
    column("name", row.name);
    forEachStatColumn(row, column);
}

void forEachColumn(RowOf<AcupointRow> auto& row, auto&& column) {
    column("id", row.id);
    column("type", row.type);
    column("lv", row.lv);
    column("name", row.name);
    column("itemNum", row.itemNum);
    column("dec", row.dec);
    column("itemID", row.itemID);
    column("subID", row.subID);
    forEachStatColumn(row, column);
}

void forEachColumn(RowOf<AcupointUnlockRow> auto& row, auto&& column) {
    column("id", row.id);
    column("lv", row.lv);
    column("extra", row.extra);
    column("mode", row.mode);
    column("des", row.des);
}

void forEachColumn(RowOf<AchievementRow> auto& row, auto&& column) {
    column("id", row.id);
    column("type", row.type);
    column("num", row.num);
    column("cost", row.cost);
    column("mtype", row.mtype);
    column("name", row.name);
    column("des", row.des);
}

void forEachColumn(RowOf<DailyTaskRow> auto& row, auto&& column) {
    column("id", row.id);
    column("name", row.name);
    column("num", row.num);
    column("score", row.score);
    column("type", row.type);
}

void forEachColumn(RowOf<DailyAwardRow> auto& row, auto&& column) {
    column("id", row.id);
    column("score", row.score);
    column("num", row.num);
}

void forEachColumn(RowOf<QdRow> auto& row, auto&& column) {
    column("id", row.id);
    column("gold", row.gold);
    // Passed as raw text, so a malformed list still loads and fails only when equipIds splits it.
    column("item", row.item);
}

void forEachColumn(RowOf<ResultDesRow> auto& row, auto&& column) {
    column("id", row.id);
    column("des", row.des);
}

void forEachColumn(RowOf<ShopRow> auto& row, auto&& column) {
    column("id", row.id);
    column("type", row.type);
    // A row without this column stays at 0, which is Coins, and the digest text then leaves the
    // column out.
    column("group", row.group);
    column("itemid", row.itemid);
    column("num", row.num);
    column("cost", row.cost);
    column("discout", row.discout);
    column("limitNum", row.limitNum);
    column("order", row.order);
    column("needVipLv", row.needVipLv);
    column("name", row.name);
    column("des", row.des);
    column("icon", row.icon);
}

void forEachColumn(RowOf<VipRow> auto& row, auto&& column) {
    column("id", row.id);
    column("cost", row.cost);
    column("level", row.level);
}

void forEachColumn(RowOf<VipConfigRow> auto& row, auto&& column) {
    column("id", row.id);
    column("propName", row.propName);
    column("desc", row.desc);
    // Makes 13 calls, from lv0 to lv12, so an lv13 in the data is refused as an unknown column.
    // Each name is a temporary string that dies when its call returns, so a callback must not keep
    // the view.
    for (std::size_t level = 0; level < row.lv.size(); ++level) column("lv" + std::to_string(level), row.lv[level]);
}

void forEachColumn(RowOf<CheckTableRow> auto& row, auto&& column) {
    column("id", row.id);
    column("name", row.name);
    column("code", row.code);
}

}  // namespace tovrane
