/*
 * Holds the stats of guardians and ordinary monsters in two constant tables and hands them out by
 * reference. Short aliases for the fields of EquipItem keep the rows readable, and each row's
 * numbers end up on an item that the monster wears, so they pass through the same getters as a
 * player's equipment. A guardian is found by area and floor with the first match winning, so a
 * second row for the same pair would not be reached. Its three treasure ids are indexed by
 * difficulty number; some rows add stats and a resistance number for modes other than Normal.
 */
#include "model/fighters/MonsterTables.h"

namespace tovrane {
namespace {

using enum Area;
using enum Attack;
using enum Element;

// A pointer to a member, not a value, so one row format can name any numeric stat. A negative
// entry takes from the fighter's own base damage.
constexpr ItemStat damage = &EquipItem::damage;
// Not subtracted from damage. A shield of 500 with a draw of 0.4 stops hits below 200 and lets
// larger ones through in full.
constexpr ItemStat shield = &EquipItem::shield;
// Counts only against attackers who wear no element. The others are measured against resistances,
// so high armor alone does not soften an elemental hit.
constexpr ItemStat armor = &EquipItem::armor;
// Describes what is taken off the maximum HP to get the cap, not the cap itself. With 400 HP, 345
// gives a cap of 100 and 50 gives 350.
constexpr ItemStat dmglimit = &EquipItem::dmglimit;
// A flat amount returned for each landed hit, however small the hit was. Dodged and blocked
// attacks cost the attacker nothing.
constexpr ItemStat spike = &EquipItem::spike;
// A share of the damage after the cap: 0.25 returns 30 for a hit of 120. It comes on top of spike,
// as a reflection of its own.
constexpr ItemStat spikerate = &EquipItem::spikerate;
// Resistance is subtracted from damage, so a final value of -50 turns 100 into 150 before the
// spread. Negative entries are how a row gives a monster a weak side.
constexpr ItemStat resist1 = &EquipItem::resist1;
// An attacker with several elements meets the lowest matching resistance. In the Chaos row for
// floor 95 this one is -500 beside four of 65386, so wearing its element among others is enough.
constexpr ItemStat resist2 = &EquipItem::resist2;
// The combat code reaches resistances through kResistances, by position. An alias that pointed at
// the wrong field would compile and quietly give a monster the wrong weakness.
constexpr ItemStat resist3 = &EquipItem::resist3;
// Guardians with hard stats have all resistances passed to raiseStats with the last number of
// their row, 1000 on Tower floor 10 and 10000 on floor 98, even those the row does not list.
constexpr ItemStat resist4 = &EquipItem::resist4;
// Applied before the shield is tested, so a negative value also helps a hit past the shield. Enemy
// row 44 combines -100 here with a shield of 200.
constexpr ItemStat resist5 = &EquipItem::resist5;
// Subtracted from the chance of each status: 0.8 against 0.5 leaves 0.3. Values above 1 have a
// use, since some rows give status chances of 2.5. It does not cure a status already suffered.
constexpr ItemStat resistdebuff = &EquipItem::resistdebuff;
// Leaves damage alone and only divides the target's dodge meter: 30 against a hit of 300 dodges
// with a chance of 0.1, and with 0.5 once the attacker is blinded.
constexpr ItemStat hit = &EquipItem::hit;
// Not a chance but what each completed action adds to the dodge meter. At 10 per action against a
// hit of 100 the chance is 0.1, then 0.2, until a dodge empties the meter.
constexpr ItemStat avoid = &EquipItem::avoid;
// A chance that get_counter limits to 1, so more is wasted. The roll follows dodged and blocked
// attacks too, but not one lost to a stun.
constexpr ItemStat counter = &EquipItem::counter;
// An entry of 1 makes 1.01 with the base rate, so critical hits are certain unless the target has
// some crit_red.
constexpr ItemStat crit_rate = &EquipItem::crit_rate;
// Added to the base multiplier, so an entry of 7 is not the whole factor. It acts before the
// shield and the cap, and the cap can cut all of its gain.
constexpr ItemStat crit_dmg_rate = &EquipItem::crit_dmg_rate;
// Lowers the attacker's chance of a critical, not its size. Against 1, a rate of 0.6 drops below
// zero and no critical can happen.
constexpr ItemStat crit_red = &EquipItem::crit_red;
// The entry is a chance; the harm depends on the victim's own maximum HP. With 30000 HP, each
// action the victim takes costs it 1500, and nothing in Strike ends the poison.
constexpr ItemStat poison = &EquipItem::poison;
// Costs the victim one action, which may be its counter-attack. The flag is then clear, so a later
// hit can stun again.
constexpr ItemStat stun = &EquipItem::stun;
// Divides the victim's speed by 5 until it next gets to act. A stunned action does not count, so
// the two together last longer.
constexpr ItemStat paralyze = &EquipItem::paralyze;
// Cuts the victim's hit to a fifth, which makes its opponent's dodges five times as likely. Strike
// does not lift it.
constexpr ItemStat blind = &EquipItem::blind;
// Stops the victim from dodging. Its meter goes on growing unused, because only a successful dodge
// empties it.
constexpr ItemStat fear = &EquipItem::fear;
// Halves speed before the wear from speed_break comes off, so the two together hurt more than
// either alone.
constexpr ItemStat slow = &EquipItem::slow;
// An amount for each landed hit, without a roll. Four hits at 25 take 100 from the target's
// damage, and the total is kept on the target.
constexpr ItemStat dmg_break = &EquipItem::dmg_break;
// Wears down armor but no resistance, so it brings nothing to an attacker who wears an element.
constexpr ItemStat armor_break = &EquipItem::armor_break;
// Adds up over the duel: at 50 a hit, a speed of 220 falls to 170, 120, 70, 20 and then stays at
// 1.
constexpr ItemStat speed_break = &EquipItem::speed_break;
// A fixed amount for each landed hit, not a share of the damage: 10 heals 10 at a heal rate of 1,
// whether the hit did 5 or 500.
constexpr ItemStat hp_drain = &EquipItem::hp_drain;
// Many ordinary monsters have a negative entry that lowers the fighter's own base. get_hp_max sets
// no lower bound, so the deduction must stay below what the rest adds up to.
constexpr ItemStat max_hp = &EquipItem::max_hp;
// Works in every action that is not lost to a stun, whichever side acts, and again in a
// counter-attack. A fast opponent therefore triggers it more often.
constexpr ItemStat auto_heal = &EquipItem::auto_heal;
// get_exp multiplies by the monster's own rate as well as the killer's, so a bonus worn by the
// monster pays whoever defeats it.
constexpr ItemStat exp_up = &EquipItem::exp_up;
// Carried by enemy row 58 alone. get_drop_gold does not read it, so its result is still without
// this bonus.
constexpr ItemStat gold_up = &EquipItem::gold_up;
// Enemy rows 57 to 59 share the same speed and avoid and differ in a single reward stat, this one
// in row 57.
constexpr ItemStat drop_up = &EquipItem::drop_up;
// Sets how often a fighter acts: 300 against 100 gives two actions in a row before the meters tie
// and the hero moves. Even a heavy deduction leaves a speed of 1.
constexpr ItemStat speed = &EquipItem::speed;

// clang-format off

// Area, floor, enemy row, treasures, element, attack; then {stat, base, step}.
const std::vector<Guardian> kGuardians = {
    {Tower, 10, 1, {105, 7002, 0}, {Fire, Unblockable,
     {{speed, -50, 2500}, {avoid, 25, 1000}, {damage, 15, 1500}}},
     {{max_hp, 0, 10000}, {crit_red, 0, 2000}, {resistdebuff, 0, 10}, {dmglimit, 0, 1000}, {counter, 1}}, 1000},
    {Tower, 20, 2, {106, 0, 0}, {Nature, Blockable,
     {{speed, 50, 5000}, {resist1, -20, 1000}, {resist2, 20, 2000}, {resist3, 20, 2000}, {avoid, 10, 1000},
      {damage, 10, 1000}, {poison, 0.15, 15}}},
     {{max_hp, 0, 10000}, {crit_red, 0, 4000}, {resistdebuff, 0, 10}, {dmglimit, 0, 1000}}, 2000},
    {Tower, 40, 3, {107, 0, 0}, {None, Unblockable,
     {{max_hp, 50}, {damage, 15, 1500}, {speed, -20, 2000}, {resist1, 30, 3000}, {resist2, 30, 3000},
      {resist3, -30, 1500}, {resist5, 30, 3000}, {avoid, -25, 2500}, {hit, -25, 1250}, {shield, 50, 5000}}},
     {{max_hp, 0, 5000}, {crit_red, 0, 5000}, {resistdebuff, 0, 10}, {dmglimit, 0, 1000}}, 4000},
    {Tower, 50, 4, {108, 7005, 0}, {None, Unblockable,
     {{max_hp, 400}, {damage, 50, 5000}, {speed, 125, 12500}, {resist1, 100, 10000}, {resist2, 100, 10000},
      {resist3, 100, 10000}, {resist4, -50, 2500}, {resist5, 100, 10000}, {resistdebuff, 0.8, 80}, {armor, 80, 8000},
      {avoid, 8, 800}, {hit, 300, 30000}, {shield, 30, 3000}, {fear, 0.5, 50}, {stun, 0.5, 50}, {poison, 0.5, 50}}},
     {{max_hp, 0, 40000}, {crit_red, 0, 7000}, {dmglimit, 0, 1000}}, 5000},
    {Tower, 60, 5, {109, 7104, 0}, {None, Blockable,
     {{max_hp, 100}, {damage, 5, 500}, {speed, 100, 5000}, {resist1, -50, 2500}, {resist2, 50, 5000},
      {resist4, -50, 2500}, {resist5, 50, 5000}, {avoid, 10, 1000}, {hit, 50, 5000}, {blind, 0.1, 10}}},
     {{max_hp, 0, 10000}, {crit_red, 0, 9000}, {resistdebuff, 0, 10}, {dmglimit, 0, 1000}}, 6000},
    {Tower, 80, 6, {110, 7204, 0}, {Ghost, Unblockable,
     {{max_hp, 200}, {damage, 50, 5000}, {speed, -75, 2250}, {resist1, 25, 2500}, {resist3, -50, 2500},
      {resist5, 50, 5000}, {avoid, -55, 1000}, {fear, 1, 100}}},
     {{max_hp, 0, 20000}, {crit_red, 0, 10000}, {resistdebuff, 0, 10}, {dmglimit, 0, 1000}}, 8000},
    {Tower, 98, 7, {111, 0, 0}, {Thunder, Blockable,
     {{max_hp, 150}, {damage, 25, 2500}, {speed, 100, 10000}, {resist3, 50, 5000}, {resistdebuff, 0.5, 50},
      {avoid, 10, 1000}, {shield, 100, 10000}}},
     {{max_hp, 0, 15000}, {crit_red, 0, 10000}, {dmglimit, 0, 1000}}, 10000},
    {Tower, 99, 8, {112, 0, 0}, {Holy, Unblockable,
     {{max_hp, 200}, {damage, 70, 7000}, {speed, -80, 2400}, {resist1, 100, 10000}, {resist2, -50, 2500},
      {resist3, 100, 10000}, {resist4, 100, 10000}, {resist5, 100, 10000}, {resistdebuff, 0.8, 80}, {poison, 0.5, 50},
      {paralyze, 0.5, 50}, {blind, 0.5, 50}, {slow, 0.5, 50}, {fear, 0.5, 50}}},
     {{max_hp, 0, 20000}, {crit_red, 0, 10000}, {dmglimit, 0, 1000}}, 10000},
    {Tower, 100, 9, {113, 7303, 0}, {None, Blockable,
     {{max_hp, 300}, {damage, 75, 7500}, {speed, 75, 7500}, {resist1, 100, 10000}, {resist2, 100, 10000},
      {resist3, 100, 10000}, {resist4, -50, 2500}, {resist5, 100, 10000}, {resistdebuff, 1, 100}, {armor, 30, 3000},
      {hit, 100, 10000}, {shield, 80, 8000}, {avoid, 8, 800}, {fear, 0.1, 10}, {stun, 0.2, 20}}},
     {{max_hp, 0, 30000}, {crit_red, 0, 20000}, {dmglimit, 0, 1000}}, 10000},
    {Dungeon, 20, 10, {114, 0, 0}, {None, Blockable,
     {{max_hp, 500, 50000}, {damage, 125, 12500}, {speed, 125, 6250}, {resist1, 80, 8000}, {resist2, 100, 10000},
      {resist3, 40, 4000}, {resist4, 100, 10000}, {resist5, 60, 6000}, {resistdebuff, 2, 200}, {armor, 50, 5000},
      {hit, 300, 30000}, {shield, 150, 15000}, {avoid, 10, 1000}, {fear, 0.2, 20}, {stun, 0.2, 20}, {poison, 0.2, 20},
      {paralyze, 0.2, 20}, {blind, 0.2, 20}, {slow, 0.2, 20}}}},
    {Dungeon, 100, 11, {115, 7203, 0}, {None, Blockable,
     {{max_hp, 5000, 100000}, {damage, 200, 20000}, {speed, 200, 20000}, {resist1, 200, 20000}, {resist2, 200, 20000},
      {resist3, 200, 20000}, {resist4, 200, 20000}, {resist5, 200, 20000}, {resistdebuff, 5, 500},
      {armor, 150, 15000}, {hit, 500, 50000}, {shield, 1000, 100000}, {avoid, 50, 5000}, {fear, 1, 100},
      {stun, 1, 100}, {poison, 1, 100}, {paralyze, 1, 100}, {blind, 1, 100}, {slow, 1, 100}}}},
    {Arena, 9, 12, {116, 116, 116}, {None, Blockable,
     {{max_hp, 500, 50000}, {damage, 5, 500}, {speed, 50, 5000}, {dmg_break, 25, 2500}, {resist1, -50, 2500},
      {resist2, 50, 5000}, {resist3, -10, 500}, {resist5, 30, 3000}, {hit, -25, 1250}, {avoid, -25, 1000}}}},
    {Arena, 10, 13, {117, 117, 117}, {None, Blockable,
     {{max_hp, 250, 25000}, {damage, 15, 1500}, {speed, 100, 10000}, {resist1, 50, 5000}, {resist2, 50, 5000},
      {resist3, -50, 2500}, {resist4, 100, 10000}, {resist5, 50, 5000}, {hit, 100, 10000}, {avoid, 15, 1000},
      {counter, 0.75}}}},
    {Arena, 20, 14, {118, 118, 118}, {Holy, Unblockable,
     {{max_hp, 200, 20000}, {damage, 50, 5000}, {speed, -75, 750}, {resist1, 25, 2500}, {resist3, -50, 5000},
      {resist5, 50, 5000}, {fear, 1, 100}, {speed_break, 50, 5000}, {spikerate, 0.25, 0.25}}}},
    {Arena, 39, 15, {119, 119, 119}, {None, Unblockable,
     {{max_hp, 400, 40000}, {damage, 50, 5000}, {speed, 125, 12500}, {armor, 120, 12000}, {resistdebuff, 0.5, 50},
      {shield, 30, 3000}, {hit, 250, 25000}, {fear, 1, 100}, {armor_break, 50, 5000}}}},
    {Arena, 40, 16, {120, 120, 120}, {None, Blockable,
     {{max_hp, 360, 36000}, {damage, 70, 7000}, {speed, 75, 7500}, {armor, 120, 12000}, {resist1, 80, 8000},
      {resist2, 80, 8000}, {resist3, 80, 8000}, {resist4, 80, 8000}, {resist5, 80, 8000}, {resistdebuff, 0.5, 50},
      {shield, 200, 20000}, {dmglimit, 345, 2000}, {hit, 250, 25000}, {avoid, 10, 1000}, {spike, 25, 2500}}}},
    {Arena, 69, 17, {121, 121, 121}, {None, Blockable,
     {{max_hp, 600, 60000}, {damage, 50, 5000}, {speed, 150, 5000}, {resist1, 200, 20000}, {resist2, 200, 20000},
      {resist3, 200, 20000}, {resist5, 200, 20000}, {resistdebuff, 1, 100}, {speed_break, 50, 5000},
      {avoid, 50, 1000}}}},
    {Arena, 70, 18, {122, 122, 122}, {None, Blockable,
     {{max_hp, 450, 45000}, {damage, 500, 10000}, {speed, 200, 5000}, {crit_rate, 1}, {crit_dmg_rate, 7}}}},
    {Arena, 98, 19, {123, 123, 123}, {None, Blockable,
     {{max_hp, 700, 70000}, {damage, 150, 5000}, {speed, 350, 5000}, {armor, 200, 20000}, {resist1, 65386},
      {resist2, 150, 15000}, {resist3, 150, 15000}, {resist4, 150, 15000}, {resist5, 150, 15000},
      {resistdebuff, 2.5, 250}, {hit, 400, 5000}, {avoid, 10, 1000}, {stun, 2.5, 250}, {poison, 2.5, 250},
      {paralyze, 2.5, 250}, {blind, 2.5, 250}, {fear, 2.5, 250}, {slow, 2.5, 250}}}},
    {Arena, 99, 20, {124, 124, 124}, {Nature, Blockable,
     {{max_hp, 1000, 100000}, {damage, 200, 20000}, {speed, 600, 10000}, {armor, 300, 30000}, {resist1, 250, 25000},
      {resist2, 250, 25000}, {resist3, 0}, {resist4, 250, 25000}, {resist5, 250, 25000}, {resistdebuff, 2.5, 250},
      {hit, 500, 50000}, {avoid, 25, 1000}, {dmg_break, 25, 2500}, {armor_break, 25, 2500},
      {speed_break, 25, 2500}}}},
    {Arena, 100, 21, {125, 125, 125}, {Fire, Blockable,
     {{max_hp, 2000}, {damage, 500}, {crit_rate, 1}, {crit_red, 1}, {speed, 800}, {armor, 2000}, {resist1, 350},
      {resist2, 350}, {resist3, 350}, {resist4, 350}, {resist5, 0}, {resistdebuff, 5}, {hit, 1000}, {avoid, 50},
      {dmglimit, 1000}, {counter, 0.5}, {spikerate, 0.25}}}},
    {Chaos, 10, 62, {6103, 6103, 6103}, {None, Blockable,
     {{max_hp, 30000}, {damage, 300}, {speed, 1500}, {dmg_break, 1500}, {resist1, 0}, {resist2, 3000}, {resist3, 0},
      {resist5, 3000}, {hit, 10}, {avoid, 10}}}},
    {Chaos, 20, 63, {6003, 6003, 6003}, {None, Blockable,
     {{max_hp, 15000}, {damage, 900}, {speed, 2000}, {resist1, 3000}, {resist2, 3000}, {resist3, 0}, {resist4, 6000},
      {resist5, 3000}, {hit, 1000}, {avoid, 70}, {counter, 0.75}}}},
    {Chaos, 40, 64, {6205, 6205, 6205}, {None, Unblockable,
     {{max_hp, 24000}, {damage, 3000}, {speed, 2750}, {armor, 3000}, {resistdebuff, 0.75}, {shield, 800},
      {hit, 15000}, {fear, 1}, {armor_break, 3000}}}},
    {Chaos, 60, 65, {6106, 6106, 6106}, {None, Blockable,
     {{max_hp, 36000}, {damage, 3000}, {speed, 3000}, {resist1, 1000}, {resist2, 1000}, {resist3, 1000},
      {resist5, 1000}, {resistdebuff, 1}, {avoid, 1000}, {armor, 3500}}}},
    {Chaos, 70, 66, {6306, 6306, 6306}, {None, Blockable,
     {{max_hp, 27000}, {damage, 5000}, {crit_rate, 0.8}, {crit_dmg_rate, 10}}}},
    {Chaos, 80, 67, {6403, 6403, 6403}, {None, Blockable,
     {{max_hp, 42000}, {damage, 5750}, {speed, 1400}, {resist1, 65386}, {resist2, 65386}, {resist3, 65386},
      {resist4, -400}, {resist5, 65386}, {resistdebuff, 5}, {hit, 24000}, {avoid, 600}, {stun, 2.5}, {poison, 2.5},
      {paralyze, 2.5}, {blind, 2.5}, {fear, 2.5}, {slow, 2.5}}}},
    {Chaos, 95, 68, {6204, 6204, 6204}, {Ghost, Blockable,
     {{max_hp, 60000}, {damage, 7600}, {speed, 600}, {armor, 3211}, {resist1, 65386}, {resist2, -500},
      {resist3, 65386}, {resist4, 65386}, {resist5, 65386}, {resistdebuff, 4}, {hit, 3200}, {avoid, 1000},
      {dmg_break, 300}, {armor_break, 300}, {speed_break, 300}}}},
    {Chaos, 98, 69, {6017, 6017, 6017}, {Thunder, Blockable,
     {{max_hp, 72000}, {damage, 7600}, {speed, 1250}, {armor, 1400}, {resist1, 65386}, {resist2, 65386},
      {resist3, 65386}, {resist4, 65386}, {resist5, -500}, {resistdebuff, 4}, {hit, 3200}, {avoid, 1000},
      {dmg_break, 500}, {armor_break, 500}, {speed_break, 500}}}},
    {Chaos, 100, 70, {6304, 6304, 6304}, {Fire, Blockable,
     {{max_hp, 120000}, {damage, 10000}, {crit_rate, 1}, {crit_red, 1}, {speed, 1200}, {armor, 7000},
      {resistdebuff, 10}, {hit, 3000}, {avoid, 300}, {dmglimit, 4000}, {counter, 0.5}, {spikerate, 0.25}}}},
};

// Enemy row, element, attack; then {stat, base, step}.
const std::vector<RegularMonster> kRegularMonsters = {
    {22, {None, Blockable,
     {{max_hp, -80, 4000}, {damage, -5, 500}, {speed, 50, 2500}, {avoid, 5, 500}}}},
    {23, {None, Unblockable,
     {{max_hp, -75, 3750}, {damage, 10, 1000}, {speed, -25, 1250}}}},
    {24, {None, Blockable,
     {{max_hp, -80, 4000}, {shield, 5, 500}}}},
    {25, {Ghost, Blockable,
     {{max_hp, -70, 3500}, {damage, -8, 400}, {resist1, -25, 1250}, {resist3, -25, 2500}, {resist5, 10, 1000},
      {slow, 0.05, 5}, {speed, -30, 1500}}}},
    {26, {Nature, Blockable,
     {{max_hp, -80, 4000}, {damage, -10, 1000}, {poison, 0.05, 5}, {speed, 30, 3000}}}},
    {27, {None, Blockable,
     {{max_hp, -60, 3000}, {speed, 50, 5000}, {avoid, 5, 500}}}},
    {28, {None, Unblockable,
     {{max_hp, -40, 2000}, {speed, -50, 2500}, {damage, 20, 2000}}}},
    {29, {None, Blockable,
     {{max_hp, -70, 3500}, {damage, 5, 500}, {speed, -10, 500}, {shield, 10, 1000}, {armor, 5, 500}}}},
    {30, {Ghost, Unblockable,
     {{max_hp, -70, 3500}, {speed, -75, 3750}, {avoid, 5, 500}, {damage, 25, 2500}}}},
    {31, {None, Blockable,
     {{max_hp, -60, 3000}, {paralyze, 0.1, 10}, {speed, 20, 2000}, {shield, 15, 1500}}}},
    {32, {Thunder, Blockable,
     {{max_hp, -50, 2500}, {damage, 10, 1000}, {speed, 50, 5000}, {avoid, 10, 1000}, {resist3, 30, 3000},
      {resist4, -50, 2500}, {resist5, -50, 2500}}}},
    {33, {None, Unblockable,
     {{max_hp, -30, 1500}, {speed, -75, 3750}, {damage, 20, 2000}, {hit, -50, 2500}, {avoid, -50, 500},
      {crit_rate, 0.25, 25}}}},
    {34, {None, Blockable,
     {{max_hp, -50, 2500}, {damage, 10, 1000}, {speed, -20, 1000}, {shield, 50, 5000}, {armor, 15, 1500},
      {resist1, 20, 2000}, {resist3, -50, 2500}, {resist5, -50, 2500}}}},
    {35, {Nature, Blockable,
     {{max_hp, -50, 2500}, {damage, 5, 500}, {speed, -25, 1250}, {armor, 5, 500}, {resist1, -50, 2500},
      {resist2, 20, 2000}, {poison, 0.1, 10}, {paralyze, 0.1, 10}, {blind, 0.1, 10}}}},
    {36, {Holy, Blockable,
     {{max_hp, -45, 2250}, {hp_drain, 10, 1000}, {speed, -25, 1250}, {resist4, 20, 2000}, {resist5, -50, 2500}}}},
    {37, {None, Blockable,
     {{damage, 10, 1000}, {max_hp, -50, 2500}, {hp_drain, 10, 1000}, {speed, 200, 20000}, {crit_rate, 0.2, 20},
      {avoid, 15, 1000}}}},
    {38, {Thunder, Unblockable,
     {{damage, 40, 4000}, {max_hp, -30, 1500}, {speed, -75, 3750}, {hit, 50, 5000}, {avoid, 30, 1000},
      {resist3, 30, 3000}, {resist4, -50, 2500}, {resist5, -50, 2500}, {paralyze, 0.2, 20}}}},
    {39, {None, Blockable,
     {{damage, 15, 1500}, {max_hp, -20, 1000}, {shield, 100, 10000}, {speed, 20, 2000}, {armor, 20, 2000},
      {resist1, 30, 3000}, {resist3, -50, 2500}, {resist5, 30, 3000}, {stun, 0.1, 10}, {fear, 0.1, 10}}}},
    {40, {Ghost, Blockable,
     {{max_hp, -30, 1500}, {shield, 50, 5000}, {speed, -25, 1250}, {resist1, -50, 2500}, {resist5, 30, 3000},
      {fear, 0.3, 30}, {slow, 0.3, 30}}}},
    {41, {Ghost, Blockable,
     {{max_hp, -30, 1500}, {damage, 5, 500}, {hp_drain, 20, 2000}, {speed, 25, 2500}, {resist2, -20, 1000},
      {resist4, -50, 2500}, {resist5, 30, 3000}, {fear, 0.2, 20}, {poison, 0.2, 20}}}},
    {42, {None, Blockable,
     {{max_hp, -20, 1000}, {damage, 25, 2500}, {speed, 100, 10000}, {armor, 15, 1500}, {avoid, 15, 1000},
      {resist1, 25, 2500}, {resist2, 25, 2500}, {resist3, 25, 2500}, {resist5, -25, 1250}, {poison, 0.15, 15},
      {stun, 0.15, 15}}}},
    {43, {Ghost, Unblockable,
     {{max_hp, 20, 2000}, {damage, 70, 7000}, {speed, -80, 4000}, {resist3, -50, 2500}, {resist4, -50, 2500},
      {resist5, 40, 4000}, {blind, 1, 100}}}},
    {44, {Fire, Blockable,
     {{max_hp, -50, 2500}, {damage, 15, 1500}, {speed, 25, 2500}, {shield, 200, 20000}, {auto_heal, 100, 10000},
      {resist1, 40, 4000}, {resist2, 50, 5000}, {resist5, -100, 5000}}}},
    {45, {Nature, Blockable,
     {{max_hp, -15, 750}, {speed, -35, 1750}, {resist1, -50, 2500}, {resist5, -40, 2000}, {paralyze, 0.8, 80}}}},
    {46, {Nature, Blockable,
     {{max_hp, -20, 1000}, {damage, 5, 500}, {hp_drain, 30, 3000}, {speed, 30, 3000}, {resist2, -25, 1250},
      {resist4, -50, 2500}, {resist5, 40, 4000}, {stun, 0.25, 25}}}},
    {47, {Holy, Blockable,
     {{damage, 25, 2500}, {speed, 100, 10000}, {avoid, 5, 500}, {resist2, 75, 7500}, {resist3, -75, 3750},
      {stun, 0.8, 80}}}},
    {48, {None, Unblockable,
     {{damage, 250, 25000}, {speed, -85, 4250}, {hit, -85, 4250}, {crit_rate, 1, 100}}}},
    {49, {Fire, Blockable,
     {{max_hp, -50, 2500}, {damage, 15, 1500}, {speed, -50, 2500}, {spike, 15, 1500}, {shield, 500, 50000},
      {resist1, 50, 5000}, {resist2, -50, 2500}, {resist3, 50, 5000}, {resist5, -50, 2500}}}},
    {50, {Holy, Blockable,
     {{max_hp, 15, 1500}, {speed, -85, 4250}, {resist1, -50, 2500}, {resist2, 100, 10000}, {resist4, 50, 5000},
      {paralyze, 1, 100}}}},
    {51, {None, Blockable,
     {{max_hp, 25, 2500}, {damage, 5, 500}, {hp_drain, 50, 5000}, {auto_heal, 10, 1000}, {speed, 10, 1000},
      {resist3, -50, 2500}, {resist4, -50, 2500}, {resist5, 100, 10000}, {stun, 0.8, 80}, {fear, 0.2, 20}}}},
    {52, {Fire, Unblockable,
     {{max_hp, 50, 5000}, {damage, 25, 2500}, {dmglimit, 50, 2000}, {speed, 75, 7500}, {avoid, 5, 500},
      {resist1, 50, 5000}, {resist2, 75, 7500}, {resist3, -75, 3750}, {resist5, -50, 2500}}}},
    {53, {None, Blockable,
     {{max_hp, 25, 2500}, {damage, 5, 500}, {shield, 500, 50000}, {hp_drain, 50, 5000}, {auto_heal, 10, 1000},
      {speed, 50, 5000}, {resist3, -50, 2500}, {resist4, -50, 2500}, {resist5, 100, 10000}, {dmg_break, 15, 1500},
      {armor_break, 15, 1500}, {speed_break, 15, 1500}}}},
    {54, {Fire, Unblockable,
     {{max_hp, 200, 20000}, {damage, 50, 5000}, {speed, -50, 2500}, {armor, 200, 20000}, {resist1, 50, 5000},
      {resist2, 50, 5000}, {resist3, 50, 5000}, {resist5, -50, 2500}}}, {Nature, Thunder}},
    {55, {None, Blockable,
     {{max_hp, 150, 15000}, {damage, 50, 5000}, {speed, 200, 20000}, {resist2, -75, 3750}, {resist3, 75, 7500},
      {counter, 1, 100}}}},
    {56, {Nature, Blockable,
     {{max_hp, 200, 20000}, {damage, 50, 5000}, {spikerate, 0.25, 25}, {speed, 150, 15000}, {armor, 200, 20000},
      {shield, 200, 20000}, {resist1, 50, 5000}, {resist2, 100, 10000}, {resist3, -50, 2500}, {resist5, 50, 5000}}}},
    {57, {None, Blockable,
     {{speed, 50, 5000}, {avoid, 5, 500}, {drop_up, 100}}}},
    {58, {None, Blockable,
     {{speed, 50, 5000}, {avoid, 5, 500}, {gold_up, 4}}}},
    {59, {None, Blockable,
     {{speed, 50, 5000}, {avoid, 5, 500}, {exp_up, 4}}}},
    {60, {None, Blockable,
     {{max_hp, 350, 35000}, {damage, 300, 30000}, {speed, -50, 2500}, {avoid, 50, 1000}}}},
    {61, {None, Blockable,
     {{max_hp, 600, 60000}, {damage, 350, 35000}, {speed, 330, 33000}, {spikerate, 0.25, 25}}}},
};

// clang-format on

}  // namespace

// The table lives as long as the program, so pointers into it stay valid. It is filled during
// start-up, so initialisers of globals elsewhere must not rely on it.
const std::vector<Guardian>& guardians() {
    return kGuardians;
}

// Rows cover enemies 22 to 61 without gap or repeat. Guardians use 1 to 21 and 62 to 70, so no
// enemy stands in both tables.
const std::vector<RegularMonster>& regularMonsters() {
    return kRegularMonsters;
}

}  // namespace tovrane
