#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/fighters/CharaBattler.h"
#include "model/player/UserRecords.h"

namespace tovrane {

/// The player's record in the save.
struct UserData {
    // The account and the device that the save is bound to.
    std::int64_t uid = 0;
    std::string deviceId;
    int illegal = 0;  ///< 1: the save is refused for good.

    std::string name;
    int charId = 1;  ///< The hero in use, from 1.
    std::string image = "image/default.png";
    std::array<HeroEntry, kHeroCount> heros{{{Ownership::InUse}}};
    int curheadframe = 1;
    std::vector<OwnedFrame> headframe_list{{1, Ownership::InUse}};

    int floor = 0;  ///< Of the run in progress.
    // The best floors; `floorRecord` finds the one of an area and difficulty.
    int max_floor = 0, max_floor1 = 0, max_floor2 = 0, max_floor3 = 0;
    int max_floor4 = 0, max_floor5 = 0, max_floor6 = 0, max_floor7 = 0;
    int max_floor8 = 0, max_floor9 = 0, max_floor10 = 0, max_floor11 = 0;

    // Statistics.
    int challenge_num = 0;  ///< Runs finished.
    double avg_floor = 0;
    double get_gold_sum = 0, drop_gold_sum = 0, sell_gold_sum = 0, use_gold_sum = 0;
    int get_item_cnt = 0, lose_item_cnt = 0;
    int mix_cnt = 0, sell_cnt = 0, forge_cnt = 0, enchant_cnt = 0, buy_cnt = 0;
    int die_cnt = 0, normal_clear_cnt = 0, extra_clear_cnt = 0, castle_clear_cnt = 0;
    int defeat_monster = 0, defeat_boss = 0;

    // Guarded values: read them freely, change them only through the operations below.
    double gold = 0;
    int level_equipcell = 1, level_warehouse = 1, level_forge = 1, level_enchant = 1, level_petcell = 1;
    int level_bagcell = 1;
    std::vector<ConsumableStack> shop_items;
    // Their digests; empty until first checked.
    std::string goldSecret, equipcellSecret, warehouselevelSecret, forgelevelSecret, enchantlevelSecret;
    std::string petcellSecret, bagcellSecret, shopItemSecret;

    ItemList equips;      ///< Worn: at most one for each slot.
    ItemList items;       ///< Carried.
    ItemList warehouses;  ///< Stored.
    /// The keys by which items are sorted, the weightiest first.
    std::vector<std::string> sort_list{"is_new", "is_precious", "pos", "rank", "runic", "seal", "mix_num", "name"};

    std::vector<DailyCount> daily_task;
    /// By achievement type; the steps stand in the order of that type's rows.
    std::map<int, std::vector<AchievementStep>> achievement;
    std::array<Acupoint, kAcupointCount> xuewei{
        {{91, 0, 1}, {92, 0, 2}, {93, 0, 3}, {94, 0, 4}, {95, 0, 5}, {96, 0, 6}}};

    // Part of the save format; nothing changes them.
    std::vector<ChargeEntry> chargeList = std::vector<ChargeEntry>(6);
    StoredJson battle_score{R"({"castle":{},"chaos":{},"extra":{},"nomal":{}})"};
    int max_floor12 = 0, import_cnt = 0, export_cnt = 0, drink_cnt = 0;
    double speed_rate = 0, battle_limit_time = 0;
    ItemList brokenEquips;
    StoredJson unknownFields;

    int& floorRecord(Area extra, Difficulty mode);
    int floorRecord(Area extra, Difficulty mode) const;

    // A check stamps a value that has no digest yet. One that no longer matches falls back to its default and fails.

    bool checkGold();
    bool checkEquipCell();
    bool checkWarehouseLevel();
    bool checkForgeLevel();
    bool checkEnchantLevel();
    bool checkPetCell();
    bool checkBagCell();
    bool checkShopItem();

    // A change is dropped when the value's check fails. There are no bounds here: spenders test the price first.

    void addAndCheckGold(double amount);
    void addAndChekEquipCell(int levels);
    void addAndCheckWarehouseLevel(int levels);
    void addAndCheckForgeLevel(int levels);
    void addAndCheckEnchantLevel(int levels);
    void addAndCheckPetCell(int cells);
    void addAndCheckBagCell(int levels);
    /// A stack that runs out is removed; taking what is not held does nothing.
    void changeShopItemNum(int id, int count);

    /// Accepts every guarded value as it stands.
    void stampGuardedValues();
    static std::string getSecret(double value);
    static std::string getSecret(const std::vector<ConsumableStack>& stacks);

    /// Null when none is held.
    const ConsumableStack* getShopItem(int id) const;
    int shopItemCount(int id) const;

    // What the levels give, and the price in coins of the next one.

    int get_cnt_equipcell() const;
    int get_cnt_warehouse() const;
    int get_cnt_bagcell() const;
    int get_cnt_petcell() const { return level_petcell; }
    /// The factor of a forging.
    double get_cnt_forge() const;
    /// The multiple of a blessing.
    int get_cnt_enchant() const { return level_enchant; }
    double get_price_equipcell() const;
    double get_price_warehouse() const;
    double get_price_bagcell() const;
    double get_price_forge() const;
    double get_price_enchant() const;

    void item_sort();
    void warehouse_sort();
    /// Whether `a` goes before `b`.
    bool sort_by(const EquipItem& a, const EquipItem& b) const;
    /// The item worn in that slot, or null.
    ItemPtr equip_pos(Slot slot) const;
    bool twohand() const;

    /// Counts one more.
    void addDailyTask(DailyTaskKind kind);
    /// Null when none was done today.
    const DailyCount* getDailyTask(DailyTaskKind kind) const;
    /// Drops the counts that name no task.
    void initDailyTask();

    /// The hero as a run starts it: worn items, cultivation and acupoints, at level 1 and full HP.
    CharaBattler makeFighter(const TempData& tables, int xiulianLv) const;
    /// The hero's stat sheet at a fighter level.
    std::string get_explain(const TempData& tables, int xiulianLv, int level = 1) const;
};

}  // namespace tovrane
