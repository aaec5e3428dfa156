/*
 * Holds the compile-time table of frame animations: the name each is played by, its sheet, its
 * frames and its timing. The loading scene loads every sheet listed here, then builds the
 * animations from the rows and registers them by name.
 */
#pragma once

#include <array>
#include <string_view>

namespace tovrane {

/// A frame animation that the hub or the battles play by name.
struct CachedAnimation {
    // Both the table's rows and the loading scene's unpacking go by position, so a field that is
    // added or moved has to be changed in all of them.
    std::string_view name;
    std::string_view sheet;
    // `%d` takes the place of the frame's number.
    std::string_view framePattern;
    int frames = 0;
    // Times `frames`, this gives the length of one run: 6 frames of 1/12 s last 0.5 s, and 7 of
    // 13/70 s last 1.3 s.
    double secondsPerFrame = 0;
};

// clang-format off
inline constexpr auto kCachedAnimations = std::to_array<CachedAnimation>({
    {"userLevelUpAnim",    "image/skill/skill_lvup",   "lvup_%d.png",            15, 0.04},
    {"skillShanbiAnim",    "image/skill/shanbi",       "shanbi_%d.png",          10, 0.06},
    {"skillHealAnim",      "image/skill/skill_heal",   "heal_%d.png",             6, 1.0 / 12},
    {"skillPoisonAnim",    "image/skill/skill_poison", "poison_%d.png",           8, 0.0625},
    {"skillStunAnim",      "image/skill/skill_stun",   "stun_%d.png",             6, 1.0 / 12},
    {"enemyAtkAnim",       "image/skill/enemy_atk",    "enemy_atk%d.png",         6, 1.0 / 12},
    {"charaAtkAnim",       "image/skill/chara_atk",    "chara_atk%d.png",        11, 1.0 / 22},
    {"btnFireAnim",        "effects/button_fire",      "button_fire%d.png",       7, 13.0 / 70},
    {"roundEffectAnim",    "effects/round_effect",     "round_effect_%d.png",    10, 0.15},
    {"btnEquipAnim",       "effects/btn_equip_eff",    "btn_equip_eff%d.png",    20, 0.15},
    {"btnactivityAnim",    "effects/btn_activity",     "btnactivity%d.png",       5, 0.2},
    {"tequaniconeffAnim",  "effects/tequaniconeff",    "tequaniconeff%d.png",     8, 0.125},
    {"shopIconeffAnim",    "effects/shop_icon_eff",    "shop_icon_eff%d.png",     6, 0.1},
    {"lotteryIconeffAnim", "effects/lottery_icon_eff", "lottery_icon_eff%d.png",  6, 0.1},
    {"bagIconeffAnim",     "effects/bagEff",           "bagEff%d.png",            6, 0.1},
});
// clang-format on

}  // namespace tovrane
