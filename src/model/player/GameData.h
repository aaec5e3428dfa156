#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "model/player/PendingSpend.h"
#include "model/player/PetData.h"
#include "model/player/UserData.h"

namespace tovrane {

/// An item or a monster that the player has met.
struct DictData {
    std::string name;
    std::string image;
    std::string desc;
    StoredJson unknownFields;
};

/// A ladder fight that the service has approved and counted, and whose battle has not begun.
struct OwedLadderFight {
    /// The position fought for. 0 once its holder has gone: the service keeps the fight open for any opponent.
    int rank = 0;
    std::optional<std::int64_t> uid;  ///< The holder's, unless a robot holds it.

    bool operator==(const OwedLadderFight&) const = default;
};

/// The root of the saved state. The live one belongs to the `FileCache`; one made on its own is never written.
struct GameData {
    UserData user;
    std::vector<PetPtr> pets;  ///< The first is the active one.
    std::vector<DictData> dict_items, dict_enemys;

    bool tutorial_ended = false;
    int listen_floor = 0;   ///< From this floor on, a run offers the retreat after each boss.
    double pasttime = 0;    ///< Seconds played.
    UnixTime lasttime = 0;  ///< Play time is counted up to here; a scene sets it on entering.
    /// The number of the last grant from the service that this state holds; the service sends those after it.
    std::int64_t last_grant_paid = 0;
    /// Spends sent and not yet answered, oldest first.
    std::vector<PendingSpend> pending_spends;
    /// Fights that the service has counted while their screen was closed, which begin when it opens next: the
    /// acupoint kinds, oldest first, and the ladder's one.
    std::vector<int> owed_acupoint_fights;
    std::optional<OwedLadderFight> owed_ladder_fight;

    // Part of the save format; nothing reads them.
    double _MasterVolume = 0.05, _BGMVolume = 1, _SoundVolume = 1, seeVedioTime = 0;
    StoredJson unknownFields;

    /// What `save` does; set by the `FileCache` that owns this state.
    std::function<void()> saver;

    /// Counts the play time and writes the whole state. A write that fails goes to the error hook.
    void save();

    // The guarded changes of `user`. None of them saves.

    void addGold(double amount) { user.addAndCheckGold(amount); }
    void addEquipCell(int levels) { user.addAndChekEquipCell(levels); }
    void addWarehouse(int levels) { user.addAndCheckWarehouseLevel(levels); }
    void addForgeLevel(int levels) { user.addAndCheckForgeLevel(levels); }
    void addEnchantLevel(int levels) { user.addAndCheckEnchantLevel(levels); }
    void addPetCell(int cells) { user.addAndCheckPetCell(cells); }
    void addBagCell(int levels) { user.addAndCheckBagCell(levels); }
    void addShopItem(int id, int count) { user.changeShopItemNum(id, count); }
    void reduceShopItem(int id, int count) { user.changeShopItemNum(id, -count); }
    const ConsumableStack* getShopItem(int id) const { return user.getShopItem(id); }

    // One entry for each name; the latest picture and text stand.

    void add_dict_item(const EquipItem& item);
    void add_dict_enemy(const EnemyBattler& enemy);

    /// A clock that was set back adds nothing.
    void count_time(UnixTime now);
    std::string timetext() const;
};

}  // namespace tovrane
