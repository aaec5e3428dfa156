/*
 * Gives each event name a constant whose text equals its identifier, for both sides of the event
 * bus to share. A misspelt constant fails to compile, whereas a misspelt string would simply reach
 * no listener.
 */
#pragma once

#include <string_view>

/// The names under which screens tell each other what happened. Only `EVENT_SHOW_USER_INFO` carries an argument.
namespace tovrane::GameEvent {

// The texts are in upper case, as the bus stores them, so an `Event`'s name can be compared with
// these constants directly. Two texts that differed only in letter case would be one event to the
// bus.
inline constexpr std::string_view EVENT_ADD_EQUIP_CELL = "EVENT_ADD_EQUIP_CELL";
inline constexpr std::string_view EVENT_BATTLE_CHARA_RELIVE = "EVENT_BATTLE_CHARA_RELIVE";
inline constexpr std::string_view EVENT_BATTLE_NEXT = "EVENT_BATTLE_NEXT";
inline constexpr std::string_view EVENT_FINISH_BATTLE = "EVENT_FINISH_BATTLE";
inline constexpr std::string_view EVENT_FINISH_EQUIP = "EVENT_FINISH_EQUIP";
inline constexpr std::string_view EVENT_FINISH_FORGE = "EVENT_FINISH_FORGE";
inline constexpr std::string_view EVENT_FINISH_WAREHOUSE = "EVENT_FINISH_WAREHOUSE";
inline constexpr std::string_view EVENT_FINISH_WITCH = "EVENT_FINISH_WITCH";
inline constexpr std::string_view EVENT_LADDER_BATTLE_FINISH = "EVENT_LADDER_BATTLE_FINISH";
inline constexpr std::string_view EVENT_LEAVE_GAME = "EVENT_LEAVE_GAME";
inline constexpr std::string_view EVENT_OPEN_EQUIP_VIEW = "EVENT_OPEN_EQUIP_VIEW";
inline constexpr std::string_view EVENT_REENTER_GAME = "EVENT_REENTER_GAME";
inline constexpr std::string_view EVENT_REFRESH_DAILY_TASK = "EVENT_REFRESH_DAILY_TASK";
inline constexpr std::string_view EVENT_REFRESH_DEAL = "EVENT_REFRESH_DEAL";
// Panels redraw their premium currency labels on this event as well as their coin labels, so it
// has to be fired after a change to either balance.
inline constexpr std::string_view EVENT_REFRESH_GOLD = "EVENT_REFRESH_GOLD";
inline constexpr std::string_view EVENT_REFRESH_HEAD = "EVENT_REFRESH_HEAD";
inline constexpr std::string_view EVENT_REFRESH_ITEM_LIST = "EVENT_REFRESH_ITEM_LIST";
inline constexpr std::string_view EVENT_REFRESH_MAXHP = "EVENT_REFRESH_MAXHP";
inline constexpr std::string_view EVENT_REFRESH_SHOPITEM = "EVENT_REFRESH_SHOPITEM";
inline constexpr std::string_view EVENT_REFRESH_TEQUAN = "EVENT_REFRESH_TEQUAN";
inline constexpr std::string_view EVENT_REWARD_AD_GOLD = "EVENT_REWARD_AD_GOLD";
inline constexpr std::string_view EVENT_SHOW_SHOP_DIALOG = "EVENT_SHOW_SHOP_DIALOG";
// The `fire` shorthand in Globals passes no parameters, so this event has to go through
// `mEvent->fire` to carry its argument.
inline constexpr std::string_view EVENT_SHOW_USER_INFO = "EVENT_SHOW_USER_INFO";
inline constexpr std::string_view EVENT_USE_REGRETITEM = "EVENT_USE_REGRETITEM";
inline constexpr std::string_view EVENT_USE_RELIVEITEM = "EVENT_USE_RELIVEITEM";
inline constexpr std::string_view EVENT_XUEWEI_BATTLE_FINISH = "EVENT_XUEWEI_BATTLE_FINISH";

}  // namespace tovrane::GameEvent
