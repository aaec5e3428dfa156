/*
 * Describes how each model record is stored, with one `Schema` specialization per type, so that
 * code that reads, writes or checks records can be a template over the type. `fields` hands its
 * visitor a key and a member rather than a value, so one list can serve both directions. The
 * optional parts are detected at compile time: the concepts at the end tell a template whether a
 * type has a schema at all, a class marker or an integrity hook. The schemas hold no state of
 * their own.
 */
#pragma once

#include <string_view>

#include "model/player/GameData.h"
#include "model/save/PlayerSnapshot.h"

namespace tovrane {

/// The stored form of a record. Every schema has `fields(visit)`, which calls `visit(key, member)` for each field.
/// Some also have:
/// - `kClassName`: the record is written with this class marker and keeps the stored fields that it does not know;
/// - `checkData(record)`: the integrity hook, run on what is read and on a copy of what is written;
/// - `isUsable(record)`: what a record must satisfy, beyond its types, for the game to work with it.
template <class Record>
struct Schema;

// The key is the member's own spelling: `FIELD(lv)` becomes `visit("lv", &Record::lv)`. Renaming a
// member therefore renames its stored key, and records written earlier would no longer match it.
// The macro needs a `Record` alias and a visitor called `visit` in scope, and the commas between
// uses keep the visits in the listed order.
#define FIELD(name) visit(#name, &Record::name)

template <>
struct Schema<EquipItem> {
    static constexpr std::string_view kClassName = "EquipItem";

    static void fields(auto&& visit) {
        // The item's own field list supplies the keys, so a field added there reaches the visitor
        // without a change here. The rule that comes with each field plays no part in storage and
        // is dropped.
        forEachItemField([&](const char* name, auto member, FieldRule) { visit(name, member); });
    }
    /// An item that fails its check stays as it is, so only the stamping half of the check is worth running.
    static void checkData(EquipItem& item) {
        if (item.isStampedByCheck()) item.resetSecret();
    }
    // Both ends are accepted, and the test rests on the order of the enumerators: a slot placed
    // before `Weapon` or after `Material` would be refused until these bounds change.
    static bool isUsable(const EquipItem& item) { return item.pos >= Slot::Weapon && item.pos <= Slot::Material; }
};

// There is no `kClassName` here, so `ModelClass` is false for this type and it is stored as a
// plain record without a marker.
template <>
struct Schema<StatBonus> {
    using Record = StatBonus;
    static void fields(auto&& visit) {
        FIELD(max_hp), FIELD(damage), FIELD(hit), FIELD(avoid), FIELD(speed), FIELD(armor);
    }
};

template <>
struct Schema<EnemyBattler> {
    using Record = EnemyBattler;
    static constexpr std::string_view kClassName = "EnemyBattler";

    static void fields(auto&& visit) {
        FIELD(name), FIELD(image), FIELD(dmgSound), FIELD(equips);
        FIELD(lv), FIELD(lvup), FIELD(_exp), FIELD(_hp), FIELD(is_dead), FIELD(captured);
        FIELD(speed_sum), FIELD(avoid_sum);
        // Spellings such as `stuned` and `breaked_dmg` are part of the stored form; correcting one
        // would leave values stored under the old key unread.
        FIELD(poisoned), FIELD(stuned), FIELD(paralysed), FIELD(blinded), FIELD(feared), FIELD(slowed);
        FIELD(breaked_dmg), FIELD(breaked_armor), FIELD(breaked_speed);
        FIELD(_hp_max), FIELD(base_damage), FIELD(base_hit), FIELD(base_speed), FIELD(base_max_hp);
        FIELD(base_armor), FIELD(base_avoid), FIELD(xiulianLv), FIELD(xuewei);
        FIELD(boosted_hp), FIELD(boosted_dmg), FIELD(boosted_armor), FIELD(boost_debuff);
        FIELD(rebirth_num), FIELD(forcefielded);
        FIELD(rank), FIELD(boss), FIELD(lastboss), FIELD(desc), FIELD(treasure);
    }
    /// Only pets are stored, and a pet's stats are its first item.
    static bool isUsable(const EnemyBattler& body) { return !body.equips.empty(); }
};

template <>
struct Schema<PetData> {
    using Record = PetData;
    static constexpr std::string_view kClassName = "PetData";

    static void fields(auto&& visit) {
        FIELD(name), FIELD(battler), FIELD(base_battler), FIELD(items), FIELD(drop_charge);
        FIELD(trust), FIELD(depend), FIELD(like), FIELD(link);
    }
    // Both bodies have to be present, so a pet with only one of them is refused. What a body holds
    // is not looked at here.
    static bool isUsable(const PetData& pet) { return pet.battler && pet.base_battler; }
};

template <>
struct Schema<DictData> {
    using Record = DictData;
    static constexpr std::string_view kClassName = "DictData";

    static void fields(auto&& visit) { FIELD(name), FIELD(image), FIELD(desc); }
};

template <>
struct Schema<HeroEntry> {
    using Record = HeroEntry;
    static void fields(auto&& visit) { FIELD(state); }
};

template <>
struct Schema<OwnedFrame> {
    using Record = OwnedFrame;
    static void fields(auto&& visit) { FIELD(id), FIELD(state); }
};

template <>
struct Schema<ConsumableStack> {
    using Record = ConsumableStack;
    static void fields(auto&& visit) { FIELD(id), FIELD(cnt); }
};

template <>
struct Schema<DailyCount> {
    using Record = DailyCount;
    static void fields(auto&& visit) { FIELD(id), FIELD(cnt); }
};

template <>
struct Schema<AchievementStep> {
    using Record = AchievementStep;
    static void fields(auto&& visit) { FIELD(state); }
};

template <>
struct Schema<ChargeEntry> {
    using Record = ChargeEntry;
    static void fields(auto&& visit) { FIELD(charged), FIELD(yb); }
};

template <>
struct Schema<Acupoint> {
    using Record = Acupoint;
    static void fields(auto&& visit) { FIELD(id), FIELD(lv), FIELD(type); }
};

template <>
struct Schema<UserData> {
    using Record = UserData;
    static constexpr std::string_view kClassName = "UserData";

    static void fields(auto&& visit) {
        FIELD(uid), FIELD(deviceId), FIELD(illegal);
        FIELD(name), FIELD(charId), FIELD(image), FIELD(heros), FIELD(curheadframe), FIELD(headframe_list);
        FIELD(floor), FIELD(max_floor), FIELD(max_floor1), FIELD(max_floor2), FIELD(max_floor3);
        FIELD(max_floor4), FIELD(max_floor5), FIELD(max_floor6), FIELD(max_floor7), FIELD(max_floor8);
        FIELD(max_floor9), FIELD(max_floor10), FIELD(max_floor11), FIELD(max_floor12);
        FIELD(challenge_num), FIELD(avg_floor), FIELD(get_item_cnt), FIELD(lose_item_cnt);
        FIELD(get_gold_sum), FIELD(drop_gold_sum), FIELD(sell_gold_sum), FIELD(use_gold_sum);
        FIELD(mix_cnt), FIELD(sell_cnt), FIELD(forge_cnt), FIELD(enchant_cnt), FIELD(buy_cnt);
        FIELD(die_cnt), FIELD(normal_clear_cnt), FIELD(extra_clear_cnt), FIELD(castle_clear_cnt);
        FIELD(defeat_monster), FIELD(defeat_boss), FIELD(import_cnt), FIELD(export_cnt), FIELD(drink_cnt);
        // The `Secret` members are visited like ordinary fields and so are stored beside the rest.
        // A member left out of this list never reaches the visitor, neither on reading nor on
        // writing.
        FIELD(gold), FIELD(goldSecret), FIELD(shop_items), FIELD(shopItemSecret);
        FIELD(level_equipcell), FIELD(equipcellSecret), FIELD(level_warehouse), FIELD(warehouselevelSecret);
        FIELD(level_forge), FIELD(forgelevelSecret), FIELD(level_enchant), FIELD(enchantlevelSecret);
        FIELD(level_petcell), FIELD(petcellSecret), FIELD(level_bagcell), FIELD(bagcellSecret);
        FIELD(equips), FIELD(items), FIELD(warehouses), FIELD(brokenEquips), FIELD(sort_list);
        FIELD(daily_task), FIELD(achievement), FIELD(xuewei);
        FIELD(chargeList), FIELD(battle_score), FIELD(speed_rate), FIELD(battle_limit_time);
    }
    /// The bag level and the consumables are checked only when they change.
    static void checkData(UserData& user) {
        // On writing, these run on a copy, so whatever a check changes there goes into the stored
        // record and not into the running game.
        user.checkGold();
        user.checkEquipCell();
        user.checkWarehouseLevel();
        user.checkForgeLevel();
        user.checkEnchantLevel();
        user.checkPetCell();
    }
    // Hero numbers start at 1, so 0 and `kHeroCount + 1` both fail. A user without acupoints
    // passes, because `all_of` is true for an empty list, while a single acupoint that does not
    // exist makes the whole record unusable.
    static bool isUsable(const UserData& user) {
        return user.charId >= 1 && user.charId <= kHeroCount && std::ranges::all_of(user.xuewei, &Acupoint::exists);
    }
};

template <>
struct Schema<PendingSpend> {
    using Record = PendingSpend;
    static void fields(auto&& visit) {
        FIELD(rid), FIELD(action), FIELD(url), FIELD(form), FIELD(first_sent), FIELD(purpose), FIELD(params);
        FIELD(goods);
    }
};

template <>
struct Schema<OwedLadderFight> {
    using Record = OwedLadderFight;
    static void fields(auto&& visit) { FIELD(rank), FIELD(uid); }
};

template <>
struct Schema<GameData> {
    using Record = GameData;
    static constexpr std::string_view kClassName = "GameData";

    static void fields(auto&& visit) {
        FIELD(user), FIELD(pets), FIELD(dict_items), FIELD(dict_enemys);
        FIELD(tutorial_ended), FIELD(listen_floor), FIELD(pasttime), FIELD(lasttime), FIELD(last_grant_paid);
        FIELD(pending_spends), FIELD(owed_acupoint_fights), FIELD(owed_ladder_fight);
        FIELD(_MasterVolume), FIELD(_BGMVolume), FIELD(_SoundVolume), FIELD(seeVedioTime);
    }
};

template <>
struct Schema<PlayerSnapshot> {
    using Record = PlayerSnapshot;
    // One list serves both kinds of entry: the members that only a score board or only the ladder
    // fills are optionals, and are visited even when they are empty.
    static void fields(auto&& visit) {
        FIELD(uid), FIELD(uname), FIELD(charId), FIELD(headframe), FIELD(equips);
        FIELD(score), FIELD(rank), FIELD(xiulianLv), FIELD(xuewei);
    }
    static bool isUsable(const PlayerSnapshot& snapshot) { return snapshot.isPlayable(); }
};

#undef FIELD

// No key made by `FIELD` can collide with this one, since `class` is a keyword and cannot name a
// member.
inline constexpr const char* kMarkerKey = "class";
inline constexpr const char* kClassNameKey = "__cname";

// The primary template is declared but not defined, and `sizeof` of an incomplete type is invalid,
// so this holds only for types with a specialization. For others it is false instead of a compile
// error.
template <class Record>
concept Stored = requires {
    sizeof(Schema<Record>);
};

// True for `EnemyBattler`, which names its class, and false for `StatBonus`, which does not. A
// type without a schema also gives false.
template <class Record>
concept ModelClass = requires {
    Schema<Record>::kClassName;
};

// The record is taken by non-const reference because a check may write to it. Among the schemas
// above, `EquipItem` and `UserData` satisfy this.
template <class Record>
concept Guarded = requires(Record& record) {
    Schema<Record>::checkData(record);
};

}  // namespace tovrane
